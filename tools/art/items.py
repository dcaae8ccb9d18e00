"""Item icons, their grade frames and badges, and the small icons of stats and goods.

Icons are drawn in a 100 x 100 box and scaled to the picture; the grade of an item shows on its
frame and badge, never on the icon itself.
"""
import math

import figure
from svg import (GOLD, GRADES, INK, SKIN, STEEL, WHITE, circle, dark, document, ellipse, fit, group,
                 light, line, mix, path, poly, rect, text, unit_width)

W = 3.0  # unit-space outline, replaced per picture by the house width


def sword_icon(shape, blade, hilt, sw):
    b, _ = blade
    h, ht = hilt
    out = []
    blade_d = {
        'curved': 'M38 70 q-6 -34 40 -58 q-14 36 -28 66 z',
        'saw': 'M36 68 L76 14 L84 22 l-6 4 l4 6 l-6 4 l4 6 l-6 4 l4 6 l-6 4 l4 6 L46 76 z',
        'leaf': 'M38 68 q0 -30 42 -56 q-6 44 -32 64 z',
        'thin': 'M42 64 L86 12 L88 14 L48 68 z',
        'long': 'M34 66 L80 10 L90 12 L90 20 L40 72 z',
        'huge': 'M30 64 L74 8 L92 8 L92 26 L40 74 z',
        'slime': 'M38 68 q-4 -30 28 -48 q24 -10 18 14 q-8 30 -36 44 z',
        'scythe': 'M44 66 L70 22 L74 24 L50 70 z',
        'flame': 'M36 66 L60 30 L58 20 L70 22 L74 10 L80 20 L88 14 L84 30 L46 74 z',
    }.get(shape, 'M36 68 L78 16 L88 14 L86 24 L44 76 z')
    out.append(path(blade_d, b, sw))
    if shape == 'scythe':
        out.append(path('M70 22 q-10 -16 -40 -10 q24 4 32 22 z', b, sw))
    out.append(line(44, 66, 80, 22, light(b, .45), sw * .8))
    out.append(path('M26 62 L40 76 L44 72 L30 58 z', ht, sw))                 # guard
    out.append(path('M34 72 L20 86 L26 92 L40 78 z', dark(h, .15), sw))        # grip
    out.append(circle(20, 88, 5, ht, sw))
    return out


def armour_icon(shape, mat, sw):
    m, t = mat
    out = []
    if shape == 'wings':
        out.append(path('M30 40 q-30 -20 -26 20 q10 -6 24 0 z', dark(m, .2), sw))
        out.append(path('M70 40 q30 -20 26 20 q-10 -6 -24 0 z', dark(m, .2), sw))
    out.append(path('M22 24 q28 -12 56 0 l8 18 l-12 6 v38 q-24 10 -48 0 v-38 l-12 -6 z', m, sw))
    out.append(path('M30 30 q10 -4 18 -4 l-2 54 q-10 0 -16 -4 z', light(m, .3), 0))
    if shape in ('plate', 'full'):
        out.append(line(50, 26, 50, 82, dark(m, .3), sw * .8))
    if shape in ('scale', 'brig'):
        for r in range(4):
            for c in range(3):
                out.append(path('M%s %s q6 6 12 0' % (32 + c * 12 + (r % 2) * 5, 40 + r * 10), None, sw * .6,
                                stroke=dark(m, .4)))
    if shape == 'bone':
        for y in (40, 52, 64):
            out.append(path('M34 %d q16 5 32 0' % y, None, sw * 1.5, stroke=t))
    if shape == 'plank':
        for y in (42, 56, 70):
            out.append(line(28, y, 72, y, dark(m, .35), sw * .7))
    if shape in ('shirt',):
        out.append(path('M42 22 l8 14 l8 -14', None, sw * .8, stroke=dark(m, .4)))
    out.append(rect(26, 72, 48, 8, t, sw, 2))
    return out


def helmet_icon(shape, mat, sw):
    m, t = mat
    out = []
    if shape == 'leaf':
        out.append(path('M18 66 q32 -60 64 0 z', m, sw))
        for x in (30, 42, 54, 66):
            out.append(path('M%d 50 q-6 -14 2 -22 q6 10 -2 22 z' % x, light(m, .2), sw * .7))
        return out
    if shape == 'hat':
        out.append(ellipse(50, 66, 40, 10, m, sw))
        out.append(path('M28 66 q2 -40 22 -40 q20 0 22 40 z', m, sw))
        out.append(rect(28, 54, 44, 8, t, sw, 2))
        return out
    out.append(path('M22 70 q0 -48 28 -48 q28 0 28 48 q-10 -6 -28 -6 q-18 0 -28 6 z', m, sw))
    out.append(path('M28 58 q2 -26 22 -32 q-14 12 -16 32 z', light(m, .35), 0))
    if shape == 'skull':
        out.append(circle(40, 46, 5, t, 0) + circle(60, 46, 5, t, 0))
    else:
        out.append(rect(20, 62, 60, 8, t, sw, 2))
    if shape == 'morion':
        out.append(path('M10 68 q40 -20 80 0', None, sw * 1.4, stroke=dark(m, .2)))
        out.append(path('M50 22 q6 -12 0 -16 q-6 4 0 16 z', t, sw))
    if shape == 'horned':
        out.append(path('M24 46 q-18 -4 -16 -30 q6 16 20 18 z', light(t, .3), sw))
        out.append(path('M76 46 q18 -4 16 -30 q-6 16 -20 18 z', light(t, .3), sw))
    if shape == 'fin':
        out.append(path('M44 24 q8 -16 26 -20 q-6 14 -8 22 z', t, sw))
    if shape == 'corinth':
        out.append(path('M22 26 q28 -26 56 0', None, sw * 2.4, stroke=t))
        out.append(rect(22, 62, 10, 20, m, sw, 3) + rect(68, 62, 10, 20, m, sw, 3))
    if shape == 'spike':
        out.append(poly([(46, 24), (50, 4), (54, 24)], t, sw))
    if shape == 'succubus':
        out.append(path('M34 32 q-18 -10 -10 -28 q4 16 18 20 z', t, sw))
        out.append(path('M66 32 q18 -10 10 -28 q-4 16 -18 20 z', t, sw))
    return out


# Materials 1..39 and other items 1..20: (kind, main colour, second colour).
MATERIALS = [
    ('blob', (120, 200, 110), (80, 150, 70)), ('blob', (170, 220, 150), (110, 170, 90)),
    ('drop', (120, 180, 230), (80, 130, 190)), ('drop', (140, 200, 120), (90, 150, 80)),
    ('log', (160, 110, 60), (220, 180, 120)), ('handle', (190, 140, 80), (130, 90, 50)),
    ('handle', (160, 110, 70), (110, 110, 120)), ('handle', (110, 80, 60), (200, 170, 80)),
    ('ore', (130, 120, 115), (200, 150, 110)), ('ingot', (120, 150, 90), (80, 110, 60)),
    ('ingot', (180, 186, 196), (120, 126, 140)), ('ingot', (150, 220, 230), (90, 160, 190)),
    ('fabric', (210, 200, 170), (160, 150, 120)), ('fabric', (230, 230, 245), (150, 160, 200)),
    ('spool', (220, 80, 90), (160, 120, 70)), ('hide', (170, 120, 80), (130, 90, 60)),
    ('hide', (130, 85, 55), (90, 60, 40)), ('hide', (170, 90, 170), (120, 60, 130)),
    ('hide', (200, 90, 50), (120, 50, 40)), ('peel', (180, 170, 140), (130, 120, 100)),
    ('scale', (170, 185, 200), (110, 125, 150)), ('scale', (200, 70, 60), (130, 40, 40)),
    ('bone', (236, 228, 205), (180, 170, 140)), ('bone', (220, 214, 190), (160, 150, 120)),
    ('bone', (200, 220, 210), (90, 150, 130)), ('horn', (120, 40, 60), (60, 20, 30)),
    ('claw', (230, 220, 200), (150, 60, 50)), ('thorn', (110, 150, 70), (70, 100, 40)),
    ('shard', (255, 240, 150), (240, 200, 60)), ('shard', (110, 70, 150), (60, 40, 90)),
    ('crown', (240, 200, 70), (110, 200, 120)), ('totem', (150, 100, 60), (200, 60, 50)),
    ('book', (70, 90, 170), (230, 200, 90)), ('book', (120, 80, 50), (180, 60, 50)),
    ('gem', (200, 40, 60), (130, 20, 40)), ('gem', (150, 215, 245), (90, 150, 210)),
    ('gem', (240, 120, 40), (200, 60, 30)), ('fin', (110, 140, 170), (230, 235, 240)),
    ('bone', (190, 170, 200), (120, 90, 140)),
]
OTHERS = [
    ('blob', (100, 190, 120), (70, 140, 80)), ('skull', (220, 214, 190), (110, 60, 120)),
    ('shield', (230, 222, 196), (170, 160, 130)), ('book', (90, 50, 90), (200, 180, 90)),
    ('bottle', (220, 200, 110), (110, 140, 170)), ('eye', (230, 80, 50), (250, 220, 90)),
    ('wings', (80, 60, 100), (150, 120, 170)), ('horn', (210, 190, 150), (150, 120, 80)),
    ('gem', (150, 215, 245), (90, 150, 210)), ('claw', (240, 236, 220), (200, 180, 150)),
    ('doll', (220, 80, 70), (246, 214, 190)), ('necklace', (150, 100, 60), (200, 150, 90)),
    ('ribbon', (240, 110, 150), (200, 60, 100)), ('brooch', (240, 200, 70), (80, 160, 220)),
    ('eggs', (250, 220, 120), (150, 200, 240)), ('necklace', (240, 200, 70), (120, 80, 200)),
    ('hat', (150, 110, 190), (240, 200, 90)), ('earring', (240, 200, 70), (150, 230, 240)),
    ('bouquet', (240, 100, 120), (90, 160, 80)), ('crown', (230, 230, 240), (120, 180, 240)),
]


def thing(kind, a, b, sw):
    """One object of the game's world, drawn in the 100-unit box, lit from the top left."""
    la = light(a, .35)
    o = []
    if kind == 'blob':
        o += [path('M16 78 q-6 -30 18 -44 q16 -20 32 -4 q26 6 20 48 z', a, sw),
              ellipse(36, 46, 8, 5, la, 0), ellipse(42, 62, 4, 5, INK, 0), ellipse(60, 62, 4, 5, INK, 0)]
    elif kind == 'drop':
        o += [path('M50 12 q30 40 30 56 a30 30 0 0 1 -60 0 q0 -16 30 -56 z', a, sw), ellipse(40, 62, 6, 10, la, 0)]
    elif kind == 'log':
        o += [path('M16 40 L70 22 q14 0 16 16 q0 14 -12 18 L22 76 z', a, sw), ellipse(24, 58, 12, 18, b, sw),
              ellipse(24, 58, 5, 8, None, sw * .6)]
    elif kind == 'handle':
        o += [rect(44, 10, 14, 80, a, sw, 6, extra='transform="rotate(35 50 50)"'),
              rect(40, 66, 22, 10, b, sw, 3, extra='transform="rotate(35 50 50)"')]
    elif kind == 'ore':
        o += [poly([(14, 70), (24, 36), (50, 20), (80, 34), (88, 66), (60, 84), (28, 84)], a, sw),
              poly([(30, 46), (42, 38), (44, 52)], b, sw * .6), poly([(60, 56), (72, 50), (70, 66)], b, sw * .6)]
    elif kind == 'ingot':
        o += [poly([(10, 70), (26, 40), (74, 40), (90, 70)], a, sw), poly([(26, 40), (32, 30), (68, 30), (74, 40)], la, sw),
              line(34, 52, 58, 52, light(a, .5), sw)]
    elif kind == 'fabric':
        o += [rect(14, 26, 60, 50, a, sw, 4), ellipse(74, 51, 12, 25, b, sw), ellipse(74, 51, 4, 8, dark(b, .3), 0),
              line(20, 40, 66, 40, dark(a, .2), sw * .5), line(20, 60, 66, 60, dark(a, .2), sw * .5)]
    elif kind == 'spool':
        o += [rect(26, 16, 48, 10, b, sw, 2), rect(26, 74, 48, 10, b, sw, 2), rect(32, 26, 36, 48, a, sw, 0)]
        o += [line(32, 34 + i * 8, 68, 30 + i * 8, dark(a, .2), sw * .5) for i in range(5)]
    elif kind == 'hide':
        o += [path('M20 24 q12 8 30 0 q18 8 30 0 q-6 20 4 30 q-10 10 -4 30 q-12 -8 -30 0 q-18 -8 -30 0 '
                   'q6 -20 -4 -30 q10 -10 4 -30 z', a, sw), ellipse(44, 44, 14, 10, la, 0)]
    elif kind == 'peel':
        o += [path('M18 70 q0 -40 40 -50 q26 0 24 20 q-20 -6 -30 12 q-12 20 -34 18 z', a, sw),
              path('M30 62 q6 -20 26 -28', None, sw * .6, stroke=b)]
    elif kind == 'scale':
        o += [path('M50 10 q36 20 30 56 q-12 24 -30 26 q-18 -2 -30 -26 q-6 -36 30 -56 z', a, sw),
              path('M50 24 v56', None, sw * .7, stroke=b), path('M36 40 q14 10 28 0', None, sw * .6, stroke=b)]
    elif kind == 'bone':
        o += [group([rect(26, 44, 48, 12, a, sw, 4), circle(24, 42, 9, a, sw), circle(24, 58, 9, a, sw),
                     circle(76, 42, 9, a, sw), circle(76, 58, 9, a, sw), rect(26, 45, 48, 10, a, 0, 3)],
                    'rotate(-30 50 50)')]
    elif kind == 'horn':
        o += [path('M24 84 q-4 -50 50 -70 q-24 30 -22 72 z', a, sw), path('M34 70 q10 -4 20 2', None, sw * .6, stroke=la)]
    elif kind == 'claw':
        o += [path('M30 86 q-10 -50 46 -72 q-20 30 -26 74 z', a, sw), rect(24, 80, 30, 12, b, sw, 4)]
    elif kind == 'thorn':
        o += [path('M20 84 L50 50 L80 12 L58 56 L26 88 z', a, sw), poly([(40, 62), (30, 52), (46, 56)], b, sw * .6),
              poly([(60, 42), (70, 34), (62, 48)], b, sw * .6)]
    elif kind in ('shard', 'gem'):
        o += [poly([(50, 8), (78, 36), (62, 90), (38, 90), (22, 36)], a, sw),
              poly([(50, 8), (38, 36), (50, 90), (62, 36)], la, sw * .6), line(22, 36, 78, 36, dark(a, .2), sw * .6)]
        if kind == 'shard':
            o += [circle(50, 50, 34, None, sw * .5, stroke=b, opacity=.5)]
    elif kind == 'crown':
        o += [poly([(14, 74), (14, 30), (32, 50), (50, 22), (68, 50), (86, 30), (86, 74)], a, sw),
              rect(14, 68, 72, 12, dark(a, .15), sw, 2), circle(50, 74, 5, b, sw * .6), circle(30, 74, 3.5, b, 0),
              circle(70, 74, 3.5, b, 0)]
    elif kind == 'totem':
        o += [rect(32, 12, 36, 78, a, sw, 6), circle(42, 32, 5, b, sw * .6), circle(58, 32, 5, b, sw * .6),
              path('M40 52 q10 8 20 0', None, sw, stroke=INK), poly([(32, 20), (14, 8), (32, 34)], b, sw),
              poly([(68, 20), (86, 8), (68, 34)], b, sw)]
    elif kind == 'book':
        o += [rect(18, 16, 60, 72, a, sw, 4), rect(74, 20, 10, 64, (240, 232, 210), sw, 2),
              rect(30, 30, 36, 24, None, sw * .7, 2, stroke=b), circle(48, 42, 6, b, 0)]
    elif kind == 'fin':
        o += [path('M14 80 q30 -10 40 -66 q24 36 32 66 z', a, sw), path('M24 80 q30 -4 56 0', None, sw, stroke=b)]
    elif kind == 'skull':
        o += [path('M22 50 a28 28 0 1 1 56 0 q0 14 -10 20 v12 h-36 v-12 q-10 -6 -10 -20 z', a, sw),
              circle(40, 50, 8, b, 0), circle(60, 50, 8, b, 0), poly([(50, 58), (46, 66), (54, 66)], b, 0)]
    elif kind == 'shield':
        o += [path('M50 10 q20 10 36 8 q2 50 -36 74 q-38 -24 -36 -74 q16 2 36 -8 z', a, sw),
              path('M50 22 v60 M30 40 h40', None, sw, stroke=b)]
    elif kind == 'bottle':
        o += [rect(40, 10, 20, 10, (150, 110, 70), sw, 2), path('M42 20 v14 q-20 8 -20 30 q0 24 28 24 q28 0 28 -24 '
                                                            'q0 -22 -20 -30 v-14 z', b, sw),
              path('M24 60 q26 -8 52 0 q0 24 -26 26 q-26 -2 -26 -26 z', a, 0)]
    elif kind == 'eye':
        o += [path('M8 50 q42 -44 84 0 q-42 44 -84 0 z', WHITE, sw), circle(50, 50, 18, a, sw), circle(50, 50, 8, INK, 0),
              circle(44, 44, 4, WHITE, 0)]
    elif kind == 'wings':
        o += [path('M48 50 q-20 -40 -44 -30 q8 30 20 40 q-10 6 -8 20 q18 -4 32 -30 z', a, sw),
              path('M52 50 q20 -40 44 -30 q-8 30 -20 40 q10 6 8 20 q-18 -4 -32 -30 z', a, sw)]
    elif kind == 'doll':
        o += [path('M30 90 q0 -40 20 -42 q20 2 20 42 z', a, sw), circle(50, 34, 16, b, sw),
              poly([(32, 28), (50, 2), (68, 28)], a, sw), circle(44, 36, 2.5, INK, 0), circle(56, 36, 2.5, INK, 0),
              ellipse(50, 62, 16, 6, WHITE, 0)]
    elif kind == 'necklace':
        o += [path('M20 18 q30 70 60 0', None, sw * 1.6, stroke=a)]
        o += [circle(20 + i * 10, 18 + 36 * math.sin(math.pi * i / 6) + i * 0, 4, a, sw * .5) for i in range(0)]
        o += [poly([(50, 60), (62, 74), (50, 92), (38, 74)], b, sw)]
    elif kind == 'ribbon':
        o += [path('M50 50 q-30 -30 -38 -8 q-4 20 38 8 z', a, sw), path('M50 50 q30 -30 38 -8 q4 20 -38 8 z', a, sw),
              path('M46 52 l-14 34 l10 -4 l6 8 l4 -36 z', b, sw), circle(50, 50, 7, b, sw)]
    elif kind == 'brooch':
        o += [circle(50, 50, 32, a, sw), circle(50, 50, 18, b, sw), circle(44, 44, 5, WHITE, 0, opacity=.8)]
        o += [circle(50 + 25 * math.cos(i * math.pi / 4), 50 + 25 * math.sin(i * math.pi / 4), 3, WHITE, 0)
              for i in range(8)]
    elif kind == 'eggs':
        o += [ellipse(36, 58, 18, 24, a, sw), ellipse(64, 60, 18, 24, b, sw),
              path('M20 58 q8 -6 16 0 q8 6 16 0', None, sw * .8, stroke=(200, 80, 120)),
              path('M48 60 q8 -6 16 0 q8 6 16 0', None, sw * .8, stroke=(120, 180, 90))]
    elif kind == 'hat':
        o += [ellipse(50, 70, 42, 12, a, sw), path('M26 70 q0 -44 28 -44 q22 0 20 44 z', a, sw),
              rect(26, 58, 48, 8, b, sw, 2)]
    elif kind == 'earring':
        o += [circle(50, 20, 8, None, sw * 1.2, stroke=a), rect(48, 28, 4, 18, a, sw * .5),
              poly([(50, 44), (66, 66), (50, 92), (34, 66)], b, sw)]
    elif kind == 'bouquet':
        o += [poly([(38, 60), (62, 60), (54, 94), (46, 94)], b, sw)]
        o += [circle(x, y, 11, c, sw) for x, y, c in ((34, 36, a), (66, 36, a), (50, 22, light(a, .3)),
                                                      (50, 48, dark(a, .1)))]
    else:
        o += [circle(50, 50, 30, a, sw)]
    return o


def icon_doc(p, body_fn, margin=0.04):
    sw = unit_width(p.w, p.h, 100, margin)
    return document(p.w, p.h, [fit(body_fn(sw), p.w, p.h, 100, margin)])


def f_item(p):
    n = p.n
    if p.stem == 'itemsword':
        shape, blade, hilt = figure.SWORDS[n - 1]
        return icon_doc(p, lambda sw: sword_icon(shape, blade, hilt, sw))
    if p.stem == 'itemarmor':
        shape, mat = figure.ARMOURS[n - 1]
        return icon_doc(p, lambda sw: armour_icon(shape, mat, sw))
    if p.stem == 'itemhelmet':
        shape, mat = figure.HELMETS[n - 1]
        return icon_doc(p, lambda sw: helmet_icon(shape, mat, sw))
    table = MATERIALS if p.path.startswith('item/material/') else OTHERS
    kind, a, b = table[(n - 1) % len(table)]
    return icon_doc(p, lambda sw: thing(kind, a, b, sw))


def f_frame(p):
    """Grade frames: a rounded square ring in the grade's colour, gems at the corners above 1."""
    g = GRADES[(p.n - 1) % 5]
    sw = p.w / 50.0
    ring = max(6, p.w * 0.07)
    out = [rect(ring / 2 + sw, ring / 2 + sw, p.w - ring - 2 * sw, p.h - ring - 2 * sw, None, ring, p.w * .12,
                stroke=g),
           rect(sw / 2, sw / 2, p.w - sw, p.h - sw, None, sw, p.w * .14),
           rect(ring + sw, ring + sw, p.w - 2 * ring - 2 * sw, p.h - 2 * ring - 2 * sw, None, sw * .7, p.w * .08),
           rect(ring * 0.8, ring * 0.8, p.w * .4, ring * .35, light(g, .5), 0, ring * .2)]
    for i in range(p.n - 1):
        x = p.w / 2 + (i - (p.n - 2) / 2.0) * ring * 2.2
        out.append(poly([(x, p.h - ring * 1.5), (x + ring * .8, p.h - ring * .75), (x, p.h), (x - ring * .8,
                                                                                             p.h - ring * .75)],
                        light(g, .3), sw * .6))
    return document(p.w, p.h, out)


def f_tier(p):
    g = GRADES[(p.n - 1) % 5]
    sw = 2
    out = [rect(1, 1, p.w - 2, p.h - 2, g, sw, p.h / 2), rect(4, 3, p.w - 8, p.h * .3, light(g, .35), 0, p.h * .15)]
    for i in range(p.n):
        x = p.w / 2 + (i - (p.n - 1) / 2.0) * 13
        out.append(poly(figure.star(x, p.h / 2 + 1, 7, 3), (255, 236, 140), 1.2))
    return document(p.w, p.h, out)


def f_lock(p):
    sw = 3
    return document(p.w, p.h, [rect(4, 4, p.w - 8, p.h - 8, (70, 70, 80), sw, 16),
                               fit([path('M34 46 v-12 a16 16 0 0 1 32 0 v12', None, 7, stroke=(200, 200, 210)),
                                    rect(26, 44, 48, 38, GOLD, 3, 6), circle(50, 60, 5, INK, 0),
                                    rect(48, 60, 4, 12, INK, 0)], p.w, p.h)])


STAT = {'atk': ('sword', (200, 200, 215)), 'def': ('shield', (110, 140, 200)), 'hp': ('heart', (220, 60, 70)),
        'spd': ('boot', (100, 190, 110)), 'cri': ('star', (250, 200, 60)), 'gold': ('coin', GOLD),
        'love': ('heart', (245, 120, 170))}


def symbol(kind, c, sw):
    if kind == 'sword':
        return sword_icon('straight', (c, c), ((120, 80, 50), GOLD), sw)
    if kind == 'shield':
        return [path('M50 8 q22 10 40 8 q2 52 -40 78 q-42 -26 -40 -78 q18 2 40 -8 z', c, sw),
                path('M50 20 v64', None, sw, stroke=light(c, .5))]
    if kind == 'heart':
        return [path('M50 88 c-60 -40 -44 -84 0 -58 c44 -26 60 18 0 58 z', c, sw),
                ellipse(32, 36, 7, 5, light(c, .5), 0)]
    if kind == 'boot':
        return [path('M30 10 h28 v50 l26 10 q8 4 8 16 v6 h-64 z', c, sw),
                path('M10 30 h16 M6 44 h20 M12 58 h14', None, sw, stroke=light(c, .2))]
    if kind == 'star':
        return [poly(figure.star(50, 54, 46, 20), c, sw)]
    if kind == 'coin':
        return [circle(50, 50, 42, c, sw), circle(50, 50, 30, None, sw * .6, stroke=dark(c, .3)),
                text(50, 64, '$', 40, dark(c, .35), 'DejaVu Sans')]
    return [circle(50, 50, 40, c, sw)]


def f_stat(p):
    kind, c = STAT.get(p.base.replace('stat_', ''), ('star', GOLD))
    return icon_doc(p, lambda sw: symbol(kind, c, sw))


# The goods of the smithy (what is sold) and the shop's pests and supplies.
GOODS = [('handle', (190, 140, 80), (130, 90, 50)), ('ingot', (180, 186, 196), (120, 126, 140)),
         ('hide', (170, 120, 80), (130, 90, 60)), ('fabric', (210, 200, 170), (160, 150, 120)),
         ('bottle', (220, 200, 110), (110, 140, 170)), ('shield', (230, 222, 196), (170, 160, 130)),
         ('gem', (150, 215, 245), (90, 150, 210)), ('necklace', (240, 200, 70), (120, 80, 200)),
         ('hat', (150, 110, 190), (240, 200, 90)), ('crown', (240, 200, 70), (110, 200, 120))]
SUPPLY = {'wood': ('log', (160, 110, 60), (220, 180, 120)), 'iron': ('ingot', (180, 186, 196), (120, 126, 140)),
          'leather': ('hide', (170, 120, 80), (130, 90, 60))}


def pest(n, sw):
    if n == 1:  # thief
        return [circle(50, 40, 22, (60, 60, 70), sw), rect(28, 34, 44, 10, (30, 30, 30), sw, 4),
                circle(40, 39, 3, WHITE, 0), circle(60, 39, 3, WHITE, 0), path('M24 92 q0 -30 26 -30 q26 0 26 30 z',
                                                                               (60, 60, 70), sw)]
    if n == 2:  # flies
        out = []
        for x, y in ((30, 36), (66, 30), (50, 68)):
            out += [ellipse(x - 8, y - 8, 9, 6, (220, 230, 240), sw * .6, opacity=.9),
                    ellipse(x + 8, y - 8, 9, 6, (220, 230, 240), sw * .6, opacity=.9), circle(x, y, 8, (50, 50, 60), sw)]
        return out
    return [path('M16 74 q4 -34 40 -34 q30 0 32 34 z', (150, 140, 140), sw), circle(30, 46, 10, (230, 170, 170), sw),
            circle(74, 56, 3, INK, 0), path('M16 74 q-14 0 -10 -16', None, sw, stroke=(200, 150, 150))]


def f_simul_icon(p):
    key = p.base.replace('icon_', '')
    if key.startswith('sell') and p.n:
        kind, a, b = GOODS[(p.n - 1) % len(GOODS)]
        return icon_doc(p, lambda sw: thing(kind, a, b, sw))
    if key.startswith('debuff'):
        return icon_doc(p, lambda sw: [circle(50, 50, 46, (250, 230, 200), sw)] + pest(p.n, sw))
    if key == 'guest':
        return icon_doc(p, lambda sw: [circle(50, 34, 18, SKIN, sw), path('M20 92 q0 -36 30 -36 q30 0 30 36 z',
                                                                         (90, 120, 170), sw),
                                       path('M32 30 q2 -22 18 -22 q16 0 18 22 q-18 -10 -36 0 z', (120, 80, 50), sw)])
    kind, a, b = SUPPLY.get(key if key in SUPPLY else p.base, ('ore', (130, 120, 115), (200, 150, 110)))
    return icon_doc(p, lambda sw: thing(kind, a, b, sw))


FAMILIES = [
    (r'^item/', f_item),
    (r'item_line\d+\.png$|monster_line\d+\.png$', f_frame),
    (r'^info/tier\d+', f_tier),
    (r'^info/monster_lock', f_lock),
    (r'^gear/stat_', f_stat),
    (r'^(simul|forge)/icon_(?!sell_number)', f_simul_icon),
    (r'^forge/(wood|iron|leather)\.png$', f_simul_icon),
]
