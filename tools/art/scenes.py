"""Full-screen backgrounds: the title, the knight's room, the smithy, the hunting map and its ten
grounds, the arenas, the crafting tables and boards, and the diary's event pictures."""
import math

import figure
from svg import (GOLD, INK, WHITE, Rng, circle, dark, document, ellipse, group, hx, light, line, linear,
                 mix, path, poly, rect)

LW = 3


def sky(w, h, top, bottom, gid='sky'):
    return linear(gid, [(0, top), (1, bottom)]), rect(0, 0, w, h, 'url(#%s)' % gid)


def f_black(p):
    """Dimmers: plain black, at the manifest's shade when it gives one."""
    opacity = None if p.shade is None else p.shade / 255.0
    return document(p.w, p.h, [rect(0, 0, p.w, p.h, (0, 0, 0), opacity=opacity)])


def castle(x, y, s, c):
    o = [rect(x, y - 160 * s, 200 * s, 160 * s, c, LW)]
    for i in range(5):
        o.append(rect(x + i * 44 * s, y - 180 * s, 24 * s, 22 * s, c, LW))
    for tx in (x - 30 * s, x + 190 * s):
        o += [rect(tx, y - 260 * s, 40 * s, 260 * s, c, LW), poly([(tx - 8 * s, y - 258 * s), (tx + 20 * s, y - 320 * s),
                                                                   (tx + 48 * s, y - 258 * s)], (150, 60, 70), LW)]
    o.append(path('M%s %s v-%s a%s %s 0 0 1 %s 0 v%s z' % (x + 80 * s, y, 50 * s, 20 * s, 20 * s, 40 * s, 50 * s),
                  dark(c, .5), LW))
    for wx in (x + 30 * s, x + 150 * s):
        o.append(rect(wx, y - 120 * s, 16 * s, 26 * s, (250, 220, 130), 2, 6 * s))
    return ''.join(o)


def f_title(p):
    d, s = sky(p.w, p.h, (60, 70, 140), (240, 170, 120))
    r = Rng(p.path)
    o = [s]
    for i in range(40):
        o.append(circle(r.range(0, p.w), r.range(0, p.h * .35), r.range(1, 2.5), WHITE, 0, opacity=r.range(.4, .9)))
    o.append(circle(480, 300, 60, (255, 240, 200), 0, opacity=.9))
    o.append(path('M0 760 q160 -120 320 -40 q160 -100 320 10 V1136 H0 z', (110, 110, 160), LW))
    o.append(castle(200, 760, 1.0, (150, 140, 170)))
    o.append(path('M0 880 q200 -80 360 -10 q140 -50 280 0 V1136 H0 z', (90, 140, 90), LW))
    # the smithy at the foot of the hill, its chimney smoking
    o.append(rect(60, 820, 180, 120, (170, 120, 80), LW) + poly([(40, 830), (150, 740), (260, 830)], (160, 70, 60), LW))
    o.append(rect(190, 740, 30, 70, (130, 120, 120), LW))
    o += [circle(205 + i * 14, 720 - i * 34, 14 + i * 5, (230, 230, 235), 0, opacity=.6 - i * .1) for i in range(4)]
    o.append(rect(90, 860, 40, 80, (100, 70, 50), LW, 4) + rect(160, 850, 50, 40, (250, 210, 120), LW, 4))
    o.append(path('M0 1000 q320 -60 640 0 V1136 H0 z', (70, 110, 70), LW))
    return document(p.w, p.h, o, d)


def f_room(p):
    d1, s = sky(p.w, p.h, (226, 206, 170), (196, 160, 120))
    o = [s]
    # plank wall and floor
    for x in range(0, p.w, 80):
        o.append(line(x, 0, x, 760, (170, 130, 90), 2))
    o.append(rect(0, 760, p.w, p.h - 760, (150, 100, 60), LW))
    for y in range(800, p.h, 60):
        o.append(line(0, y, p.w, y, (120, 80, 50), 2))
    o.append(rect(0, 740, p.w, 24, (120, 80, 50), LW))
    # window with a sky, a bed, a shelf and a rug
    o.append(rect(360, 180, 220, 220, (150, 200, 240), LW, 8) + rect(365, 290, 210, 8, (120, 80, 50), 0) +
             rect(466, 185, 8, 210, (120, 80, 50), 0) + circle(420, 240, 22, WHITE, 0, opacity=.7))
    o.append(rect(350, 400, 240, 16, (120, 80, 50), LW, 4))
    o.append(path('M340 180 q-20 110 0 230 h30 q-10 -120 0 -230 z', (200, 80, 80), LW))
    o.append(rect(40, 300, 180, 14, (120, 80, 50), LW, 3))
    o += [rect(50 + i * 30, 250, 24, 50, c, LW, 3) for i, c in enumerate([(90, 110, 160), (170, 80, 70), (90, 140, 90),
                                                                        (200, 170, 80)])]
    o.append(rect(380, 640, 240, 140, (230, 220, 200), LW, 10) + rect(380, 620, 60, 100, (160, 110, 70), LW, 6) +
             rect(440, 660, 180, 60, (110, 140, 200), LW, 8))
    o.append(ellipse(240, 980, 220, 60, (170, 70, 70), LW) + ellipse(240, 980, 160, 40, None, 2, stroke=GOLD))
    o.append(rect(40, 560, 120, 200, (130, 90, 60), LW, 6) + rect(54, 580, 92, 70, dark((130, 90, 60), .2), 2, 4) +
             rect(54, 670, 92, 70, dark((130, 90, 60), .2), 2, 4))
    return document(p.w, p.h, o, d1)


def anvil(x, y, s=1.0):
    return (path('M%s %s h%s q%s 0 %s %s h-%s l-%s %s h-%s z' % (
        x, y, 150 * s, 40 * s, 60 * s, 30 * s, 70 * s, 20 * s, 30 * s, 140 * s), (90, 95, 110), LW) +
        rect(x + 40 * s, y + 30 * s, 70 * s, 50 * s, (80, 85, 100), LW) +
        rect(x + 20 * s, y + 80 * s, 110 * s, 24 * s, (70, 75, 90), LW, 4) +
        rect(x + 6 * s, y + 4 * s, 100 * s, 6 * s, (150, 155, 170), 0))


def f_smithy(p):
    d1, s = sky(p.w, p.h, (110, 80, 70), (70, 50, 45))
    o = [s]
    for row in range(0, 760, 60):
        for col in range(-1, 8):
            o.append(rect(col * 100 + (row // 60 % 2) * 50, row, 98, 58, (120, 90, 80), 1.5, 6, stroke=(80, 60, 55)))
    # forge with its fire: a sooty hood, and flames that keep below the middle of the screen, where
    # the opening's white narration stands (y 539 to 596)
    o.append(path('M360 760 v-360 q0 -40 40 -40 h160 q40 0 40 40 v360 z', (72, 62, 64), LW))
    o.append(path('M400 760 v-200 q80 -80 160 0 v200 z', (40, 20, 20), LW))
    flames = [path('M410 760 q0 -100 40 -130 q0 60 30 60 q-10 -60 30 -100 q20 80 40 70 q20 20 10 100 z', (250, 140, 40), 0),
              path('M440 760 q0 -60 30 -80 q10 40 30 40 q10 -30 20 -40 q10 40 0 80 z', (255, 220, 90), 0)]
    o.append(group(flames, 'translate(0 36) scale(1 .96)'))
    o.append(rect(440, 160, 80, 200, (84, 74, 76), LW))
    # weapon rack on the left wall
    o.append(rect(40, 220, 260, 16, (120, 80, 50), LW, 4) + rect(40, 420, 260, 16, (120, 80, 50), LW, 4))
    for i, n in enumerate((7, 13, 17, 19)):
        o.append(group(figure.sword(n), 'translate(%d 170) scale(.9)' % (50 + i * 60)))
    # counter in front, anvil on it
    o.append(rect(0, 760, p.w, p.h - 760, (110, 80, 60), LW))
    o.append(rect(0, 740, p.w, 40, (160, 110, 70), LW))
    o.append(anvil(90, 640, 1.0))
    o.append(rect(250, 700, 16, 50, (120, 80, 50), LW, 3) + rect(228, 684, 60, 26, (120, 126, 140), LW, 4))
    o.append(rect(540, 660, 70, 80, (120, 90, 60), LW, 6) + ellipse(575, 660, 35, 8, (80, 140, 200), LW))
    for y in range(820, p.h, 70):
        o.append(line(0, y, p.w, y, (90, 65, 50), 2))
    return document(p.w, p.h, o, d1)


# --- the hunting map ----------------------------------------------------------------------------

GROUNDS = [  # (land colour, feature)
    ((140, 190, 100), 'camp'), ((90, 160, 80), 'forest'), ((130, 110, 100), 'cave'), ((170, 200, 130), 'wind'),
    ((180, 170, 130), 'monastery'), ((170, 150, 120), 'ruins'), ((80, 70, 80), 'cave'), ((110, 90, 110), 'monastery'),
    ((220, 235, 245), 'snow'), ((150, 70, 60), 'volcano'),
]


def island(w, h, seed, fill, sw):
    r = Rng(seed)
    pts = []
    for i in range(14):
        a = 2 * math.pi * i / 14
        k = r.range(0.82, 0.98)
        pts.append((w / 2 + math.cos(a) * (w / 2 - 6) * k, h / 2 + math.sin(a) * (h / 2 - 6) * k))
    d = 'M%s %s ' % pts[0] + ' '.join('Q%s %s %s %s' % (
        (pts[i][0] + pts[(i + 1) % 14][0]) / 2 + 0, (pts[i][1] + pts[(i + 1) % 14][1]) / 2,
        pts[(i + 1) % 14][0], pts[(i + 1) % 14][1]) for i in range(14)) + ' z'
    return path(d, fill, sw)


# The outermost points of each landmark, in its own units about the picture's centre (y down).
FEATURE_POINTS = {
    'camp': [(-86, 30), (90, 30), (-50, -30), (30, -30)],
    'forest': [(-76, -10), (76, 0), (0, -56), (-20, 64), (30, 74)],
    'cave': [(-70, 40), (70, 40), (0, -30)],
    'wind': [(-80, -30), (-80, 30), (90, -30), (54, 50)],
    'monastery': [(-60, -18), (60, -18), (-50, 50), (50, 50), (-12, -110), (12, -110)],
    'ruins': [(-72, 40), (72, 40), (-72, -30), (32, -50), (72, -10)],
    'snow': [(-100, 50), (120, 50), (-50, -30), (20, -60), (70, -10)],
    'volcano': [(-90, 60), (90, 60), (-24, -60), (24, -60), (32, -144), (56, -120)],
}


def feature_frame(kind, w, h):
    """Centre and scale of a landmark so that the whole of it stands inside its ground's island (the
    island's edge comes in to 82 % of the picture's half sizes, less the outline)."""
    pts = FEATURE_POINTS[kind]
    mx = (min(x for x, _ in pts) + max(x for x, _ in pts)) / 2.0
    my = (min(y for _, y in pts) + max(y for _, y in pts)) / 2.0
    a, b = (w / 2 - 6) * .78, (h / 2 - 6) * .78
    s = min(w, h) / 200.0
    for x, y in pts:
        s = min(s, 1 / math.hypot((x - mx) / a, (y - my) / b))
    return w / 2 - mx * s, h / 2 - my * s, s


def feature(kind, w, h, c):
    cx, cy, s = feature_frame(kind, w, h)
    o = []
    if kind == 'camp':
        for dx in (-50, 30):
            o.append(poly([(cx + dx * s - 36 * s, cy + 30 * s), (cx + dx * s, cy - 30 * s), (cx + dx * s + 36 * s, cy + 30 * s)],
                          (220, 200, 150), LW))
        o.append(circle(cx + 80 * s, cy + 30 * s, 10 * s, (250, 150, 50), 2))
    elif kind == 'forest':
        for i, (dx, dy) in enumerate(((-50, -10), (0, -30), (50, 0), (-20, 30), (30, 40))):
            o.append(rect(cx + dx * s - 5 * s, cy + dy * s + 10 * s, 10 * s, 24 * s, (120, 80, 50), 2))
            o.append(circle(cx + dx * s, cy + dy * s, 26 * s, dark(c, .2 + .05 * i), LW))
    elif kind == 'cave':
        o.append(path('M%s %s q%s -%s %s 0 z' % (cx - 70 * s, cy + 40 * s, 70 * s, 140 * s, 140 * s), dark(c, .2), LW))
        o.append(path('M%s %s q%s -%s %s 0 z' % (cx - 30 * s, cy + 40 * s, 30 * s, 70 * s, 60 * s), (30, 20, 30), LW))
    elif kind == 'wind':
        for i in range(3):
            o.append(path('M%s %s q40 -30 80 0 q20 14 36 -4' % (cx - 80 * s, cy - 30 * s + i * 30 * s), None, 4,
                          stroke=WHITE))
        o.append(rect(cx + 40 * s, cy - 10 * s, 14 * s, 60 * s, (200, 190, 170), LW) +
                 poly([(cx + 47 * s, cy - 10 * s), (cx + 90 * s, cy - 30 * s), (cx + 47 * s, cy + 10 * s)], (200, 80, 70), 2))
    elif kind == 'monastery':
        o.append(rect(cx - 50 * s, cy - 20 * s, 100 * s, 70 * s, light(c, .3), LW))
        o.append(poly([(cx - 60 * s, cy - 18 * s), (cx, cy - 60 * s), (cx + 60 * s, cy - 18 * s)], dark(c, .3), LW))
        o.append(rect(cx - 12 * s, cy - 110 * s, 24 * s, 60 * s, light(c, .3), LW) +
                 rect(cx - 8 * s, cy + 20 * s, 16 * s, 30 * s, (60, 40, 40), 2))
    elif kind == 'ruins':
        for dx, hh in ((-60, 70), (-20, 40), (20, 90), (60, 50)):
            o.append(rect(cx + dx * s - 12 * s, cy + 40 * s - hh * s, 24 * s, hh * s, (200, 190, 170), LW))
    elif kind == 'snow':
        for dx, hh in ((-50, 80), (20, 110), (70, 60)):
            o.append(poly([(cx + dx * s - 50 * s, cy + 50 * s), (cx + dx * s, cy + 50 * s - hh * s),
                           (cx + dx * s + 50 * s, cy + 50 * s)], (170, 190, 210), LW))
            o.append(poly([(cx + dx * s - 16 * s, cy + 50 * s - hh * s * .68), (cx + dx * s, cy + 50 * s - hh * s),
                           (cx + dx * s + 16 * s, cy + 50 * s - hh * s * .68)], WHITE, 2))
    elif kind == 'volcano':
        o.append(poly([(cx - 90 * s, cy + 60 * s), (cx - 24 * s, cy - 60 * s), (cx + 24 * s, cy - 60 * s),
                       (cx + 90 * s, cy + 60 * s)], (90, 60, 60), LW))
        o.append(path('M%s %s q10 40 -6 80 l14 0 q10 -40 16 -80 z' % (cx - 20 * s, cy - 60 * s), (250, 120, 40), 2))
        o += [circle(cx + i * 16 * s, cy - 80 * s - i * 20 * s, (12 + 6 * i) * s, (120, 110, 110), 0, opacity=.6)
              for i in range(3)]
    return ''.join(o)


# Where the game stands each ground's picture on the 640-wide map (its centre, y up from the bottom),
# and the box its name label takes there in the widest and tallest of the game's languages
# (x0, y0, x1, y1, y up). The map and every ground picture lay a plate under each name, so that the
# grey name with its black outline reads on any ground, open, next or locked.
GROUND_AT = [(66, 164), (353, 166), (593, 164), (236, 393), (584, 334), (65, 554), (558, 621), (296, 723),
             (98, 894), (553, 915)]
NAME_BOXES = [(54, 160, 349, 206), (178, 239, 409, 285), (352, 200, 594, 246), (223, 388, 417, 434),
              (450, 352, 588, 398), (51, 527, 249, 573), (439, 520, 591, 566), (204, 633, 418, 679),
              (81, 839, 263, 885), (357, 848, 590, 894)]
NAME_PLATE = (240, 226, 190)


def plate_boxes(left, top):
    """The name plates (x, y, w, h) in a picture whose top left corner stands at (left, top) on the map."""
    return [(x0 - 8 - left, top - y1 - 1, x1 - x0 + 16, y1 - y0 + 2) for x0, y0, x1, y1 in NAME_BOXES]


def name_plates(left, top, fill=True):
    return [rect(x, y, w, h, NAME_PLATE if fill else (0, 0, 0), 2 if fill else 0, 12)
            for x, y, w, h in plate_boxes(left, top)]


def padlock_centre(p, left, top):
    """The middle of the picture, or the nearest point above or below it where the padlock stays clear
    of the names' plates."""
    boxes = plate_boxes(left, top)
    for dy in (0, -40, 40, -80, 80, -120, 120):
        cx, cy = p.w / 2, p.h / 2 + dy
        if not any(x - 24 < cx < x + w + 24 and y - 30 < cy < y + h + 30 for x, y, w, h in boxes):
            return cx, cy
    return p.w / 2, p.h / 2


def f_ground(p):
    c, kind = GROUNDS[(p.n - 1) % 10]
    state = 'on' if 'mapon' in p.base else 'off' if 'mapoff' in p.base else 'normal'
    fill = light(c, .25) if state == 'on' else c
    cx, cy = GROUND_AT[(p.n - 1) % 10]
    if state == 'on' and p.n == 2:
        cx -= 1  # the game draws the lit second ground one unit further left
    left, top = cx - p.w / 2, cy + p.h / 2
    o = []
    if state == 'on':
        o.append(island(p.w, p.h, p.path.replace('mapon', 'map'), (255, 236, 140), 10))
    o.append(island(p.w, p.h, p.path.replace('mapon', 'map').replace('mapoff', 'map'), fill, LW))
    o.append(feature(kind, p.w, p.h, fill))
    o += name_plates(left, top)
    defs = ''
    if state == 'off':
        # the dark veil of a ground not open yet leaves the names' plates clear, so the names read
        o = [island(p.w, p.h, p.path.replace('mapoff', 'map'), (40, 40, 50), LW, ),
             group(feature(kind, p.w, p.h, (90, 90, 100)), opacity=.35)]
        lx, ly = padlock_centre(p, left, top)
        o.append(group([rect(lx - 18, ly - 6, 36, 30, (200, 200, 210), 2.5, 5),
                        path('M%s %s v-10 a10 10 0 0 1 20 0 v10' % (lx - 10, ly - 6), None, 4,
                             stroke=(200, 200, 210))]))
        defs = '<mask id="names">%s%s</mask>' % (rect(0, 0, p.w, p.h, (255, 255, 255)), ''.join(name_plates(left, top, False)))
        o = [group(o, opacity=.85, extra='mask="url(#names)"')]
    return document(p.w, p.h, o, defs)


def f_map(p):
    d = linear('sea', [(0, (120, 170, 200)), (1, (90, 140, 180))])
    r = Rng(p.path)
    o = [rect(0, 0, p.w, p.h, 'url(#sea)')]
    for i in range(30):
        x, y = r.range(0, p.w), r.range(0, p.h)
        o.append(path('M%s %s q8 -6 16 0 q8 6 16 0' % (x, y), None, 2, stroke=(180, 210, 230), opacity=.7))
    o.append(path('M30 1100 q-20 -300 40 -600 q20 -300 120 -460 q200 -40 360 20 q100 200 70 500 q-20 300 -10 540 '
                  'q-300 40 -580 0 z', (210, 200, 150), 4))
    o.append(path('M60 1080 q-10 -280 40 -580 q30 -280 110 -420 q180 -30 320 20 q80 190 60 480 q-20 300 -10 500 '
                  'q-280 30 -520 0 z', (180, 200, 130), 0, opacity=.6))
    # the road that joins the grounds, drawn dashed
    pts = [(66, 972), (353, 970), (593, 972), (236, 743), (584, 802), (65, 582), (558, 515), (296, 413), (98, 242),
           (553, 221)]
    d_path = 'M' + ' L'.join('%s %s' % q for q in pts)
    o.append(path(d_path, None, 6, stroke=(150, 110, 70), extra='stroke-dasharray="14 12"'))
    o += name_plates(0, p.h)
    o.append(circle(560, 110, 44, (250, 245, 230), 3) + poly([(560, 72), (570, 110), (560, 148), (550, 110)], (200, 60, 60), 2) +
             poly([(522, 110), (560, 100), (598, 110), (560, 120)], (60, 60, 80), 2))
    return document(p.w, p.h, o, d)


def f_arena(p):
    tops = {1: ((120, 170, 230), (230, 220, 190)), 2: ((240, 160, 110), (230, 200, 150)), 3: ((40, 40, 90), (110, 100, 120))}
    top, bottom = tops.get(p.n, tops[1])
    d, s = sky(p.w, p.h, top, bottom)
    o = [s]
    # stands full of spectators
    o.append(rect(0, 280, p.w, 340, (150, 120, 100), LW))
    r = Rng(p.path)
    for row in range(6):
        for col in range(16):
            c = (r.range(80, 240), r.range(80, 200), r.range(80, 200))
            o.append(circle(20 + col * 40 + (row % 2) * 20, 310 + row * 50, 14, c, 2))
    for x in range(0, p.w, 160):
        o.append(rect(x + 60, 200, 40, 120, (200, 190, 170), LW) + poly([(x + 100, 210), (x + 150, 230), (x + 100, 250)],
                                                                        (200, 60, 70), 2))
    o.append(rect(0, 610, p.w, 30, (120, 90, 70), LW))
    o.append(rect(0, 640, p.w, p.h - 640, (210, 180, 130), LW))
    o.append(ellipse(p.w / 2, 880, 300, 120, None, 4, stroke=(190, 160, 110)))
    if p.path.endswith('fight2_bg.png'):  # the result panel's arena
        o += result_panels(p.w, p.h)
    return document(p.w, p.h, o, d)


def result_panels(w, h):
    """The result panel's arena carries the plates its texts need (the game writes them centred on
    the screen's middle, at these heights from the foot): her name in black at 370, the round she
    reached in green at 312, "Reward" in black at 235, then the gold prize (yellow) at 159 and the
    XP (grey blue) at 116, both right-aligned. Black and the mid-tone green read on parchment and
    on black; the yellow and the grey blue only on black."""
    cx = w / 2
    paper, black = (246, 236, 212), (0, 0, 0)
    o = [rect(cx - 210, h - 400, 420, 190, paper, LW, 14),
         rect(cx - 190, h - 336, 380, 48, black, 0, 10),
         rect(cx - 210, h - 196, 420, 100, black, LW, 14),
         line(cx - 190, h - 190, cx + 190, h - 190, GOLD, 2)]
    return o


def f_workshop(p):
    """The crafting tables behind the mini-game boards: cloth, leather or iron work."""
    tone = {'fabric': (190, 160, 190), 'leather': (170, 120, 80), 'iron': (110, 110, 125)}[p.base.split('_')[0]]
    d, s = sky(p.w, p.h, light(tone, .2), dark(tone, .4))
    o = [s]
    for y in range(0, p.h, 90):
        o.append(line(0, y, p.w, y, dark(tone, .2), 3))
    # the work bench the board lies on, and the tools of the trade on its left
    o.append(rect(-4, 1010, p.w + 8, 40, dark(tone, .45), LW))
    if p.base.startswith('iron'):
        o.append(anvil(20, 880, 0.9))
        o.append(rect(40, 700, 16, 120, (120, 80, 50), LW, 4) + rect(14, 680, 70, 34, (120, 126, 140), LW, 5))
        o.append(path('M30 600 q20 -40 40 0 q10 -30 30 0 q-30 40 -70 0 z', (250, 150, 50), 0, opacity=.8))
    elif p.base.startswith('fabric'):
        o += [rect(20 + i * 44, 930, 34, 70, c, LW, 4) + rect(14 + i * 44, 922, 46, 10, (160, 110, 70), LW, 2) +
              rect(14 + i * 44, 1000, 46, 10, (160, 110, 70), LW, 2)
              for i, c in enumerate([(220, 80, 90), (90, 140, 200), (230, 200, 90)])]
        o.append(path('M30 860 L190 760', None, 4, stroke=(200, 205, 215)) + circle(186, 762, 5, None, 2.5))
        o.append(rect(20, 560, 160, 140, (240, 230, 240), LW, 8) + path('M20 600 h160 M20 640 h160', None, 2,
                                                                        stroke=(200, 150, 190)))
    else:
        o.append(path('M20 860 q40 -20 80 0 q30 -10 60 10 v100 q-70 10 -140 0 z', (150, 100, 60), LW))
        o.append(path('M40 760 L140 700 M40 700 L140 760', None, 6, stroke=(190, 195, 210)) +
                 circle(40, 700, 12, None, 5, stroke=(200, 60, 60)) + circle(40, 760, 12, None, 5, stroke=(200, 60, 60)))
    return document(p.w, p.h, o, d)


def f_board(p):
    kind = p.base.split('_')[0]
    if kind == 'minigame':
        return document(p.w, p.h, [rect(2, 2, p.w - 4, p.h - 4, (120, 80, 50), 4, 18),
                                   rect(12, 12, p.w - 24, p.h - 24, (90, 60, 40), 3, 12)])
    base = {'fabric': (230, 210, 230), 'leather': (190, 140, 90), 'iron': (150, 155, 170)}[kind]
    o = [rect(2, 2, p.w - 4, p.h - 4, base, 4, 10)]
    if kind == 'fabric':
        for x in range(20, p.w, 24):
            o.append(line(x, 8, x, p.h - 8, dark(base, .08), 2))
        o.append(path('M%d 10 V%d' % (p.w / 2, p.h - 10), None, 3, stroke=(200, 80, 110), extra='stroke-dasharray="10 8"'))
    elif kind == 'leather':
        o.append(path('M30 40 q%d -30 %d 0 q20 %d 0 %d q-%d 30 -%d 0 q-20 -%d 0 -%d z' % (
            p.w / 2 - 30, p.w - 60, p.h / 2 - 40, p.h - 80, p.w / 2 - 30, p.w - 60, p.h / 2 - 40, p.h - 80),
            light(base, .15), 3))
    else:
        o += [rect(8, y, p.w - 16, 4, dark(base, .15), 0) for y in range(40, p.h, 80)]
        o += [circle(x, y, 4, dark(base, .3), 0) for y in (20, p.h - 20) for x in (20, p.w - 20)]
    return document(p.w, p.h, o)


# Sky and ground of each hunting ground, in the map's order (village campsite .. dragon lair).
DIARY_SKIES = [((150, 200, 240), (120, 180, 100)), ((150, 200, 230), (90, 150, 80)), ((70, 60, 70), (100, 85, 80)),
               ((190, 220, 240), (160, 190, 120)), ((230, 200, 160), (170, 160, 120)), ((200, 190, 170), (160, 140, 110)),
               ((40, 35, 45), (70, 60, 70)), ((90, 70, 100), (100, 85, 100)), ((200, 220, 240), (235, 242, 250)),
               ((120, 50, 40), (120, 70, 55))]


def f_diary_pic(p):
    """The diary's picture of a hunting ground: the place the day's fight or happening took place. The
    diary stands the knight and the monster on its lower edge, so the scene keeps its middle free."""
    top, ground = DIARY_SKIES[(p.n - 1) % 10]
    c, kind = GROUNDS[(p.n - 1) % 10]
    d, s = sky(p.w, p.h, top, light(top, .3))
    g = p.h * .55
    o = [s]
    # the ground's landmark on the horizon, once on each side of the middle
    for x, k in ((p.w * .18, .8), (p.w * .84, .6)):
        fw, fh = 260 * k, 200 * k
        o.append(group(feature(kind, fw, fh, c), 'translate(%s %s)' % (x - fw / 2, g - fh * .72)))
    o.append(rect(0, g, p.w, p.h - g, ground, LW))
    o.append(rect(3, 3, p.w - 6, p.h - 6, None, 6, 6, stroke=(120, 90, 60)))
    return document(p.w, p.h, o, d)


def f_diary_cover(p):
    """The frame laid over the diary's picture: the window in its middle shows the scene."""
    edge, inner = (120, 90, 60), 14
    frame = 'M0 0 H%s V%s H0 z M%s %s V%s H%s V%s z' % (p.w, p.h, inner, inner, p.h - inner, p.w - inner, inner)
    return document(p.w, p.h, [path(frame, edge, LW, extra='fill-rule="evenodd"'),
                               rect(inner / 2, inner / 2, p.w - inner, p.h - inner, None, 2, 4, stroke=light(edge, .3))])


def f_diary_top(p):
    """The diary's cover, laid over its first page until the first tap: a leather-bound book with
    corner guards, a clasp and an emblem, so it reads as a closed book, never as an empty page."""
    w, h = p.w, p.h
    leather, guard = (112, 52, 40), (214, 176, 84)
    o = [rect(6, 6, w - 12, h - 12, dark(leather, .3), LW, 26),
         rect(22, 22, w - 44, h - 44, leather, LW * .6, 18),
         rect(40, 40, w - 80, h - 80, None, 3, 12, stroke=light(leather, .25)),
         rect(22, 22, 30, h - 44, dark(leather, .2), 0, 10)]  # the spine's shadow
    for x, y, sx, sy in ((22, 22, 1, 1), (w - 22, 22, -1, 1), (22, h - 22, 1, -1), (w - 22, h - 22, -1, -1)):
        o.append(poly([(x, y), (x + 80 * sx, y), (x, y + 80 * sy)], guard, LW))
    # the clasp on the right edge, the ribbon at the foot
    o += [rect(w - 70, h / 2 - 40, 64, 80, guard, LW, 10), circle(w - 38, h / 2, 12, dark(guard, .3), LW),
          poly([(w / 2 - 20, h - 22), (w / 2 + 20, h - 22), (w / 2 + 20, h + 0), (w / 2, h - 10), (w / 2 - 20, h)],
               (200, 60, 60), LW)]
    # the emblem: a sword over a round shield, in a gold ring
    cx, cy = w / 2, h * .42
    o += [circle(cx, cy, 130, None, 8, stroke=guard), circle(cx, cy, 96, light(leather, .15), LW),
          path('M%s %s q70 30 86 0 q6 110 -86 160 q-92 -50 -86 -160 q16 30 86 0 z' % (cx, cy - 80),
               (150, 160, 180), LW),
          rect(cx - 7, cy - 120, 14, 190, (230, 232, 238), LW, 3), rect(cx - 40, cy + 60, 80, 14, guard, LW, 4),
          rect(cx - 8, cy + 74, 16, 40, (120, 80, 50), LW, 3)]
    return document(w, h, o)


FAMILIES = [
    (r'^main/(img_black|talk/talk_bg_black)', f_black),
    (r'^diary/diary_top', f_diary_top),
    (r'^main/title_bg', f_title),
    (r'^main/main_roombg', f_room),
    (r'^simul/main_shopbg', f_smithy),
    (r'^hunting/map/map_bg', f_map),
    (r'^hunting/map/button_map(on|off)?\d+', f_ground),
    (r'^tournament/fight/fight\d_bg', f_arena),
    (r'^blacksmith/minigame/\w+_bg_pic', f_workshop),
    (r'^blacksmith/minigame/(fabric|leather|iron|minigame)_bg\.png', f_board),
    (r'^diary/diary_pic\d+', f_diary_pic),
    (r'^diary/diary_cover', f_diary_cover),
]
