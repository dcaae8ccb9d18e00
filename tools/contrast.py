#!/usr/bin/env python3
"""Measures how well each text on a screenshot reads: its WCAG contrast against what is behind it.

    python3 tools/contrast.py [--all] [--dimmed] SHOT.png DUMP.txt [SHOT.png DUMP.txt ...]
    python3 tools/contrast.py [--all] FOLDER ...     every NAME.png beside a NAME.dump.txt in it

A script writes the pair with `shot NAME.png` and `dump NAME.dump.txt` on the same frame. For each
visible label of the dump, the text's box is cut from the shot; the most common colour in it is
the ground and the colour that stands out most from the ground (among those covering at least a
few pixels) the ink. Their WCAG contrast ratio must be at least 4.5:1, or 3:1 for large text
(a line box at least 31 design units tall: a font of 24 or more). Texts wholly covered (a single
colour in their box) are skipped, and so are texts under a dim (listed before the last visible
full-screen dim of the dump) unless --dimmed is given. Prints the texts under their threshold (every text with
--all) and exits 1 if there is one. Standard library only.
"""
import multiprocessing
import os
import re
import struct
import sys
import zlib

DESIGN_W, DESIGN_H = 640, 1136
LARGE_LINE = 31
DIM = re.compile(r'Sprite picture="main/talk/talk_bg_black.png" at -?\d+,-?\d+ size 6\d\dx11\d\d visible')
SHOW_DIMMED = False
LABEL = re.compile(r'^\s*Label (?:tag=\S+ )?text="(.*)" at (-?\d+),(-?\d+) size (\d+)x(\d+) visible$')


def read_png(path):
    """Returns (width, height, rows of (r, g, b) tuples) of an 8-bit RGB or RGBA PNG."""
    data = open(path, 'rb').read()
    pos, idat, width = 8, b'', 0
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            width, height, depth, colour = struct.unpack('>IIBB', body[:10])
            if depth != 8 or colour not in (2, 6):
                raise ValueError('%s: only 8-bit RGB or RGBA' % path)
            channels = 4 if colour == 6 else 3
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = prev[x]
            c = prev[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x:x + 3]) for x in range(0, stride, channels)])
        prev = line
    return width, height, rows


def luminance(rgb):
    def channel(v):
        v /= 255
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(v) for v in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def ratio(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def measure(shot, dump):
    """Yields (text, ground, ink, ratio, needed) for each visible label of the dump."""
    width, height, rows = read_png(shot)
    sx, sy = width / DESIGN_W, height / DESIGN_H
    lines = open(dump, encoding='utf-8').read().split('\n')
    # A text listed before the last visible dim is drawn under it: the screen asks the player to
    # read what is above the dim, so those are skipped (with --all they are listed as dimmed).
    dims = [i for i, l in enumerate(lines) if DIM.search(l)]
    last_dim = dims[-1] if dims else -1
    for index, line in enumerate(lines):
        m = LABEL.match(line)
        if not m:
            continue
        if index < last_dim and not SHOW_DIMMED:
            continue
        text = m.group(1)
        x, y, w, h = map(int, m.group(2, 3, 4, 5))
        if not text.strip() or w <= 0 or h <= 0:
            continue
        left, right = max(0, int(x * sx)), min(width, int((x + w) * sx + 0.999))
        top, bottom = max(0, int((DESIGN_H - y - h) * sy)), min(height, int((DESIGN_H - y) * sy + 0.999))
        counts = {}
        for row in rows[top:bottom]:
            for px in row[left:right]:
                counts[px] = counts.get(px, 0) + 1
        if not counts:
            yield text, None, None, 0.0, 4.5  # wholly off the screen
            continue
        ground = max(counts, key=counts.get)
        total = sum(counts.values())
        enough = max(3, total // 200)
        ink = max((c for c, n in counts.items() if n >= enough), key=lambda c: ratio(c, ground),
                  default=ground)
        if ink == ground:
            continue  # nothing of the text shows: covered by a panel or a veil
        lines = text.count('\\n') + 1
        needed = 3.0 if h / lines >= LARGE_LINE else 4.5
        yield text, ground, ink, ratio(ground, ink), needed


def pairs(args):
    for arg in args:
        if os.path.isdir(arg):
            for root, _, files in sorted(os.walk(arg)):
                for f in sorted(files):
                    if f.endswith('.png') and os.path.exists(os.path.join(root, f[:-4] + '.dump.txt')):
                        yield os.path.join(root, f), os.path.join(root, f[:-4] + '.dump.txt')
    files = [a for a in args if not os.path.isdir(a)]
    for i in range(0, len(files) - 1, 2):
        yield files[i], files[i + 1]


def measure_pair(pair):
    return pair[0], list(measure(*pair))


def main(argv):
    global SHOW_DIMMED
    show_all = '--all' in argv
    SHOW_DIMMED = '--dimmed' in argv
    argv = [a for a in argv if a != '--dimmed']
    failed = 0
    with multiprocessing.Pool(4) as pool:
        results = pool.map(measure_pair, list(pairs([a for a in argv if a != '--all'])))
    for shot, rows in results:
        for text, ground, ink, r, needed in rows:
            low = r < needed
            failed += low
            if low or show_all:
                hexes = ('#%02x%02x%02x' % ground, '#%02x%02x%02x' % ink) if ground else ('-', '-')
                print('%s\t%5.2f:1 (needs %.1f)\t%s on %s\t"%s"%s' % (
                    shot, r, needed, hexes[1], hexes[0], text, '\tLOW' if low else ''))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
