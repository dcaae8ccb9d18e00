#!/usr/bin/env python3
"""Writes the SVG source of every picture the manifest names into assets/art/.

    tools/art/generate.py            write the sources (only files whose text changed)
    tools/art/generate.py --check    exit 1 and list the committed sources that differ from what the
                                     generator draws (pictures without a source are only counted)

Each picture is drawn by the family whose pattern matches its path, at exactly the manifest's
size; the build rasterises the sources into PNGs.
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import bout  # noqa: E402
import creatures  # noqa: E402
import figure  # noqa: E402
import interface  # noqa: E402
import items  # noqa: E402
import scenes  # noqa: E402
import stills  # noqa: E402
from svg import line_width  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
MANIFEST = os.path.join(ROOT, 'assets', 'pictures.txt')
ART = os.path.join(ROOT, 'assets', 'art')


class Picture:
    def __init__(self, path, w, h, colour, shade=None):
        self.path = path
        self.shade = shade  # 0..255 for a dim, else None
        self.w = w
        self.h = h
        self.colour = colour
        self.lw = line_width(w, h)
        # a picture's variant in one language: "NAME.<code>.png" beside "NAME.png"
        m = re.search(r'\.(ko|ja|zh|en|fr|es)\.png$', path)
        self.lang = m.group(1) if m else 'en'
        self.base = os.path.basename(path)[:-(7 if m else 4)]
        m = re.search(r'(\d+)$', self.base)
        self.n = int(m.group(1)) if m else 0
        self.stem = self.base[:m.start()] if m else self.base


def read_manifest(path):
    folders, pictures = [], []
    with open(path, encoding='utf-8') as f:
        for raw in f:
            words = raw.split('#', 1)[0].split()
            if not words:
                continue
            if words[0] == 'folder' and len(words) == 5:
                folders.append((words[1], tuple(int(v) for v in words[2:5])))
            elif len(words) >= 3 and words[0].endswith('.png'):
                # "<path> <w> <h> shade <alpha>": a dim the screen beneath shows through
                shade = int(words[4]) if len(words) == 5 and words[3] == 'shade' else None
                pictures.append((words[0], int(words[1]), int(words[2]), shade))
    folders.sort(key=lambda f: -len(f[0]))
    out = []
    for p, w, h, shade in pictures:
        colour = next((c for prefix, c in folders if p.startswith(prefix)), (128, 128, 128))
        out.append(Picture(p, w, h, colour, shade))
    return out


# The first family whose pattern matches a picture's path draws it.
FAMILIES = figure.FAMILIES + creatures.FAMILIES + items.FAMILIES + bout.FAMILIES + stills.FAMILIES + scenes.FAMILIES + \
    interface.FAMILIES


def draw(picture):
    if picture.shade is not None:
        return scenes.f_black(picture)
    for pattern, family in FAMILIES:
        if re.search(pattern, picture.path):
            return family(picture)
    return None


def main(argv):
    check = '--check' in argv
    stale, drawn, missing = [], 0, []
    seen = set()
    for picture in read_manifest(MANIFEST):
        if picture.path in seen:
            continue
        seen.add(picture.path)
        source = draw(picture)
        if source is None:
            missing.append(picture.path)
            continue
        drawn += 1
        target = os.path.join(ART, picture.path[:-4] + '.svg')
        if check and not os.path.exists(target):
            missing.append(picture.path)  # drawn on the next run; until then its placeholder shows
            continue
        old = None
        if os.path.exists(target):
            with open(target, encoding='utf-8') as f:
                old = f.read()
        if old == source:
            continue
        stale.append(picture.path)
        if not check:
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with open(target, 'w', encoding='utf-8') as f:
                f.write(source)
    if check:
        for p in stale:
            print('art source out of date: %s (run tools/art/generate.py)' % p)
        if missing:
            print('%d pictures of the manifest have no source yet (run tools/art/generate.py)' % len(missing))
        return 1 if stale else 0
    print('%d pictures drawn, %d sources written, %d without a family' % (drawn, len(stale), len(missing)))
    for p in missing:
        print('  no family: %s' % p)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
