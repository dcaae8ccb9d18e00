#!/usr/bin/env python3
"""Renders one sound source of assets/sound-sources/ into the file the game plays.

    render.py SOURCE OUTPUT [--palette FILE] [--lame PROGRAM] [--cache FOLDER]

A patch (`NAME.patch`) becomes a 16-bit mono WAV effect; a score (`NAME.score`) becomes a loop,
written as WAV or, for an OUTPUT ending in .mp3, encoded by lame. Both are brought to their kind's
loudness (effects: the loudest 400 ms at -19 LUFS; tunes: the whole loop at -26 LUFS, so music
sits under the effects) and kept under a peak ceiling. The output is written whole or not at all.
With --cache, a file rendered before from the same source, palette and renderer is copied from
that folder instead (so the default and the sanitizer builds render each sound once).
"""

import argparse
import hashlib
import math
import os
import random
import shutil
import subprocess
import sys
import tempfile
import wave
import zlib
from array import array
from itertools import repeat
from operator import mul

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import dsp  # noqa: E402
import sources  # noqa: E402
import voices  # noqa: E402

# The modules a rendered sound depends on (cmake/Sound.cmake lists the same).
RENDERER_MODULES = ("render", "sources", "voices", "dsp")
# Loudness targets and peak ceilings (linear) for each kind.
EFFECT_LUFS, EFFECT_CEILING = -19.0, 0.79  # -2 dBFS: two effects and a tune together stay clear
MUSIC_LUFS, MUSIC_CEILING = -26.0, 0.56  # -5 dBFS: room for the encoder's overshoot
# A player's unevenness: each note of a tune lands up to this much early or late.
HUMAN_SECONDS = 0.006
# The longest a note may ring past the end of its pattern.
RING_SECONDS = 5.0


def seed_of(name, number):
    return zlib.crc32(("%s:%d" % (name, number)).encode()) & 0x7FFFFFFF


def play(instrument, extra, seed, where):
    p = instrument.full_params()
    p.update(extra)
    p["seed"] = seed
    freq = p.pop("freq", None)
    if freq is None and instrument.kind != "noise":
        raise sources.SourceError("%s: %s (a %s voice) needs note= or freq=" % (where, instrument.name, instrument.kind))
    try:
        return voices.render(instrument.kind, p, freq or 0.0)
    except (ValueError, TypeError) as error:
        raise sources.SourceError("%s: %s: %s" % (where, instrument.name, error))


def render_patch(patch, name):
    out = dsp.zeros(dsp.samples(patch.length))
    for instrument, number in patch.events:
        p = instrument.full_params()
        sound = play(instrument, {}, seed_of(name, number), "%s.patch:%d" % (name, number))
        dsp.mix_into(out, sound, dsp.samples(p["at"]), circular=patch.loop)
    if not patch.loop:
        # Whatever still rings at the end fades out over the last 10 ms.
        n = min(len(out), dsp.samples(0.01))
        out[len(out) - n:] = dsp.multiply(out[len(out) - n:], dsp.ramp(1.0, 0.0, n))
    return out


def render_score(score, name):
    """The whole loop: each pattern is played once into a buffer of its own (with room for the
    notes that ring past its end), and the buffers are laid in the order's places round a
    circle, so the loop's last notes ring on into its start."""
    step = score.step_seconds()
    rng = random.Random(seed_of(name, 0))
    notes = {}
    played = {}
    for pattern_name in score.order:
        if pattern_name not in played:
            played[pattern_name] = render_pattern(score, name, pattern_name, step, rng, notes)
    total_steps = sum(sources.pattern_length(score, p) for p in score.order)
    out = dsp.zeros(dsp.samples(total_steps * step))
    position = 0
    for pattern_name in score.order:
        dsp.mix_into(out, played[pattern_name], dsp.samples(position * step), circular=True)
        position += sources.pattern_length(score, pattern_name)
    wet, size, decay = score.room
    if wet > 0:
        # The room heard at the loop's start is the room of its end: run it over the end, then the
        # loop, and keep the loop's part.
        lead = min(len(out), dsp.samples(decay * 1.5 + 0.2))
        ringing = dsp.room(out[len(out) - lead:] + out, size, decay)
        out = dsp.add_arrays(out, dsp.scaled(ringing[lead:], wet))
    return out


def render_pattern(score, name, pattern_name, step, rng, notes):
    """One pattern's rows; `notes` keeps every note (or chord) already made, by voice, step and
    length, so a phrase heard again costs only its mixing."""
    length = sources.pattern_length(score, pattern_name)
    buffer = dsp.zeros(dsp.samples((length * step) + RING_SECONDS))
    for voice_name, row in score.patterns[pattern_name].items():
        voice = score.voices[voice_name]
        for index, token in enumerate(row):
            if token in (".", "~"):
                continue
            held = 1
            while index + held < len(row) and row[index + held] == "~":
                held += 1
            key = (voice_name, "x" if token == "o" else token, held)
            if key not in notes:
                where = "%s.score: voice %s in pattern %s" % (name, voice_name, pattern_name)
                notes[key] = play_step(voice, key[1], held * step, seed_of(name + voice_name, len(notes)), where)
            start = index * step + rng.uniform(-HUMAN_SECONDS, HUMAN_SECONDS)
            gain = (0.5 if token == "o" else 1.0) * rng.uniform(0.92, 1.0)
            dsp.mix_into(buffer, notes[key], max(0, dsp.samples(start)), gain)
    return buffer


def play_step(voice, token, seconds, seed, where):
    """A step's sound: the voice's own note for a strike, else the sum of the chord's notes."""
    if token == "x":
        return play(voice, {"dur": seconds}, seed, where)
    sounds = [play(voice, {"dur": seconds, "freq": sources.note_freq(note)}, seed + i, where)
              for i, note in enumerate(token.split("+"))]
    chord = dsp.zeros(max(len(s) for s in sounds))
    for sound in sounds:
        dsp.mix_into(chord, sound, 0)
    return chord


def normalise(signal, loudness, target, ceiling):
    gain = 10 ** ((target - loudness) / 20)
    top = dsp.peak(signal) * gain
    if top > ceiling:
        gain *= ceiling / top
    return dsp.scaled(signal, gain), gain


def write_wave(path, signal):
    # The ceiling keeps every sample inside full scale.
    pcm = array("h", map(round, map(mul, signal, repeat(32767.0, len(signal)))))
    if sys.byteorder != "little":
        pcm.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(dsp.RATE)
        w.writeframes(pcm.tobytes())


def cache_key(args):
    """What the output depends on: the source, the palette, the renderer and the encoder."""
    digest = hashlib.sha256()
    here = os.path.dirname(os.path.abspath(__file__))
    inputs = [args.source, args.palette] + [os.path.join(here, m + ".py") for m in RENDERER_MODULES]
    for path in inputs:
        with open(path, "rb") as f:
            digest.update(f.read())
    if args.output.endswith(".mp3"):
        version = subprocess.run([args.lame, "--version"], capture_output=True, text=True).stdout
        digest.update(version.splitlines()[0].encode() if version else b"")
    return digest.hexdigest() + os.path.splitext(args.output)[1]


def copy_whole(source, target):
    """Copies to a temporary name beside the target, then renames it into place."""
    folder = os.path.dirname(os.path.abspath(target))
    os.makedirs(folder, exist_ok=True)
    handle, temp = tempfile.mkstemp(dir=folder)
    os.close(handle)
    try:
        shutil.copyfile(source, temp)
        os.replace(temp, target)
    finally:
        if os.path.exists(temp):
            os.remove(temp)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[1])
    parser.add_argument("source")
    parser.add_argument("output")
    parser.add_argument("--palette", default=os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                          "..", "..", "assets", "sound-sources", "palette.txt"))
    parser.add_argument("--lame", default="lame")
    parser.add_argument("--cache", help="a folder of sounds already rendered, shared between builds")
    parser.add_argument("--quiet", action="store_true")
    args = parser.parse_args()

    cached = None
    if args.cache:
        try:
            cached = os.path.join(args.cache, cache_key(args))
            if os.path.isfile(cached):
                copy_whole(cached, args.output)
                return 0
        except OSError as error:  # no cache then: render as usual
            print("render.py: the sound cache is not usable (%s)" % error, file=sys.stderr)
            cached = None

    name = os.path.splitext(os.path.basename(args.source))[0]
    try:
        palette = sources.read_palette(args.palette)
        if args.source.endswith(".patch"):
            signal = render_patch(sources.read_patch(args.source, palette), name)
            loudness = dsp.momentary_max(signal)
            signal, gain = normalise(signal, loudness, EFFECT_LUFS, EFFECT_CEILING)
        elif args.source.endswith(".score"):
            signal = render_score(sources.read_score(args.source, palette), name)
            loudness = dsp.integrated(signal)
            signal, gain = normalise(signal, loudness, MUSIC_LUFS, MUSIC_CEILING)
        else:
            raise sources.SourceError("%s: a source is a .patch or a .score" % args.source)
    except (sources.SourceError, ValueError, KeyError) as error:
        print("render.py: %s" % error, file=sys.stderr)
        return 1

    folder = os.path.dirname(os.path.abspath(args.output))
    os.makedirs(folder, exist_ok=True)
    handle, temp_wav = tempfile.mkstemp(suffix=".wav", dir=folder)
    os.close(handle)
    temp_mp3 = temp_wav[:-4] + ".mp3"
    try:
        write_wave(temp_wav, signal)
        if args.output.endswith(".mp3"):
            # Mono, variable rate around 100 kb/s; the LAME tag carries the encoder's delay and
            # padding, which the decoder trims, so the loop stays exactly its length.
            subprocess.run([args.lame, "--quiet", "--noreplaygain", "-m", "m", "-V", "3", temp_wav, temp_mp3],
                           check=True)
            os.replace(temp_mp3, args.output)
        else:
            os.replace(temp_wav, args.output)
    except (OSError, subprocess.CalledProcessError) as error:
        print("render.py: cannot write %s (%s)" % (args.output, error), file=sys.stderr)
        return 1
    finally:
        for temp in (temp_wav, temp_mp3):
            if os.path.exists(temp):
                os.remove(temp)
    if cached:
        try:
            copy_whole(args.output, cached)
        except OSError as error:
            print("render.py: cannot keep %s in the sound cache (%s)" % (args.output, error), file=sys.stderr)
    if not args.quiet:
        print("%s: %.2f s, %.1f LUFS, peak %.1f dBFS, gain %.1f dB" % (
            os.path.basename(args.output), len(signal) / dsp.RATE, loudness + 20 * math.log10(gain),
            20 * math.log10(max(dsp.peak(signal), 1e-9)), 20 * math.log10(gain)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
