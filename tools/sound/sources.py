"""Reading the text sources: the palette of shared instruments, an effect's patch, a tune's score.

All three are lines of words; a word starting with `#` begins a comment. A parameter is `key=value`, where a value is
a number, a note name (C4, F#3, Bb2; A4 is 440 Hz), a word, a list (`1,2.76,5.4`) or a list of
pairs (`700:130,1220:150`, for formants).

    instrument NAME KIND key=value ...     a named voice (KIND modal, tone or noise)

A patch (an effect):

    length SECONDS                          the file's length
    loop                                    the effect is played looping: its tails wrap round
    NAME key=value ...                      one sound: an instrument (or a bare kind) with
                                            at=START dur=SECONDS note=NOTE (or freq=HZ)

A score (a tune that loops):

    tempo BPM
    meter BEATS STEPS                       beats to a bar, steps to a beat
    room WET size=S decay=SECONDS           how much of the room is heard
    voice NAME INSTRUMENT key=value ...     a part, played on an instrument
    pattern NAME                            then rows `VOICE step step ...`:
                                            a note or chord (C4+E4+G4) starts, `~` holds the
                                            note before, `.` rests, `x` strikes the voice's own
                                            note, `o` strikes it softly, `|` marks a bar
    order NAME NAME ...                     the patterns, in the order the loop plays them
"""

import re

import voices

# A comment starts at a "#" that begins a word (F#4 is a note).
COMMENT = re.compile(r"(^|\s)#.*$")
NOTE = re.compile(r"^([A-G])(#|b)?(-?\d)$")
SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


class SourceError(Exception):
    pass


def note_freq(name):
    m = NOTE.match(name)
    if not m:
        raise ValueError("not a note: %r" % name)
    letter, accidental, octave = m.groups()
    semis = SEMITONES[letter] + {"#": 1, "b": -1, None: 0}[accidental] + 12 * (int(octave) - 4)
    return 440.0 * 2 ** (semis / 12.0)


def _value(text):
    if ":" in text and "," in text or re.match(r"^[\d.]+:[\d.]+$", text):
        return [tuple(float(x) for x in pair.split(":")) for pair in text.split(",")]
    if "," in text:
        return [float(x) for x in text.split(",")]
    if NOTE.match(text):
        return note_freq(text)
    try:
        return float(text)
    except ValueError:
        return text


def _lines(path):
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, start=1):
            text = COMMENT.sub("", raw).rstrip()
            if text.strip():
                yield number, raw[:len(raw) - len(raw.lstrip())], text.split()


def _params(words, where):
    params = {}
    for word in words:
        if "=" not in word:
            raise SourceError("%s: expected key=value, found %r" % (where, word))
        key, text = word.split("=", 1)
        params["freq" if key == "note" else key] = _value(text)
    return params


class Instrument:
    def __init__(self, name, kind, params, where):
        if kind not in voices.KINDS:
            raise SourceError("%s: instrument %s: unknown kind %r" % (where, name, kind))
        known = set(voices.COMMON) | set(voices.KINDS[kind]) | {"freq"}
        for key in params:
            if key not in known:
                raise SourceError("%s: %s (a %s voice) takes no %r" % (where, name, kind, key))
        self.name, self.kind, self.params = name, kind, params

    def with_params(self, extra, where):
        merged = dict(self.params)
        merged.update(extra)
        return Instrument(self.name, self.kind, merged, where) if extra else self

    def full_params(self):
        p = dict(voices.COMMON)
        p.update(voices.KINDS[self.kind])
        p.update(self.params)
        return p


def _instrument_line(words, where, instruments):
    if len(words) < 3:
        raise SourceError("%s: instrument NAME KIND key=value ..." % where)
    name, kind = words[1], words[2]
    if kind in instruments:  # one instrument built on another
        base = instruments[kind]
        instruments[name] = Instrument(name, base.kind, dict(base.params, **_params(words[3:], where)), where)
    else:
        instruments[name] = Instrument(name, kind, _params(words[3:], where), where)


def read_palette(path):
    instruments = {}
    for number, _, words in _lines(path):
        where = "%s:%d" % (path, number)
        if words[0] != "instrument":
            raise SourceError("%s: a palette holds only instrument lines" % where)
        _instrument_line(words, where, instruments)
    return instruments


def _lookup(name, instruments, where):
    if name in instruments:
        return instruments[name]
    if name in voices.KINDS:
        return Instrument(name, name, {}, where)
    raise SourceError("%s: no instrument or kind %r" % (where, name))


class Patch:
    """An effect: sounds at given times in a file of a given length."""

    def __init__(self):
        self.length = None
        self.loop = False
        self.events = []  # (instrument with its parameters, line number)


def read_patch(path, palette):
    patch, instruments = Patch(), dict(palette)
    for number, _, words in _lines(path):
        where = "%s:%d" % (path, number)
        head = words[0]
        if head == "length":
            patch.length = float(words[1])
        elif head == "loop":
            patch.loop = True
        elif head == "instrument":
            _instrument_line(words, where, instruments)
        else:
            base = _lookup(head, instruments, where)
            patch.events.append((base.with_params(_params(words[1:], where), where), number))
    if patch.length is None or patch.length <= 0:
        raise SourceError("%s: no length" % path)
    if not patch.events:
        raise SourceError("%s: no sound" % path)
    return patch


class Score:
    def __init__(self):
        self.tempo = None
        self.beats, self.steps = 4, 2
        self.room = (0.0, 1.0, 1.2)
        self.voices = {}  # name -> instrument with the part's parameters
        self.patterns = {}  # name -> {voice: [token, ...]}
        self.order = []

    def step_seconds(self):
        return 60.0 / self.tempo / self.steps

    def bar_steps(self):
        return self.beats * self.steps


def read_score(path, palette):
    score, instruments = Score(), dict(palette)
    pattern = None
    for number, indent, words in _lines(path):
        where = "%s:%d" % (path, number)
        head = words[0]
        if indent and pattern is not None:
            if head not in score.voices:
                raise SourceError("%s: no voice %r" % (where, head))
            row = pattern.setdefault(head, [])
            for token in words[1:]:
                if token == "|":
                    if len(row) % score.bar_steps():
                        raise SourceError("%s: a bar of %s holds %d steps, not %d"
                                          % (where, head, len(row) % score.bar_steps(), score.bar_steps()))
                    continue
                _check_token(token, where)
                row.append(token)
            continue
        pattern = None
        if head == "tempo":
            score.tempo = float(words[1])
        elif head == "meter":
            score.beats, score.steps = int(words[1]), int(words[2])
        elif head == "room":
            p = _params(words[2:], where)
            score.room = (float(words[1]), p.get("size", 1.0), p.get("decay", 1.2))
        elif head == "instrument":
            _instrument_line(words, where, instruments)
        elif head == "voice":
            base = _lookup(words[2], instruments, where)
            score.voices[words[1]] = base.with_params(_params(words[3:], where), where)
        elif head == "pattern":
            pattern = score.patterns.setdefault(words[1], {})
        elif head == "order":
            score.order.extend(words[1:])
        else:
            raise SourceError("%s: unknown line %r" % (where, head))
    if not score.tempo:
        raise SourceError("%s: no tempo" % path)
    if not score.order:
        raise SourceError("%s: no order" % path)
    for name in score.order:
        if name not in score.patterns:
            raise SourceError("%s: the order names no pattern %r" % (path, name))
    for name, rows in score.patterns.items():
        lengths = {len(r) for r in rows.values()}
        if len(lengths) != 1:
            raise SourceError("%s: the rows of pattern %s differ in length: %s"
                              % (path, name, {v: len(r) for v, r in rows.items()}))
        if lengths.pop() % score.bar_steps():
            raise SourceError("%s: pattern %s is not a whole number of bars" % (path, name))
    return score


def _check_token(token, where):
    if token in (".", "~", "x", "o"):
        return
    for part in token.split("+"):
        if not NOTE.match(part):
            raise SourceError("%s: not a step: %r" % (where, token))


def pattern_length(score, name):
    return len(next(iter(score.patterns[name].values())))
