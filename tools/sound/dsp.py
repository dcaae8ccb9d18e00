"""The signal pieces the sound renderer is made of: oscillators, noise, filters, envelopes, a room.

Everything is mono, 44.1 kHz, in arrays of floats. Python has no vector maths, so the work is
pushed into C-level loops wherever a sample does not depend on the one before it: a decaying
partial is a complex number multiplied by a constant step (itertools.accumulate), sums and
products are map() over whole arrays, feedback delays run a block of one delay length at a time.
Only the filters run sample by sample, and only on short sounds.

Oscillators are additive: a tone is a sum of its harmonics up to a limit below half the sample
rate, so nothing aliases, however high or swept the note.
"""

import cmath
import math
import random
from array import array
from itertools import accumulate, repeat
from operator import add, and_, attrgetter, mul

RATE = 44100
# No partial is made above this: well under half the rate, so nothing folds back.
PARTIAL_LIMIT = 0.45 * RATE
_imag = attrgetter("imag")


def zeros(n):
    return array("d", bytes(8 * max(0, n)))


def samples(seconds):
    return max(0, int(round(seconds * RATE)))


def scaled(signal, gain):
    return array("d", map(mul, signal, repeat(gain, len(signal))))


def mix_into(target, signal, start, gain=1.0, circular=False):
    """Adds `signal` times `gain` into `target` from sample `start`; with `circular`, what runs
    past the end wraps round to the beginning (a loop's tails ring on into its start)."""
    n = len(target)
    if circular and n:
        start %= n
    pos, offset = start, 0
    if pos < 0:
        offset, pos = -pos, 0
    while offset < len(signal):
        if pos >= n:
            if not circular:
                return
            pos = 0
        take = min(n - pos, len(signal) - offset)
        piece = signal[offset:offset + take]
        if gain != 1.0:
            piece = map(mul, piece, repeat(gain, take))
        target[pos:pos + take] = array("d", map(add, target[pos:pos + take], piece))
        offset += take
        pos += take


def multiply(a, b):
    return array("d", map(mul, a, b))


def add_arrays(a, b):
    return array("d", map(add, a, b))


# --- envelopes --------------------------------------------------------------------------------

def ramp(start, end, n):
    if n <= 0:
        return array("d")
    step = (end - start) / n
    return array("d", accumulate(repeat(step, n - 1), add, initial=start))


def exp_curve(start, tau, n, floor=0.0):
    """floor + (start - floor) * exp(-t / tau) over n samples."""
    if n <= 0:
        return array("d")
    if tau <= 0:
        return array("d", repeat(floor, n))
    k = math.exp(-1.0 / (tau * RATE))
    curve = accumulate(repeat(k, n - 1), mul, initial=start - floor)
    if floor == 0.0:
        return array("d", curve)
    return array("d", map(add, curve, repeat(floor, n)))


def envelope(n_note, n_total, attack=0.002, decay=0.0, sustain=1.0, release=0.05, shape="exp"):
    """An attack ramp, an exponential fall to `sustain` with time constant `decay` (no fall when
    decay is 0), held to the end of the note (`n_note` samples), then a release to silence that
    ends at `n_total`. The release ends on a quarter-sine, so a note never stops with a step."""
    n_attack = min(max(samples(attack), 1), n_note) if n_note > 0 else 0
    env = ramp(0.0, 1.0, n_attack)
    body = n_note - n_attack
    if decay > 0:
        env.extend(exp_curve(1.0, decay, body, sustain))
    else:
        env.extend(repeat(1.0, body))
    level = env[-1] if env else 0.0
    n_release = n_total - len(env)
    if n_release > 0:
        if shape == "exp":
            # Exponential to -60 dB at the end, then a gentle fade so the last sample is 0.
            tail = exp_curve(level, (n_release / RATE) / 6.9, n_release)
        else:
            tail = ramp(level, 0.0, n_release)
        fade = map(math.cos, accumulate(repeat(0.5 * math.pi / n_release, n_release - 1), add, initial=0.0))
        env.extend(multiply(tail, fade))
    return env


# --- sources ----------------------------------------------------------------------------------

def partial(freq, n, amp=1.0, tau=0.0, phase=0.0, ceiling=PARTIAL_LIMIT):
    """amp * exp(-t / tau) * sin(2 pi freq t + phase); tau 0 never decays. Silent at or above
    `ceiling`."""
    if n <= 0 or freq <= 0 or freq >= ceiling:
        return zeros(n)
    r = math.exp(-1.0 / (tau * RATE)) if tau > 0 else 1.0
    step = cmath.rect(r, 2 * math.pi * freq / RATE)
    return array("d", map(_imag, accumulate(repeat(step, n - 1), mul, initial=cmath.rect(amp, phase))))


def freq_curve(freq, n, to=None, glide=None, vibrato_rate=0.0, vibrato_cents=0.0):
    """Per-sample frequency: an exponential sweep from `freq` to `to` over `glide` seconds (the
    whole sound by default), with an optional vibrato."""
    if to is None or to == freq:
        curve = array("d", repeat(float(freq), n))
    else:
        n_glide = max(1, min(n, samples(glide)) if glide else n)
        k = (to / freq) ** (1.0 / n_glide)
        curve = array("d", accumulate(repeat(k, n_glide - 1), mul, initial=float(freq)))
        curve.extend(repeat(float(to), n - n_glide))
    if vibrato_cents and vibrato_rate and n:
        depth = vibrato_cents / 1200.0 * math.log(2)
        angles = accumulate(repeat(2 * math.pi * vibrato_rate / RATE, n - 1), add, initial=0.0)
        wobble = map(math.exp, map(mul, map(math.sin, angles), repeat(depth, n)))
        curve = array("d", map(mul, curve, wobble))
    return curve


def harmonic_amps(wave, count, rolloff=None):
    """The amplitudes of harmonics 1..count of a band-limited waveform."""
    amps = []
    for k in range(1, count + 1):
        if wave == "sine":
            a = 1.0 if k == 1 else 0.0
        elif wave == "saw":
            a = 1.0 / k
        elif wave == "square":
            a = 1.0 / k if k % 2 else 0.0
        elif wave == "triangle":
            a = (1.0 / (k * k)) * (1 if (k // 2) % 2 == 0 else -1) if k % 2 else 0.0
        else:
            raise ValueError("unknown wave %r" % wave)
        if rolloff is not None and a:
            a = math.copysign(k ** -rolloff, a)
        amps.append(a)
    return amps


def formant_gain(freq, formants):
    """A vowel's colour: the sum of resonances (centre, width) at a harmonic's frequency."""
    if not formants:
        return 1.0
    return sum(1.0 / (1.0 + ((freq - centre) / width) ** 2) for centre, width in formants)


# One cycle of a tone's wave is kept in a table of this many points (a power of two) and read at
# the tone's phase, nearest point: the error stays some 70 dB under the tone, and a tone costs
# the same whatever its number of harmonics.
TABLE = 8192
_tables = {}


def _table(amps):
    key = tuple(round(a, 7) for a in amps)
    if key not in _tables:
        table = zeros(TABLE)
        for k, a in enumerate(amps, start=1):
            if a:
                table = add_arrays(table, partial(k * RATE / TABLE, TABLE, a, ceiling=RATE))
        _tables[key] = table.tolist()  # a list hands out its floats faster than an array
    return _tables[key]


def tone(freq, n, amps, curve=None, formants=None, ceiling=PARTIAL_LIMIT):
    """n samples of a tone with harmonics of amplitudes `amps`, at `freq` or, when given, at the
    per-sample frequencies `curve`. A harmonic that would reach `ceiling` anywhere is left out,
    so nothing aliases; formants colour the tone at its mean pitch."""
    if n <= 0:
        return zeros(0)
    if curve is None:
        top = mean = freq
        increments = repeat(freq * TABLE / RATE, n - 1)
    else:
        top = max(curve)
        picks = curve[::64]
        mean = math.exp(math.fsum(map(math.log, picks)) / len(picks))
        increments = map(mul, curve[1:], repeat(TABLE / RATE, n - 1))
    kept = [a * formant_gain(k * mean, formants) if k * top < ceiling else 0.0
            for k, a in enumerate(amps, start=1)]
    table = _table(kept)
    phase = map(int, accumulate(increments, add, initial=0.0))
    return array("d", map(table.__getitem__, map(and_, phase, repeat(TABLE - 1, n))))


_noise_beds = {}


def filtered_noise(n, seed, kind, cutoff, q):
    """n samples of noise through a fixed filter, cut from a few seconds made once per filter."""
    key = (kind, round(cutoff), round(q, 3))
    if key not in _noise_beds:
        _noise_beds[key] = biquad(noise(samples(3.0), 99), biquad_coefficients(kind, cutoff, q))
    bed = _noise_beds[key]
    start = random.Random(seed).randrange(len(bed))
    out = array("d")
    while len(out) < n:
        take = min(n - len(out), len(bed) - start)
        out.extend(bed[start:start + take])
        start = 0
    return out


def noise(n, seed):
    rng = random.Random(seed)
    r = rng.random
    return array("d", (2.0 * r() - 1.0 for _ in range(n)))


def crackle(n, density, seed):
    """Sparse clicks: each sample is a full-scale impulse with probability `density`."""
    rng = random.Random(seed)
    r = rng.random
    return array("d", ((2.0 * r() - 1.0) if r() < density else 0.0 for _ in range(n)))


# --- filters ----------------------------------------------------------------------------------

def biquad_coefficients(kind, cutoff, q):
    """The cookbook's biquads, normalised: (b0, b1, b2, a1, a2)."""
    cutoff = min(max(cutoff, 10.0), 0.49 * RATE)
    w = 2 * math.pi * cutoff / RATE
    cw, alpha = math.cos(w), math.sin(w) / (2 * q)
    if kind == "lowpass":
        b = ((1 - cw) / 2, 1 - cw, (1 - cw) / 2)
    elif kind == "highpass":
        b = ((1 + cw) / 2, -(1 + cw), (1 + cw) / 2)
    elif kind == "bandpass":
        b = (alpha, 0.0, -alpha)
    else:
        raise ValueError("unknown filter %r" % kind)
    a0 = 1 + alpha
    return (b[0] / a0, b[1] / a0, b[2] / a0, -2 * cw / a0, (1 - alpha) / a0)


def shelf_coefficients(freq, gain_db, q, high=True):
    a = 10 ** (gain_db / 40)
    w = 2 * math.pi * freq / RATE
    cw, alpha = math.cos(w), math.sin(w) / (2 * q)
    sa = 2 * math.sqrt(a) * alpha
    if high:
        b0, b1, b2 = a * ((a + 1) + (a - 1) * cw + sa), -2 * a * ((a - 1) + (a + 1) * cw), a * ((a + 1) + (a - 1) * cw - sa)
        a0, a1, a2 = (a + 1) - (a - 1) * cw + sa, 2 * ((a - 1) - (a + 1) * cw), (a + 1) - (a - 1) * cw - sa
    else:
        raise ValueError("only high shelves are used")
    return (b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0)


def biquad(signal, coefficients):
    b0, b1, b2, a1, a2 = coefficients
    out = array("d", signal)
    x1 = x2 = y1 = y2 = 0.0
    for i, x in enumerate(signal):
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out[i] = y
    return out


def swept_filter(signal, kind, cutoffs, q, block=64):
    """A biquad whose cutoff follows `cutoffs` (one value per sample), updated every `block`."""
    out = array("d", signal)
    x1 = x2 = y1 = y2 = 0.0
    n = len(signal)
    for start in range(0, n, block):
        b0, b1, b2, a1, a2 = biquad_coefficients(kind, cutoffs[start], q)
        for i in range(start, min(start + block, n)):
            x = signal[i]
            y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
            x2, x1, y2, y1 = x1, x, y1, y
            out[i] = y
    return out


def one_pole_smooth(signal, seconds):
    """A gentle low-pass (one pole), for softening the edges of noise."""
    k = math.exp(-1.0 / (seconds * RATE))
    out = array("d", signal)
    y = 0.0
    for i, x in enumerate(signal):
        y = x + k * (y - x)
        out[i] = y
    return out


# --- a small room -----------------------------------------------------------------------------

def _comb(x, delay, feedback):
    """y[n] = x[n] + feedback * avg(y[n-delay], y[n-delay-1]): a damped feedback comb, computed a
    delay's length at a time."""
    n = len(x)
    y = array("d", x[:delay])
    half = feedback * 0.5
    for start in range(delay, n, delay):
        end = min(start + delay, n)
        prev = y[start - delay:end - delay]
        prev_before = y[start - delay - 1:end - delay - 1] if start - delay - 1 >= 0 else array("d", [0.0]) + prev[:-1]
        fed = map(mul, map(add, prev, prev_before), repeat(half, end - start))
        y.extend(map(add, x[start:end], fed))
    return y


def _allpass(x, delay, g):
    """y[n] = -g x[n] + x[n-delay] + g y[n-delay], a delay's length at a time."""
    n = len(x)
    y = array("d", map(mul, x[:delay], repeat(-g, min(delay, n))))
    for start in range(delay, n, delay):
        end = min(start + delay, n)
        m = end - start
        y.extend(map(add, map(add, map(mul, x[start:end], repeat(-g, m)), x[start - delay:end - delay]),
                     map(mul, y[start - delay:end - delay], repeat(g, m))))
    return y


def room(signal, size=1.0, decay=0.8):
    """The reverberation alone (no dry signal) of a small warm room: four damped combs and two
    diffusers, run at half the rate (a room's tail has no highs to lose) and brought back up."""
    half = array("d", map(add, signal[0::2], signal[1::2]))
    half = scaled(half, 0.5)
    rate = RATE / 2
    combs = (0.0297, 0.0371, 0.0411, 0.0437)
    wet = zeros(len(half))
    for seconds in combs:
        d = max(2, int(seconds * size * rate))
        # The feedback that makes each comb fall by 60 dB in `decay` seconds.
        g = 10 ** (-3 * (d / rate) / max(decay, 0.05))
        wet = add_arrays(wet, _comb(half, d, g))
    wet = _allpass(wet, int(0.0119 * rate), 0.6)
    wet = _allpass(wet, int(0.0071 * rate), 0.6)
    wet = scaled(wet, 0.25)
    # Back to the full rate: each new sample halfway between its neighbours.
    up = array("d", bytes(8 * 2 * len(wet)))
    up[0::2] = wet
    up[1::2] = array("d", map(mul, map(add, wet, wet[1:] + array("d", [0.0])), repeat(0.5, len(wet))))
    return up[:len(signal)] if len(up) >= len(signal) else up + zeros(len(signal) - len(up))


# --- loudness ---------------------------------------------------------------------------------

def k_weighted(signal):
    """The loudness meters' weighting (ITU-R BS.1770): a high shelf of +4 dB above about 1.7 kHz
    and a high-pass at 38 Hz, as two biquads in one pass."""
    s = shelf_coefficients(1681.97, 3.9998, 0.7072)
    h = biquad_coefficients("highpass", 38.135, 0.5003)
    sb0, sb1, sb2, sa1, sa2 = s
    hb0, hb1, hb2, ha1, ha2 = h
    out = array("d", signal)
    x1 = x2 = m1 = m2 = y1 = y2 = 0.0
    for i, x in enumerate(signal):
        m = sb0 * x + sb1 * x1 + sb2 * x2 - sa1 * m1 - sa2 * m2
        x2, x1 = x1, x
        y = hb0 * m + hb1 * m1 + hb2 * m2 - ha1 * y1 - ha2 * y2
        m2, m1, y2, y1 = m1, m, y1, y
        out[i] = y
    return out


def power_db(mean_square):
    return -0.691 + 10 * math.log10(mean_square) if mean_square > 1e-20 else -120.0


def momentary_max(signal, window=0.4, hop=0.1):
    """The loudest 400 ms of a sound, in LUFS (K-weighted, windows of 0.4 s every 0.1 s; a sound
    shorter than a window is measured as if followed by silence)."""
    weighted = k_weighted(signal)
    squares = array("d", map(mul, weighted, weighted))
    n_window, n_hop = samples(window), samples(hop)
    best = 0.0
    for start in range(0, max(1, len(squares) - n_window + n_hop), n_hop):
        best = max(best, math.fsum(squares[start:start + n_window]) / n_window)
    return power_db(best)


def integrated(signal, segments=8, seconds=1.0):
    """The loudness of a long, steady sound in LUFS: the K-weighted mean square of `segments`
    stretches of `seconds` spread evenly over it (each with a short lead-in for the filters)."""
    lead, n_seg = samples(0.05), samples(seconds)
    if len(signal) <= segments * (n_seg + lead):
        weighted = k_weighted(signal)
        return power_db(math.fsum(map(mul, weighted, weighted)) / max(1, len(weighted)))
    total, count = 0.0, 0
    stride = (len(signal) - n_seg - lead) / (segments - 1)
    for s in range(segments):
        start = int(s * stride)
        weighted = k_weighted(signal[start:start + lead + n_seg])[lead:]
        total += math.fsum(map(mul, weighted, weighted))
        count += len(weighted)
    return power_db(total / count)


def peak(signal):
    return max(max(signal), -min(signal)) if signal else 0.0
