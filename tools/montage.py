#!/usr/bin/env python3
"""Lays screenshots side by side in one PNG, to see a screen in every language at once.

    python3 tools/montage.py OUT.png SHOT.png [SHOT.png ...]
    python3 tools/montage.py --crop X Y W H OUT.png SHOT.png ...   a part of each shot (pixels)

The shots are laid left to right with a 4 px dark gap, cut to the smallest height. Standard
library only (it reads PNGs with tools/contrast.py's reader).
"""
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from contrast import read_png  # noqa: E402

GAP = 4
GAP_COLOUR = (24, 20, 24)


def write_png(path, width, height, rows):
    raw = b''.join(b'\x00' + bytes(v for px in row for v in px) for row in rows)

    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body) & 0xffffffff)
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)) +
                chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def main(argv):
    crop = None
    if argv[:1] == ['--crop']:
        crop = tuple(int(v) for v in argv[1:5])
        argv = argv[5:]
    if len(argv) < 2:
        print(__doc__.strip())
        return 2
    out, shots = argv[0], [read_png(a) for a in argv[1:]]
    if crop:
        x, y, w, h = crop
        shots = [(w, h, [row[x:x + w] for row in rows[y:y + h]]) for _, _, rows in shots]
    height = min(h for _, h, _ in shots)
    width = sum(w for w, _, _ in shots) + GAP * (len(shots) - 1)
    rows = []
    for y in range(height):
        row = []
        for i, (w, _, pixels) in enumerate(shots):
            if i:
                row += [GAP_COLOUR] * GAP
            row += pixels[y][:w]
        rows.append(row)
    write_png(out, width, height, rows)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
