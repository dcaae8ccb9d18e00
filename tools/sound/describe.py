#!/usr/bin/env python3
"""Shows a sound as numbers, for ears that cannot listen: its length, peak and loudness, its
envelope over time, the share of its energy in each octave and, for a loop, the step at its seam.

    describe.py FILE.wav|FILE.mp3 ...    (an MP3 is decoded with lame --decode)
"""

import math
import os
import subprocess
import sys
import tempfile
import wave
from array import array
from operator import mul

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import dsp  # noqa: E402


def read(path):
    if path.endswith(".mp3"):
        handle, temp = tempfile.mkstemp(suffix=".wav")
        os.close(handle)
        try:
            subprocess.run(["lame", "--quiet", "--decode", path, temp], check=True)
            return read(temp)
        finally:
            os.remove(temp)
    with wave.open(path, "rb") as w:
        channels, width = w.getnchannels(), w.getsampwidth()
        if width != 2:
            raise SystemExit("%s: only 16-bit files" % path)
        pcm = array("h", w.readframes(w.getnframes()))
    if sys.byteorder != "little":
        pcm.byteswap()
    return array("d", (s / 32768.0 for s in pcm[0::channels]))


def db(x):
    return 20 * math.log10(x) if x > 1e-9 else -180.0


def show(path):
    x = read(path)
    seconds = len(x) / dsp.RATE
    print("%s: %.3f s, peak %.1f dBFS, loudest 400 ms %.1f LUFS, whole %.1f LUFS"
          % (os.path.basename(path), seconds, db(dsp.peak(x)), dsp.momentary_max(x[:dsp.RATE * 4]),
             dsp.integrated(x)))
    bars = 24
    print("  envelope (RMS, each %.0f ms):" % (1000 * seconds / bars))
    for b in range(bars):
        seg = x[len(x) * b // bars:len(x) * (b + 1) // bars]
        level = db(math.sqrt(math.fsum(map(mul, seg, seg)) / max(1, len(seg))))
        print("   %6.0f ms %6.1f dB %s" % (1000 * seconds * b / bars, level, "#" * max(0, int((level + 60) / 2))))
    part = x[:dsp.RATE * 3]
    total = math.fsum(map(mul, part, part)) or 1e-20
    print("  octaves (share of energy, first 3 s):")
    for centre in (63, 125, 250, 500, 1000, 2000, 4000, 8000, 16000):
        band = dsp.biquad(part, dsp.biquad_coefficients("bandpass", centre, 1.41))
        share = math.fsum(map(mul, band, band)) / total
        print("   %6d Hz %5.1f %% %s" % (centre, 100 * share, "#" * int(60 * share)))
    steps = [abs(x[i + 1] - x[i]) for i in range(len(x) - 1)]
    steps.sort()
    print("  seam step %.4f (largest step %.4f, 99.9th percentile %.4f)"
          % (abs(x[0] - x[-1]), steps[-1], steps[int(0.999 * (len(steps) - 1))]))


if __name__ == "__main__":
    for name in sys.argv[1:]:
        show(name)
