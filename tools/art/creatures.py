"""The 25 monsters, each in three forms: the popup portrait, hit (a white flash and a spark) and
damaged (tilted, eyes shut, a bruise). One builder per body plan, drawn in a 100-unit box."""
import figure
from svg import (GOLD, INK, WHITE, circle, dark, document, ellipse, fit, group, light, line, path, poly,
                 rect, unit_width)

# (plan, main colour, second colour, extras) in monster order.
MONSTERS = [
    ('blob', (110, 200, 120), (70, 150, 80), ''), ('blob', (90, 180, 200), (60, 130, 160), 'crown'),
    ('tree', (150, 110, 70), (110, 170, 80), 'small'), ('tree', (130, 90, 60), (80, 140, 60), ''),
    ('man', (120, 170, 80), (140, 100, 60), 'club'), ('man', (110, 160, 90), (120, 70, 140), 'staff'),
    ('man', (100, 150, 70), (150, 150, 160), 'shield'), ('bones', (236, 228, 205), (90, 80, 70), 'sword'),
    ('man', (200, 190, 200), (60, 40, 80), 'staff'), ('bones', (220, 220, 235), (110, 60, 150), 'crown'),
    ('man', (140, 170, 130), (100, 90, 80), ''), ('man', (120, 150, 110), (120, 40, 60), 'crown'),
    ('man', (110, 140, 90), (110, 80, 60), 'axe'), ('man', (100, 130, 80), (90, 70, 60), 'twin'),
    ('man', (90, 160, 170), (60, 110, 140), 'fin'), ('man', (100, 130, 160), (230, 235, 240), 'fin'),
    ('man', (236, 180, 190), (120, 60, 140), 'wings'), ('man', (200, 160, 170), (60, 40, 80), 'wings'),
    ('man', (140, 90, 60), (210, 200, 170), 'horns'), ('dog', (90, 60, 60), (220, 80, 40), 'three'),
    ('man', (220, 220, 230), (130, 20, 40), 'cape'), ('man', (190, 150, 110), (120, 100, 80), 'big'),
    ('man', (170, 210, 235), (90, 140, 200), 'big'), ('chest', (160, 110, 60), GOLD, ''),
    ('dragon', (190, 60, 50), (240, 190, 80), ''),
]


def eyes(x1, x2, y, r, mood, sw, glow=WHITE):
    out = []
    for x in (x1, x2):
        if mood == 'damage':
            out += [line(x - r, y - r, x + r, y + r, INK, sw), line(x - r, y + r, x + r, y - r, INK, sw)]
        else:
            out += [circle(x, y, r, glow, sw * .6), circle(x + r * .2, y + r * .2, r * .5, INK, 0)]
    return out


def creature(n, mood, sw):
    plan, a, b, extra = MONSTERS[(n - 1) % len(MONSTERS)]
    la, da = light(a, .3), dark(a, .25)
    o = []
    if plan == 'blob':
        o += [path('M10 90 q-6 -44 22 -62 q18 -16 36 0 q30 18 22 62 z', a, sw), ellipse(34, 40, 10, 6, la, 0)]
        o += eyes(38, 62, 58, 6, mood, sw)
        o += [path('M42 74 q8 6 16 0', None, sw)]
        if extra == 'crown':
            o += [poly([(32, 30), (32, 12), (42, 22), (50, 8), (58, 22), (68, 12), (68, 30)], GOLD, sw)]
    elif plan == 'tree':
        s = 0.8 if extra == 'small' else 1.0
        body = [rect(34, 40, 32, 54, a, sw, 8), path('M34 60 q-20 -10 -26 -30 q14 6 26 14 z', a, sw),
                path('M66 60 q20 -10 26 -30 q-14 6 -26 14 z', a, sw), circle(50, 28, 26, b, sw),
                circle(30, 36, 14, b, sw), circle(70, 36, 14, b, sw)]
        body += eyes(42, 58, 56, 4, mood, sw, (250, 230, 120))
        body += [path('M42 74 q8 -4 16 0', None, sw)]
        o += [group(body, 'translate(%s %s) scale(%s)' % (50 - 50 * s, 100 - 100 * s, s))]
    elif plan in ('man', 'bones'):
        big = extra == 'big'
        skin = a
        cloth = b
        if extra == 'wings':
            o += [path('M40 50 q-30 -30 -36 -6 q6 16 34 18 z', dark(b, .1), sw),
                  path('M60 50 q30 -30 36 -6 q-6 16 -34 18 z', dark(b, .1), sw)]
        if extra == 'cape':
            o += [path('M30 40 l-12 56 h64 l-12 -56 z', b, sw)]
        if plan == 'bones':
            o += [rect(44, 44, 12, 30, skin, sw, 3)] + [line(36, 50 + i * 7, 64, 50 + i * 7, skin, sw * 1.6) for i in range(3)]
            o += [line(44, 74, 40, 96, skin, sw * 2), line(56, 74, 60, 96, skin, sw * 2),
                  line(38, 50, 24, 72, skin, sw * 2), line(62, 50, 76, 72, skin, sw * 2)]
        else:
            o += [rect(38, 72, 10, 24, dark(skin, .1), sw, 3), rect(52, 72, 10, 24, dark(skin, .1), sw, 3),
                  path('M32 44 q18 -8 36 0 l4 34 h-44 z', cloth, sw),
                  path('M32 46 l-12 26 l7 3 l11 -20 z', skin, sw), path('M68 46 l12 26 l-7 3 l-11 -20 z', skin, sw)]
        hr = 20 if not big else 16
        o += [circle(50, 28, hr, skin, sw)]
        if plan == 'bones':
            o += [circle(43, 28, 5, INK, 0), circle(57, 28, 5, INK, 0), path('M44 40 h12', None, sw)]
            if mood == 'damage':
                o += [line(40, 22, 60, 36, WHITE, sw)]
        else:
            o += eyes(43, 57, 27, 4, mood, sw, (250, 240, 150) if extra in ('staff', 'cape') else WHITE)
            o += [path('M43 38 q7 4 14 0', None, sw)]
        if extra in ('horns', 'wings'):
            o += [path('M34 16 q-10 -8 -6 -16 q6 8 12 10 z', light(b, .2), sw), path('M66 16 q10 -8 6 -16 q-6 8 -12 10 z',
                                                                               light(b, .2), sw)]
        if extra == 'crown':
            o += [poly([(38, 12), (38, 2), (44, 8), (50, 0), (56, 8), (62, 2), (62, 12)], GOLD, sw)]
        if extra == 'fin':
            o += [path('M46 8 q10 -10 18 -6 q-4 8 -8 10 z', b, sw)]
        if extra in ('club', 'axe', 'sword', 'twin'):
            o += [line(22, 74, 10, 40, (120, 80, 50), sw * 2.4)]
            if extra == 'axe':
                o += [path('M10 40 q-10 4 -6 16 l10 -6 z', (180, 186, 196), sw)]
            if extra == 'sword':
                o += [line(22, 74, 8, 34, (190, 195, 205), sw * 2)]
        if extra == 'twin':
            o += [circle(74, 22, 14, skin, sw)] + eyes(70, 80, 22, 3, mood, sw)
        if extra == 'staff':
            o += [line(80, 76, 86, 20, (120, 80, 50), sw * 1.6), circle(86, 18, 6, (150, 90, 220), sw)]
        if extra == 'shield':
            o += [path('M70 50 q10 4 20 2 q0 24 -10 34 q-12 -10 -10 -36 z', b, sw)]
        if big:
            o = [group(o, 'translate(-6 -8) scale(1.12)')]
    elif plan == 'dog':
        o += [path('M14 70 q0 -24 30 -24 h26 q16 0 16 20 v6 h-72 z', a, sw)]
        o += [rect(x, 70, 9, 24, da, sw, 3) for x in (18, 32, 60, 74)]
        o += [path('M86 60 q12 -10 6 -30', None, sw * 1.6, stroke=b)]
        for i, (x, y) in enumerate(((26, 36), (50, 26), (74, 36))):
            o += [circle(x, y, 13, a, sw), poly([(x - 10, y - 8), (x - 6, y - 20), (x - 2, y - 10)], da, sw)]
            o += eyes(x - 4, x + 5, y - 1, 2.6, mood, sw * .8, (250, 120, 60))
            o += [path('M%d %d h10' % (x - 5, y + 7), None, sw)]
    elif plan == 'chest':
        o += [rect(14, 44, 72, 46, a, sw, 4), path('M14 44 q36 -36 72 0 z', da, sw), rect(14, 56, 72, 8, b, sw, 0),
              rect(44, 52, 12, 16, b, sw, 2)]
        o += [poly([(20 + i * 12, 44), (26 + i * 12, 54), (32 + i * 12, 44)], WHITE, sw * .6) for i in range(5)]
        o += eyes(34, 66, 32, 4, mood, sw, (250, 80, 60))
    elif plan == 'dragon':
        o += [path('M50 52 q-40 -40 -46 -6 q14 0 22 12 z', dark(a, .2), sw),
              path('M50 52 q40 -40 46 -6 q-14 0 -22 12 z', dark(a, .2), sw),
              path('M26 92 q-2 -40 24 -44 q26 4 24 44 z', a, sw), path('M38 92 q0 -30 12 -32 q12 2 12 32 z', b, sw),
              path('M40 50 q-4 -30 10 -36 q16 2 14 30 z', a, sw), circle(52, 20, 14, a, sw),
              path('M60 20 l16 6 l-16 6 z', a, sw), poly([(44, 10), (40, -2), (50, 8)], b, sw),
              poly([(58, 10), (62, -2), (54, 8)], b, sw)]
        o += eyes(48, 58, 18, 3, mood, sw, (250, 230, 60))
    if mood == 'damage':
        o = [group(o, 'rotate(-8 50 90)'), ellipse(62, 40, 6, 4, (150, 60, 120), 0, opacity=.6)]
    return o


def f_monster(p):
    if p.path.startswith('diary/monster_hit'):
        mood = 'hit'
    elif p.path.startswith('diary/monster_damage'):
        mood = 'damage'
    else:
        mood = 'calm'
    margin = 0.08
    sw = unit_width(p.w, p.h, 100, margin)
    body = creature(p.n, mood, sw)
    extra = []
    if mood == 'hit':
        body = body + [group(creature(p.n, mood, 0), opacity=0.55, extra='filter="url(#flash)"')]
        extra = [poly(figure.star(p.w * .72, p.h * .3, p.w * .2, p.w * .08, 8), (255, 236, 120), 3),
                 poly(figure.star(p.w * .72, p.h * .3, p.w * .1, p.w * .04, 8), WHITE, 0)]
    shadow = ellipse(p.w / 2, p.h * .93, p.w * .32, p.h * .04, INK, 0, opacity=.25)
    flash = ('<filter id="flash"><feFlood flood-color="#ffffff"/>'
             '<feComposite in2="SourceAlpha" operator="in"/></filter>') if mood == 'hit' else ''
    return document(p.w, p.h, [shadow, fit(body, p.w, p.h, 100, margin)] + extra, flash)


FAMILIES = [(r'^(hunting/hunting_popup/monster|diary/monster_(hit|damage)/)', f_monster)]
