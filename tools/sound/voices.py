"""The three kinds of voice every sound is played on, each one note at a time.

- `modal`: a struck or plucked thing, as a sum of decaying partials: strings (harmonic partials,
  the higher ones dying sooner), bells, bars and metal (partials at the ratios of their modes),
  wood; an optional burst of filtered noise is the strike itself.
- `tone`: a held tone of band-limited harmonics that can glide, wobble and take a vowel's colour:
  pads, bass, whistles, horns, voices, drum bodies.
- `noise`: white noise or sparse crackle through a filter whose cutoff can sweep: brushes, paper,
  breath, scraping, cymbals.

Every voice is shaped by the same envelope (attack, decay to sustain, release), so no note starts
or ends with a step.
"""

import math
from itertools import repeat
from operator import mul

import dsp

# Parameters every voice takes, with their defaults.
COMMON = {
    "gain": 1.0, "attack": 0.002, "decay": 0.0, "sustain": 1.0, "release": 0.08,
    "dur": 0.25, "at": 0.0, "seed": 0,
}
KINDS = {
    "modal": {
        "ratios": None, "partials": 8, "amps": None, "rolloff": 1.0, "pluck": 0.0,
        "ring": 1.0, "damp": 1.0, "taus": None, "stretch": 0.0, "detune": 0.0, "top": dsp.PARTIAL_LIMIT,
        "strike": 0.0, "strike_decay": 0.01, "strike_tone": 3000.0, "strike_q": 0.8,
    },
    "tone": {
        "wave": "sine", "harmonics": 10, "rolloff": None, "to": None, "glide": None,
        "vibrato": 0.0, "vibrato_cents": 0.0, "formants": None, "detune": 0.0, "top": dsp.PARTIAL_LIMIT,
        "breath": 0.0, "breath_tone": 2000.0,
    },
    "noise": {
        "filter": "none", "cutoff": 2000.0, "to": None, "q": 0.7, "crackle": 0.0,
        "tremolo": 0.0, "tremolo_depth": 1.0, "smooth": 0.0,
    },
}


def render(kind, p, freq):
    """One note of voice `kind` with parameters `p` at `freq` Hz (ignored by noise): the note's
    samples, its release included."""
    n_note = dsp.samples(p["dur"])
    n_total = n_note + dsp.samples(p["release"])
    env = dsp.envelope(n_note, n_total, p["attack"], p["decay"], p["sustain"], p["release"])
    if kind == "modal":
        body = _modal(p, freq, n_total)
    elif kind == "tone":
        body = _tone(p, freq, n_total)
    elif kind == "noise":
        body = _noise(p, n_total)
    else:
        raise ValueError("unknown voice kind %r" % kind)
    return dsp.array("d", map(mul, map(mul, body, env), repeat(p["gain"], n_total)))


def _as_list(value):
    """A list parameter written with one value is a list of one."""
    return value if value is None or isinstance(value, list) else [value]


def _modal(p, freq, n):
    p = dict(p, ratios=_as_list(p["ratios"]), amps=_as_list(p["amps"]), taus=_as_list(p["taus"]))
    ratios = p["ratios"] or [k * math.sqrt(1 + p["stretch"] * k * k) for k in range(1, int(p["partials"]) + 1)]
    harmonic = p["ratios"] is None
    amps = p["amps"] or [r ** -p["rolloff"] for r in ratios]
    if len(amps) != len(ratios):
        raise ValueError("modal: %d amps for %d ratios" % (len(amps), len(ratios)))
    taus = p["taus"] or [p["ring"] * r ** -p["damp"] for r in ratios]
    if len(taus) != len(ratios):
        raise ValueError("modal: %d taus for %d ratios" % (len(taus), len(ratios)))
    out = dsp.zeros(n)
    spread = 2 ** (p["detune"] / 2400.0)
    for k, (ratio, amp, tau) in enumerate(zip(ratios, amps, taus), start=1):
        if harmonic and p["pluck"]:
            amp *= abs(math.sin(math.pi * k * p["pluck"]))
        f = freq * ratio
        if abs(amp) < 1e-3 or f >= p["top"]:
            continue
        # A partial shorter-lived than the note is only computed while it is audible.
        live = min(n, dsp.samples(tau * 7.0)) if tau > 0 else n
        if p["detune"]:
            part = dsp.add_arrays(dsp.partial(f * spread, live, amp * 0.5, tau),
                                  dsp.partial(f / spread, live, amp * 0.5, tau, phase=1.0 + k))
        else:
            part = dsp.partial(f, live, amp, tau)
        dsp.mix_into(out, part, 0)
    if p["strike"]:
        burst = dsp.noise(min(n, dsp.samples(p["strike_decay"] * 7)), p["seed"] + 7)
        burst = dsp.biquad(burst, dsp.biquad_coefficients("bandpass", p["strike_tone"], p["strike_q"]))
        burst = dsp.multiply(burst, dsp.exp_curve(p["strike"], p["strike_decay"], len(burst)))
        dsp.mix_into(out, burst, 0)
    return out


def _tone(p, freq, n):
    amps = dsp.harmonic_amps(p["wave"], int(p["harmonics"]), p["rolloff"])
    ceiling = min(p["top"], dsp.PARTIAL_LIMIT)
    curve = None
    if p["to"] is not None or (p["vibrato"] and p["vibrato_cents"]):
        curve = dsp.freq_curve(freq, n, p["to"], p["glide"], p["vibrato"], p["vibrato_cents"])
    out = dsp.tone(freq, n, amps, curve, p["formants"], ceiling)
    if p["detune"]:
        # A second voice a few cents sharp: the two beat slowly, as two players would.
        spread = 2 ** (p["detune"] / 1200.0)
        other = dsp.tone(freq * spread, n, amps, dsp.scaled(curve, spread) if curve else None, p["formants"], ceiling)
        out = dsp.scaled(dsp.add_arrays(out, other), 0.5)
    if p["breath"]:
        air = dsp.filtered_noise(n, p["seed"], "bandpass", p["breath_tone"], 1.0)
        out = dsp.add_arrays(out, dsp.scaled(air, p["breath"]))
    return out


def _noise(p, n):
    if p["crackle"]:
        source = dsp.crackle(n, p["crackle"], p["seed"] + 3)
    else:
        source = dsp.noise(n, p["seed"] + 5)
    if p["filter"] != "none":
        if p["to"] is not None:
            cutoffs = dsp.freq_curve(p["cutoff"], n, p["to"])
            source = dsp.swept_filter(source, p["filter"], cutoffs, p["q"])
        else:
            source = dsp.biquad(source, dsp.biquad_coefficients(p["filter"], p["cutoff"], p["q"]))
    if p["smooth"]:
        source = dsp.one_pole_smooth(source, p["smooth"])
    if p["tremolo"]:
        w = 2 * math.pi * p["tremolo"] / dsp.RATE
        d = p["tremolo_depth"]
        source = dsp.multiply(source, [1.0 - d * 0.5 * (1.0 - math.cos(w * i)) for i in range(n)])
    return source
