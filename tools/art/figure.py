"""The layered figures (the knight, the rivals) and the other people of the game.

Every part of a figure is drawn in the body's own frame (220 x 400, foot at the bottom centre)
and shifted into its picture by the offset at which the game stands it on the body: so the parts
line up whatever combination is worn. Each part names, in its own pixels, the body point it must
cover (data-anchor): the grip for swords and gauntlets, the chest for armour, the crown for hair
and helmets, the nape for back hair.
"""
from svg import (GOLD, INK, SKIN, STEEL, WHITE, circle, dark, document, ellipse, group, hx, light,
                 line, mix, path, poly, rect)

BODY_W, BODY_H = 220, 400
# Where each part's picture stands, from the body's foot: (right, up) in pixels.
OFFSETS = {
    'backhair': (6, 264), 'hair': (-13, 313), 'sword': (-93, 0), 'armor': (11, 0), 'hand': (-108, 165),
}
# The body points the parts cover, in body pixels (y down from the body's top).
ANCHORS = {'crown': (100, 14), 'nape': (100, 112), 'hand': (17, 215), 'chest': (100, 175)}
HEAD = (100, 58, 48)
LW = 3.0

# Materials of the 23 pieces of each kind, in item order: (main, trim).
WOOD = ((168, 118, 70), (120, 80, 45))
LEATHER = ((160, 105, 62), (110, 70, 40))
BONE = ((236, 226, 196), (190, 176, 140))
SKULL = ((214, 208, 190), (120, 60, 60))
IRON = ((170, 178, 190), (110, 100, 90))
STEELC = ((200, 208, 222), (200, 160, 60))
FROST = ((170, 215, 240), (90, 140, 200))
DRAGON = ((190, 60, 50), (90, 30, 30))
BDRAGON = ((70, 60, 80), (190, 50, 60))
SLIME = ((110, 200, 120), (60, 140, 80))
SUCCUBUS = ((150, 80, 170), (230, 120, 170))
CERBERUS = ((220, 90, 40), (70, 40, 40))
SHARK = ((110, 140, 170), (230, 235, 240))
RED = ((200, 70, 60), (230, 190, 70))

SWORDS = [  # (shape, blade, hilt)
    ('straight', WOOD, WOOD), ('straight', (light(WOOD[0], .1), WOOD[1]), WOOD), ('straight', LEATHER, LEATHER),
    ('straight', LEATHER, RED), ('straight', BONE, BONE), ('straight', SKULL, SKULL),
    ('curved', IRON, LEATHER), ('curved', STEELC, RED), ('saw', BONE, BONE), ('saw', SKULL, BDRAGON),
    ('saw', IRON, LEATHER), ('saw', STEELC, LEATHER), ('leaf', IRON, WOOD), ('leaf', STEELC, SUCCUBUS),
    ('thin', STEELC, RED), ('thin', ((200, 90, 90), (120, 30, 30)), BDRAGON), ('long', IRON, LEATHER),
    ('long', FROST, FROST), ('huge', STEELC, DRAGON), ('huge', BDRAGON, BDRAGON), ('slime', SLIME, SLIME),
    ('scythe', SUCCUBUS, BDRAGON), ('flame', CERBERUS, CERBERUS),
]
ARMOURS = [  # (shape, material)
    ('plank', WOOD), ('plank', (light(WOOD[0], .1), WOOD[1])), ('shirt', LEATHER), ('shirt', (dark(LEATHER[0], .1), LEATHER[1])),
    ('bone', BONE), ('bone', SKULL), ('plate', LEATHER), ('plate', (dark(LEATHER[0], .15), LEATHER[1])), ('bone', BONE),
    ('plate', BONE), ('scale', IRON), ('scale', SHARK), ('brig', RED), ('brig', DRAGON), ('plate', IRON),
    ('plate', STEELC), ('full', STEELC), ('full', FROST), ('scale', DRAGON), ('scale', BDRAGON),
    ('plate', SLIME), ('wings', SUCCUBUS), ('full', CERBERUS),
]
HELMETS = [  # (shape, material)
    ('leaf', ((110, 170, 80), (70, 120, 50))), ('leaf', ((90, 150, 70), (60, 100, 40))), ('hat', LEATHER),
    ('hat', (dark(LEATHER[0], .15), LEATHER[1])), ('cap', BONE), ('skull', SKULL), ('morion', IRON),
    ('morion', STEELC), ('cap', BONE), ('horned', BONE), ('cap', IRON), ('fin', SHARK),
    ('corinth', STEELC), ('corinth', ((200, 170, 80), (200, 60, 50))), ('spike', IRON), ('spike', RED),
    ('horned', IRON), ('horned', FROST), ('horned', DRAGON), ('horned', BDRAGON), ('cap', SLIME),
    ('succubus', SUCCUBUS), ('horned', CERBERUS),
]
KNIGHT_HAIR = (178, 92, 52)
KNIGHT_EYES = (70, 120, 170)
RIVALS = [  # (skin, hair, eyes, tunic, long hair)
    ((240, 205, 180), (60, 50, 60), (60, 60, 90), (90, 90, 140), False),
    ((230, 190, 160), (220, 200, 110), (60, 130, 90), (140, 60, 60), True),
    ((200, 150, 110), (40, 30, 30), (90, 60, 40), (70, 120, 90), False),
    ((246, 218, 200), (200, 200, 215), (120, 80, 160), (80, 70, 110), True),
    ((220, 175, 140), (150, 60, 40), (80, 60, 40), (120, 100, 60), False),
    ((244, 214, 196), (70, 90, 160), (60, 90, 160), (60, 60, 70), True),
    ((210, 165, 130), (30, 30, 40), (160, 40, 40), (40, 40, 50), True),
]


def origin(part):
    dx, dy = OFFSETS[part]
    return None, dx, dy


def part_doc(w, h, part, body, anchor_name):
    """A part picture drawn in body coordinates, shifted by where the game stands it."""
    dx, dy = OFFSETS.get(part, (0, 0))
    ox = BODY_W / 2 + dx - w / 2
    oy = BODY_H - dy - h
    ax, ay = ANCHORS[anchor_name]
    return document(w, h, [group(body, 'translate(%s %s)' % (-ox, -oy))], anchor=(ax - ox, ay - oy))


# --- the body ---------------------------------------------------------------------------------

def face(skin, eyes, mood='calm', blush=True):
    cx, cy, r = HEAD
    out = []
    ey = cy + 8
    for ex in (cx - 17, cx + 17):
        if mood in ('sleep', 'closed'):
            out.append(path('M%d %d q8 6 16 0' % (ex - 8, ey), None, LW))
        elif mood == 'happy':
            out.append(path('M%d %d q8 -9 16 0' % (ex - 8, ey + 3), None, LW))
        elif mood == 'hurt':
            out.append(line(ex - 7, ey - 6, ex + 7, ey + 6, INK, LW) + line(ex - 7, ey + 6, ex + 7, ey - 6, INK, LW))
        else:
            out.append(ellipse(ex, ey, 6.5, 9, WHITE, 2))
            out.append(ellipse(ex + 1, ey + 1, 4.5, 6.5, eyes, 0))
            out.append(circle(ex - 1, ey - 3, 2, WHITE, 0))
    if mood in ('angry', 'fierce'):
        out.append(line(cx - 25, cy - 8, cx - 9, cy - 2, INK, LW) + line(cx + 25, cy - 8, cx + 9, cy - 2, INK, LW))
    if blush:
        out.append(ellipse(cx - 26, cy + 22, 7, 4, (240, 150, 150), 0, opacity=0.6))
        out.append(ellipse(cx + 26, cy + 22, 7, 4, (240, 150, 150), 0, opacity=0.6))
    mouths = {'happy': 'M%d %d q8 9 16 0 z', 'sad': 'M%d %d q8 -7 16 0', 'angry': 'M%d %d q8 -5 16 0',
              'hurt': 'M%d %d q8 -8 16 0', 'open': 'M%d %d q8 12 16 0 z', 'fierce': 'M%d %d q8 10 16 0 z'}
    m = mouths.get(mood, 'M%d %d q8 5 16 0')
    filled = m.endswith('z')
    out.append(path(m % (cx - 8, cy + 28), (190, 80, 80) if filled else None, 2.4))
    return ''.join(out)


def body(skin=SKIN, tunic=(120, 130, 170), eyes=KNIGHT_EYES, mood='calm'):
    out = []
    boots = (110, 72, 48)
    # legs and boots
    for x in (78, 104):
        out.append(rect(x, 280, 20, 100, skin, LW, 6))
        out.append(path('M%d 345 h22 v40 h8 q4 0 4 8 v6 h-34 z' % (x - 1), boots, LW))
    # far arm (viewer's right) hangs down
    out.append(path('M136 132 q26 10 26 56 l0 50 q0 10 -9 10 q-9 0 -9 -10 l-2 -48 z', skin, LW))
    out.append(path('M134 130 q26 8 27 46 l-16 3 z', tunic, LW))
    # torso: tunic and shorts
    out.append(path('M62 128 q38 -14 76 0 l6 112 q-44 14 -88 0 z', tunic, LW))
    out.append(path('M70 134 q10 -4 24 -6 l-2 100 q-14 0 -24 -4 z', light(tunic, .25), 0))
    out.append(path('M56 238 q44 14 88 0 l4 48 h-44 l-4 -10 l-4 10 h-44 z', dark(tunic, .3), LW))
    out.append(rect(58, 232, 86, 12, (120, 80, 50), LW, 3))
    out.append(rect(94, 232, 12, 12, GOLD, 2, 2))
    # near arm (viewer's left) bent out to hold the sword at the grip
    out.append(path('M64 132 q-22 8 -32 40 l-14 36 q-4 12 6 15 q9 3 13 -8 l14 -34 q8 -18 22 -26 z', skin, LW))
    out.append(path('M64 130 q-24 8 -32 38 l18 8 q8 -18 22 -26 z', tunic, LW))
    out.append(circle(17, 215, 11, skin, LW))
    # neck and head
    out.append(rect(90, 96, 20, 34, skin, LW, 6))
    cx, cy, r = HEAD
    out.append(ellipse(cx - r + 2, cy + 10, 8, 11, skin, LW))
    out.append(ellipse(cx + r - 2, cy + 10, 8, 11, skin, LW))
    out.append(circle(cx, cy, r, skin, LW))
    out.append(face(skin, eyes, mood))
    return ''.join(out)


# --- hair -------------------------------------------------------------------------------------

def hair_front(colour):
    cx, cy, r = HEAD
    c = colour
    out = [path('M%d %d q0 -66 %d -66 q%d 0 %d 66 q-14 -8 -20 -30 q-10 16 -34 18 q6 -10 4 -22 '
                'q-16 20 -44 24 q-6 6 -10 10 z' % (cx - r - 6, cy + 12, r + 6, r + 6, r + 6), c, LW)]
    out.append(path('M%d %d q10 -40 44 -44 q-30 12 -36 44 z' % (cx - r + 8, cy - 6), light(c, .3), 0))
    # side locks
    out.append(path('M%d %d q-8 30 2 54 l10 -6 q-6 -22 0 -50 z' % (cx - r - 4, cy + 4), c, LW))
    out.append(path('M%d %d q8 30 -2 54 l-10 -6 q6 -22 0 -50 z' % (cx + r + 4, cy + 4), c, LW))
    return ''.join(out)


def hair_back(colour, long=True):
    cx, cy, r = HEAD
    if long:
        d = 'M%d %d q-4 -70 %d -72 q%d 2 %d 72 q10 90 -14 136 q-40 10 -78 0 q-22 -50 -8 -136 z' % (
            cx - r - 4, cy + 10, r + 4, r + 4, r + 4)
    else:
        d = 'M%d %d q-4 -70 %d -72 q%d 2 %d 72 q2 40 -10 62 q-40 8 -76 0 q-12 -22 -10 -62 z' % (
            cx - r - 4, cy + 10, r + 4, r + 4, r + 4)
    # a knot at the back of the head and a tail that falls behind the shoulders
    return path(d, dark(colour, .15), LW) + path('M%d %d q-10 40 6 80' % (cx - 20, cy + 40), None, 2,
                                                   stroke=dark(colour, .45))


# --- swords -----------------------------------------------------------------------------------

def sword(n):
    shape, blade, hilt = SWORDS[n - 1] if n else ('straight', IRON, LEATHER)
    x, gy = 17, 192          # blade centre line and guard
    lengths = {'straight': 130, 'curved': 140, 'saw': 140, 'leaf': 110, 'thin': 160, 'long': 168,
               'huge': 168, 'slime': 130, 'scythe': 150, 'flame': 160}
    L = lengths[shape] + (0 if n == 0 else min(8, n // 3))
    L = min(L, gy - 22)
    top = gy - L
    half = {'thin': 4, 'huge': 15, 'long': 10, 'leaf': 10}.get(shape, 8)
    b, bt = blade
    out = []
    if shape == 'curved':
        out.append(path('M%d %d q-4 -80 22 -%d q-4 60 -10 %d z' % (x - half, gy, L, L), b, LW))
    elif shape == 'saw':
        k = int((L - 12) / 12)
        teeth = ''.join('l6 6 l-6 6 ' for _ in range(k))
        out.append(path('M%d %d V%d L%d %d %s V%d z' % (x - half, gy, top + 12, x + half, top, teeth, gy),
                        b, LW))
    elif shape == 'leaf':
        out.append(path('M%d %d q-6 -%d %d -%d q%d %d %d %d z' % (x - half, gy, L * .6, half, L, half, L * .4,
                                                                 half, L), b, LW))
    elif shape == 'slime':
        out.append(path('M%d %d q-10 -%d %d -%d q%d %d %d %d z' % (x - half, gy, L * .5, half, L, half + 6,
                                                                  L * .5, half, L), b, LW))
        out.append(circle(x - 3, gy - L * .5, 4, light(b, .5), 0) + circle(x + 2, gy - L * .3, 2.5, light(b, .5), 0))
    elif shape == 'scythe':
        out.append(rect(x - 4, top + 10, 8, L - 10, dark(b, .3), LW, 2))
        out.append(path('M%d %d q40 -6 48 30 q-20 -16 -48 -10 z' % (x - 4, top + 12), b, LW))
    elif shape == 'flame':
        out.append(path('M%d %d l-2 -%d l6 8 l2 -%d l%d -%d l%d %d l2 %d l6 -8 l-2 %d z' % (
            x - half, gy, L * .5, L * .3, half, L * .2, half, L * .2, L * .3, L * .5), b, LW))
    else:
        out.append(path('M%d %d v-%d l%d -%d l%d %d v%d z' % (x - half, gy, L - 14, half, 14, half, 14, L - 14), b, LW))
    if shape not in ('scythe', 'slime'):
        out.append(line(x, gy - 6, x, top + 18, light(b, .45), 2.5))
    h, ht = hilt
    gw = {'huge': 34, 'long': 30, 'thin': 22}.get(shape, 26)
    if shape == 'thin':
        out.append(path('M%d %d q%d 14 %d 0' % (x - gw, gy + 2, gw, gw * 2), None, 3, stroke=ht))
    out.append(rect(x - gw, gy - 2, gw * 2, 9, ht if n else (120, 110, 100), LW, 3))
    out.append(rect(x - 5, gy + 7, 10, 42, dark(h, .2), LW, 2))
    out.append(circle(x, gy + 54, 7, ht if n else (120, 110, 100), LW))
    return ''.join(out)


# --- armour -----------------------------------------------------------------------------------

def armour(n):
    shape, mat = ARMOURS[n - 1] if n else ('cloth', ((150, 160, 120), (110, 100, 70)))
    m, t = mat
    out = []
    if shape == 'wings':
        out.append(path('M140 150 q60 -50 76 -20 q-20 20 -10 40 q-20 0 -24 30 q-18 -10 -42 0 z', dark(m, .2), LW))
    # far sleeve / pauldron
    out.append(path('M132 128 q30 4 32 40 l-4 12 l-30 -4 z', m, LW))
    # skirt (faulds)
    if shape in ('plate', 'full', 'brig', 'scale', 'bone', 'wings', 'plank'):
        for i, x in enumerate((60, 82, 104, 126)):
            out.append(rect(x, 246, 20, 44 - (i % 2) * 4, dark(m, .1), LW, 4))
    else:
        out.append(path('M58 240 q42 12 86 0 l6 46 q-50 10 -98 0 z', dark(m, .15), LW))
    # breastplate
    out.append(path('M60 126 q40 -14 80 0 l4 112 q-44 14 -88 0 z', m, LW))
    out.append(path('M70 134 q12 -6 26 -6 l-2 96 q-14 0 -24 -4 z', light(m, .3), 0))
    if shape == 'plank':
        for y in (150, 176, 202):
            out.append(line(62, y, 140, y, dark(m, .35), 2))
    elif shape in ('scale', 'brig'):
        for row in range(5):
            for col in range(5):
                out.append(path('M%d %d q8 10 16 0' % (64 + col * 15 + (row % 2) * 7, 140 + row * 20), None, 2,
                                stroke=dark(m, .35)))
        if shape == 'brig':
            for y in (150, 190, 226):
                for x in (72, 100, 128):
                    out.append(circle(x, y, 2.5, t, 0))
    elif shape == 'bone':
        for y in (150, 172, 194, 216):
            out.append(path('M72 %d q28 8 56 0' % y, None, 5, stroke=t))
    elif shape in ('plate', 'full'):
        out.append(line(100, 130, 100, 236, dark(m, .3), 2))
        out.append(path('M66 200 q34 12 68 0', None, 2, stroke=dark(m, .3)))
    elif shape in ('shirt', 'cloth'):
        out.append(path('M88 128 l12 24 l12 -24', None, 2.5, stroke=dark(m, .4)))
    out.append(rect(58, 232, 86, 12, t, LW, 3))
    # greaves
    if shape in ('plate', 'full', 'scale', 'brig', 'bone'):
        for x in (76, 102):
            out.append(rect(x, 312, 24, 40, m, LW, 6))
            out.append(rect(x + 3, 315, 7, 30, light(m, .3), 0, 3))
    # near pauldron
    if shape not in ('shirt', 'cloth'):
        out.append(path('M40 150 q4 -30 34 -28 q12 6 10 30 q-22 -8 -44 -2 z', m, LW))
        out.append(path('M124 150 q4 -30 34 -28 q12 6 10 30 q-22 -8 -44 -2 z', m, LW))
    if shape == 'full':
        out.append(circle(100, 170, 9, t, LW))
    return ''.join(out)


def hand_armour(n):
    shape, mat = ARMOURS[n - 1] if n else ('cloth', ((150, 160, 120), (110, 100, 70)))
    m, t = mat
    out = []
    # bracer along the forearm, from the elbow to the wrist
    out.append(path('M26 166 l18 8 l-16 36 l-18 -8 z', m if n else (140, 100, 60), LW))
    out.append(line(24, 176, 36, 181, light(m, .4), 2))
    # the fist around the grip
    out.append(path('M3 206 q0 -8 10 -8 h10 q10 0 10 10 v12 q0 10 -10 10 h-10 q-10 0 -10 -10 z',
                    dark(m, .1) if n else SKIN, LW))
    for y in (207, 214, 221):
        out.append(line(6, y, 20, y, dark(m, .4) if n else dark(SKIN, .25), 1.6))
    if shape in ('full', 'plate', 'scale') and n:
        out.append(path('M28 162 q6 -14 22 -8 l-6 16 z', t, LW))
    return ''.join(out)


# --- helmets ----------------------------------------------------------------------------------

def helmet_front(n):
    shape, mat = HELMETS[n - 1]
    m, t = mat
    cx, cy, r = HEAD
    out = [hair_front(KNIGHT_HAIR)]
    dome = 'M%d %d q0 -72 %d -72 q%d 0 %d 72 q-%d -16 -%d -16 q-%d 0 -%d 16 z' % (
        cx - r - 6, cy - 2, r + 6, r + 6, r + 6, r + 6, r + 6, r + 6, r + 6)
    if shape == 'leaf':
        out.append(path('M%d %d q%d -50 %d 0 z' % (cx - r - 6, cy - 12, r + 6, 2 * r + 12), m, LW))
        for i in range(5):
            x = cx - 40 + i * 20
            out.append(path('M%d %d q-10 -22 4 -34 q10 14 -4 34 z' % (x, cy - 30), light(m, .2), LW))
    elif shape == 'hat':
        out.append(ellipse(cx, cy - 10, r + 22, 12, m, LW))
        out.append(path('M%d %d q4 -54 %d -50 q%d -4 %d 50 z' % (cx - 36, cy - 12, 36, 36, 36), m, LW))
        out.append(rect(cx - 36, cy - 26, 72, 10, t, LW, 3))
    elif shape == 'skull':
        out.append(path(dome, m, LW))
        out.append(circle(cx - 18, cy - 34, 8, t, 0) + circle(cx + 18, cy - 34, 8, t, 0))
        out.append(path('M%d %d l5 8 l5 -8 z' % (cx - 5, cy - 24), t, 0))
    else:
        out.append(path(dome, m, LW))
        out.append(path('M%d %d q6 -50 40 -58 q-24 18 -30 56 z' % (cx - r, cy - 8), light(m, .35), 0))
        out.append(rect(cx - r - 8, cy - 12, 2 * r + 16, 12, t, LW, 4))
    if shape == 'morion':
        out.append(path('M%d %d q%d -30 %d 0' % (cx - r - 20, cy - 4, r + 20, 2 * r + 40), m, LW))
        out.append(path('M%d %d q10 -34 0 -50 q-10 16 0 50 z' % (cx, cy - 70), t, LW))
        if n == 8:
            out.append(path('M%d %d q30 -40 60 -20 q-30 0 -56 26 z' % (cx + 4, cy - 80), (220, 60, 60), LW))
    elif shape == 'horned':
        out.append(path('M%d %d q-40 -10 -40 -60 q14 30 44 36 z' % (cx - r + 6, cy - 26), light(t, .3), LW))
        out.append(path('M%d %d q40 -10 40 -60 q-14 30 -44 36 z' % (cx + r - 6, cy - 26), light(t, .3), LW))
    elif shape == 'fin':
        out.append(path('M%d %d q14 -50 44 -70 q-6 40 -10 70 z' % (cx - 10, cy - 64), t, LW))
    elif shape == 'corinth':
        out.append(path('M%d %d q%d -60 %d 0' % (cx - 56, cy - 64, 56, 112), None, 14, stroke=t))
        out.append(path('M%d %d q%d -60 %d 0' % (cx - 56, cy - 64, 56, 112), None, 2))
        out.append(rect(cx - r - 8, cy - 4, 14, 44, m, LW, 5) + rect(cx + r - 6, cy - 4, 14, 44, m, LW, 5))
    elif shape == 'spike':
        out.append(poly([(cx - 8, cy - 68), (cx, cy - 104), (cx + 8, cy - 68)], t, LW))
    elif shape == 'succubus':
        out.append(path('M%d %d q-30 -20 -20 -64 q6 34 30 46 z' % (cx - 30, cy - 50), t, LW))
        out.append(path('M%d %d q30 -20 20 -64 q-6 34 -30 46 z' % (cx + 30, cy - 50), t, LW))
    if shape in ('cap', 'morion', 'horned', 'spike', 'corinth') and n >= 9:
        out.append(circle(cx, cy - 40, 6, (90, 180, 230) if n < 17 else (230, 60, 60), 2))
    return ''.join(out)


def helmet_back(n):
    shape, mat = HELMETS[n - 1]
    m, t = mat
    cx, cy, r = HEAD
    out = [hair_back(KNIGHT_HAIR, True)]
    if shape in ('cap', 'skull', 'morion', 'horned', 'fin', 'corinth', 'spike', 'succubus'):
        out.append(path('M%d %d q-2 -70 %d -70 q%d 0 %d 70 l-6 30 q-%d 8 -%d 0 z' % (
            cx - r - 6, cy, r + 6, r + 6, r + 6, r, 2 * r), dark(m, .2), LW))
    if shape == 'corinth' or n in (8, 16, 20):
        out.append(path('M%d %d q60 10 50 120 q-20 -60 -46 -90 z' % (cx + 10, cy - 60), t, LW))
    if shape in ('hat', 'leaf'):
        out.append(path('M%d %d q10 20 40 30 q-30 -2 -46 -18 z' % (cx + 20, cy + 30), t, LW))
    return ''.join(out)


# --- families ---------------------------------------------------------------------------------

def f_body(p):
    if p.stem == 'rival_body':
        skin, hair, eyes, tunic, _ = RIVALS[(p.n - 1) % len(RIVALS)]
        return part_doc(p.w, p.h, 'body', body(skin, tunic, eyes), 'chest')
    return part_doc(p.w, p.h, 'body', body(), 'chest')


def f_hair(p):
    colour = RIVALS[(p.n - 1) % len(RIVALS)][1] if p.stem == 'rival_hair' else KNIGHT_HAIR
    return part_doc(p.w, p.h, 'hair', hair_front(colour), 'crown')


def f_backhair(p):
    if p.stem == 'rival_backhair':
        r = RIVALS[(p.n - 1) % len(RIVALS)]
        return part_doc(p.w, p.h, 'backhair', hair_back(r[1], r[4]), 'nape')
    return part_doc(p.w, p.h, 'backhair', hair_back(KNIGHT_HAIR), 'nape')


def f_sword(p):
    return part_doc(p.w, p.h, 'sword', sword(p.n if p.stem == 'sword' else 0), 'hand')


def f_armour(p):
    return part_doc(p.w, p.h, 'armor', armour(p.n if p.stem == 'armor' else 0), 'chest')


def f_hand(p):
    return part_doc(p.w, p.h, 'hand', hand_armour(p.n if p.stem == 'hand_armor' else 0), 'hand')


def f_helmet(p):
    return part_doc(p.w, p.h, 'hair', helmet_front(p.n), 'crown')


def f_back_helmet(p):
    return part_doc(p.w, p.h, 'backhair', helmet_back(p.n), 'nape')


def whole_knight(mood='calm', sword_n=1, armour_n=1, helmet_n=0):
    """The knight as one picture, parts stacked as the game stacks them (for portraits)."""
    def at(part, body_svg):
        return body_svg  # every part is already drawn in body coordinates
    parts = [hair_back(KNIGHT_HAIR) if not helmet_n else helmet_back(helmet_n), body(mood=mood),
             armour(armour_n), hair_front(KNIGHT_HAIR) if not helmet_n else helmet_front(helmet_n),
             sword(sword_n), hand_armour(armour_n)]
    return ''.join(at(None, s) for s in parts)


def f_portrait(p):
    """Diary pictures of the knight: her head and shoulders with the mood the name says."""
    mood = {'happy': 'happy', 'sad': 'sad', 'angry': 'angry', 'love': 'happy', 'sleep': 'sleep',
            'studysleep': 'sleep', 'study': 'calm', 'item': 'open', 'eat': 'open', 'go': 'happy',
            'levelup': 'happy', 'hit1': 'fierce', 'hit2': 'fierce', 'hit3': 'hurt'}
    key = p.base.replace('knight_', '')
    m = mood.get(key, 'calm')
    fig = hair_back(KNIGHT_HAIR) + body(mood=m) + armour(3) + hair_front(KNIGHT_HAIR)
    if key in ('hit1', 'hit2'):  # a won fight: she strikes, her sword raised or swung at the monster
        blade = sword(1)
        fig += blade if key == 'hit1' else group(blade, 'rotate(58 %s %s)' % ANCHORS['hand'])
    # head and shoulders: the body frame from y -40 to 200, scaled into the picture
    s = p.h / 170.0 if p.stem != 'knight_hit' else p.h / 300.0
    tx = p.w / 2 - 100 * s
    ty = 26 * s if p.stem != 'knight_hit' else 30 * s
    extra = []
    if key in ('love',):
        extra += [path('M%d %d c-10 -14 -30 0 0 22 c30 -22 10 -36 0 -22 z' % (x, y), (230, 80, 110), 2)
                  for x, y in ((40, 60), (p.w - 40, 50), (p.w - 70, 110))]
    if key in ('sleep', 'studysleep'):
        extra += ['<text x="%d" y="%d" font-family="Liberation Sans" font-weight="bold" font-size="%d" '
                  'fill="%s" stroke="%s" stroke-width="2" paint-order="stroke">Z</text>' % (
                      p.w - 70 + i * 16, 70 - i * 20, 22 + i * 8, hx(WHITE), hx(INK)) for i in range(3)]
    if key in ('study', 'studysleep'):
        extra.append(path('M%d %d l%d -20 l%d 20 l-%d 14 z' % (p.w / 2 - 70, p.h - 20, 70, 70, 70), (240, 235, 210), 2))
    if key == 'eat':
        extra.append(circle(p.w / 2 + 70, p.h - 50, 22, (220, 150, 60), 2.5))
    if key == 'item':
        extra.append(rect(p.w / 2 + 50, p.h - 80, 44, 44, (170, 120, 200), 2.5, 8))
    if key in ('levelup', 'go'):
        extra += [poly(star(x, y, 14, 6), GOLD, 2) for x, y in ((40, 40), (p.w - 40, 60), (50, p.h - 80))]
    if key == 'angry':
        extra.append(path('M%d 40 l10 10 m0 -10 l-10 10' % (p.w - 60), None, 4, stroke=(220, 50, 50)))
    if key == 'hit1':  # the slash she has just cut: from her sword's point over her head, down to the right
        extra.append(path('M%s %s Q%s %s %s %s Q%s %s %s %s z' % (
            p.w * .14, p.h * .1, p.w * .92, p.h * -.1, p.w * .98, p.h * .62, p.w * .8, p.h * .04, p.w * .14, p.h * .1),
            WHITE, 2.5, opacity=.9))
    if key == 'hit2':  # a thrust across her body: the air parts in arcs at her sword's point, on the right
        extra += [path('M%s %s q%s %s 0 %s' % (p.w * (.76 + .08 * i), p.h * (.42 - .04 * i), p.w * (.07 + .02 * i),
                                              p.h * (.12 + .04 * i), p.h * (.24 + .08 * i)), None, 4 - i * .5,
                       stroke=WHITE) for i in range(3)]
    if key == 'hit3':  # a lost fight: she has been hit
        extra += [line(20 + i * 10, 30 + i * 30, 60 + i * 8, 40 + i * 28, (255, 255, 255), 5) for i in range(p.n + 1)]
        extra.append(poly(star(p.w - 50, 60, 30, 12, 9), (255, 220, 90), 2.5))
    placed = group(fig, 'translate(%s %s) scale(%s)' % (tx, ty, s))
    if p.stem == 'knight_hit':
        return document(p.w, p.h, [placed] + extra)
    # the other portraits stand over the diary's landscape: a round medallion, not a square pasted on
    r = min(p.w, p.h) / 2 - 8
    ring = [circle(p.w / 2, p.h / 2, r, light(p.colour, .55), 0),
            group(placed, extra='clip-path="url(#medallion)"'),
            circle(p.w / 2, p.h / 2, r, None, 6, stroke=GOLD), circle(p.w / 2, p.h / 2, r + 3, None, 2)]
    clip = '<clipPath id="medallion"><circle cx="%s" cy="%s" r="%s"/></clipPath>' % (p.w / 2, p.h / 2, r)
    return document(p.w, p.h, ring + extra, defs=clip)


def star(cx, cy, r_out, r_in, points=5):
    import math
    pts = []
    for i in range(points * 2):
        a = math.pi * i / points - math.pi / 2
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def f_merchant(p):
    s = p.w / 400.0
    coat, hat = (110, 80, 140), (90, 60, 40)
    out = [
        path('M110 690 l20 -330 q70 -40 140 0 l20 330 z', coat, 4),          # coat
        path('M150 690 l10 -300 h80 l10 300 z', (230, 210, 170), 4),          # apron
        rect(120, 440, 160, 24, (120, 80, 40), 4, 6), rect(186, 440, 28, 24, GOLD, 3, 4),
        path('M120 380 q-60 60 -40 170 l34 -6 q-10 -80 30 -120 z', coat, 4),  # arms
        path('M280 380 q60 60 40 170 l-34 -6 q10 -80 -30 -120 z', coat, 4),
        circle(98, 560, 20, SKIN, 4), circle(302, 560, 20, SKIN, 4),
        path('M250 420 q90 -10 110 80 l-30 120 h-60 z', (170, 130, 80), 4),   # pack on the back
        rect(180, 320, 40, 50, SKIN, 4, 10),
        circle(200, 250, 92, SKIN, 4),
        ellipse(200, 170, 140, 26, hat, 4), path('M120 170 q10 -110 80 -110 q70 0 80 110 z', hat, 4),
        rect(120, 140, 160, 20, (200, 60, 50), 4, 4),
        ellipse(165, 250, 8, 10, INK, 0), ellipse(235, 250, 8, 10, INK, 0),
        path('M150 300 q24 -20 50 -4 q26 -16 50 4 q-26 16 -50 4 q-26 14 -50 -4 z', (90, 60, 40), 3),
        ellipse(200, 280, 14, 12, light(SKIN, .1) and (230, 170, 150), 3),
        path('M180 322 q20 12 40 0', None, 3),
    ]
    return document(p.w, p.h, [group(out, 'scale(%s %s)' % (s, p.h / 700.0))])


def f_prince(p):
    cape, tunic = (170, 40, 60), (60, 80, 160)
    out = [
        path('M60 470 l30 -300 h60 l30 300 z', cape, 3),
        rect(95, 380, 20, 90, (230, 230, 240), 3, 6), rect(125, 380, 20, 90, (230, 230, 240), 3, 6),
        path('M80 180 q40 -16 80 0 l8 210 h-96 z', tunic, 3),
        path('M96 180 l24 60 l24 -60', None, 3, stroke=GOLD),
        rect(80, 300, 80, 12, GOLD, 3, 3),
        rect(110, 140, 20, 40, SKIN, 3, 6),
        circle(120, 100, 48, SKIN, 3),
        path('M72 96 q0 -60 48 -60 q48 0 48 60 q-20 -30 -48 -24 q-28 -6 -48 24 z', (240, 210, 110), 3),
        poly([(88, 52), (92, 20), (106, 40), (120, 12), (134, 40), (148, 20), (152, 52)], GOLD, 3),
        ellipse(104, 104, 5, 7, INK, 0), ellipse(136, 104, 5, 7, INK, 0),
        path('M110 128 q10 8 20 0', None, 3),
    ]
    return document(p.w, p.h, [group(out, 'scale(%s %s)' % (p.w / 240.0, p.h / 480.0))])


FAMILIES = [
    (r'^main/character/(base_body|body/rival_body)', f_body),
    (r'^main/character/(base_hair|hair/rival_hair)', f_hair),
    (r'^main/character/(base_backhair|backhair/)', f_backhair),
    (r'^main/character/(base_sword|sword/sword)', f_sword),
    (r'^main/character/(base_armor|armor/armor)', f_armour),
    (r'^main/character/(base_hand_armor|armor/hand_armor)', f_hand),
    (r'^main/character/helmet/helmet\d+', f_helmet),
    (r'^main/character/helmet/back_helmet\d+', f_back_helmet),
    (r'^main/character/merchant', f_merchant),
    (r'^main/character/prince', f_prince),
    (r'^diary/knight_', f_portrait),
]
