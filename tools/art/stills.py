"""Still pictures of the skeletal animations: what the smithy's running activity shows beside its
gauge (one per activity kind), the activity's result word, and the burst of a ground opening on the
map. Each is named "<skeleton file without .json>/<animation>.png"."""
import math

from svg import (GOLD, INK, WHITE, circle, dark, document, fit, group, light, line, path, poly, rect, text,
                 unit_width)

WOOD = (150, 100, 60)
IRON = (140, 146, 160)


def tool(kind):
    """The tool or sign of one activity, in a 100-unit box."""
    if kind == 'axe':
        return [rect(46, 20, 8, 70, WOOD, 3, 3), path('M50 18 q26 -4 30 18 q-16 8 -30 4 z', IRON, 3)]
    if kind == 'hammer':
        return [rect(46, 36, 8, 56, WOOD, 3, 3), rect(24, 16, 52, 24, IRON, 3, 4)]
    if kind == 'tanning':
        return [path('M22 24 q14 -10 28 -2 q14 -8 28 2 q-6 20 2 34 q-6 18 -30 22 q-24 -4 -30 -22 q8 -14 2 -34 z',
                     (190, 130, 80), 3), path('M40 40 q10 8 20 0', None, 3)]
    if kind == 'zzz':
        return [text(34, 78, 'Z', 40, (120, 150, 230), 'Liberation Sans', 'bold', INK, 3),
                text(60, 50, 'Z', 30, (150, 180, 240), 'Liberation Sans', 'bold', INK, 2.5),
                text(80, 28, 'Z', 20, (190, 210, 250), 'Liberation Sans', 'bold', INK, 2)]
    if kind == 'txt':  # talking with a visitor
        return [path('M14 20 h72 q6 0 6 6 v38 q0 6 -6 6 h-44 l-16 14 v-14 h-12 q-6 0 -6 -6 v-38 q0 -6 6 -6 z', WHITE, 3),
                line(26, 36, 74, 36, INK, 3), line(26, 50, 62, 50, INK, 3)]
    if kind == 'note':
        return [circle(34, 76, 12, (80, 60, 120), 3), circle(70, 68, 12, (80, 60, 120), 3),
                path('M44 76 V22 L80 14 V68', None, 5), path('M44 30 L80 22', None, 7)]
    if kind == 'bulb':
        return [circle(50, 40, 26, (255, 230, 110), 3), rect(38, 64, 24, 20, IRON, 3, 4),
                path('M42 44 q8 10 16 0', None, 3, stroke=(220, 150, 40))]
    if kind == 'pen':
        return [path('M24 86 L70 20 q12 -6 12 8 L34 92 z', (240, 236, 220), 3), line(24, 86, 16, 94, INK, 3),
                path('M70 20 L62 40', None, 2)]
    if kind == 'speaker':
        return [path('M18 40 h14 l40 -20 v60 l-40 -20 h-14 z', (220, 90, 80), 3),
                path('M80 34 q8 16 0 32', None, 4)]
    if kind == 'clean':
        return [rect(47, 8, 7, 56, WOOD, 3, 3), path('M30 62 h40 l8 28 h-56 z', (220, 190, 110), 3),
                line(40, 66, 36, 88, INK, 2), line(60, 66, 64, 88, INK, 2)]
    if kind == 'bonus':
        return [circle(40, 60, 22, GOLD, 3), circle(62, 42, 22, GOLD, 3),
                text(62, 51, '$', 24, dark(GOLD, .35), 'Liberation Sans', 'bold', INK, 0)]
    if kind == 'catch':  # a net over a catch
        return [rect(47, 48, 7, 46, WOOD, 3, 3), path('M22 16 q28 -8 56 0 q-4 36 -28 38 q-24 -2 -28 -38 z',
                                                    (220, 220, 200), 3),
                path('M30 20 L50 52 M50 14 L50 52 M70 20 L50 52 M26 32 H74', None, 2)]
    if kind == 'dumbbell':
        return [rect(24, 46, 52, 8, IRON, 3, 3), rect(12, 30, 16, 40, dark(IRON, .3), 3, 4),
                rect(72, 30, 16, 40, dark(IRON, .3), 3, 4)]
    return [circle(50, 50, 30, WHITE, 3)]


def f_action(p):
    """The running activity: its tool on a round plate, the plate in the smithy's warm tones."""
    sw = unit_width(p.w, p.h, 100, .04)
    plate = [circle(50, 50, 46, (240, 220, 180), sw), circle(50, 50, 40, None, sw * .6, stroke=light(WOOD, .3))]
    return document(p.w, p.h, [fit(plate + [group(tool(p.base), 'translate(14 14) scale(.72)')], p.w, p.h, 100, .04)])


RESULT_FILLS = {'awesome': (255, 210, 70), 'cool': (110, 200, 250), 'good': (140, 220, 110), 'bad': (190, 170, 200)}
# The word of each result in each language (each has its variant picture, "cool.fr.png").
RESULT_WORDS = {
    'en': {'awesome': 'AWESOME!', 'cool': 'COOL!', 'good': 'GOOD', 'bad': 'BAD...'},
    'ko': {'awesome': '최고!', 'cool': '멋져!', 'good': '좋아', 'bad': '별로...'},
    'ja': {'awesome': '最高！', 'cool': 'いいね！', 'good': 'よし', 'bad': 'いまいち…'},
    'zh': {'awesome': '太棒了！', 'cool': '很好！', 'good': '不錯', 'bad': '不太好…'},
    'fr': {'awesome': 'GÉNIAL !', 'cool': 'SUPER !', 'good': 'BIEN', 'bad': 'BOF...'},
    'es': {'awesome': '¡INCREÍBLE!', 'cool': '¡GENIAL!', 'good': 'BIEN', 'bad': 'MAL...'},
}
CJK_FONT = {'ko': 'Noto Sans CJK KR', 'ja': 'Noto Sans CJK JP', 'zh': 'Noto Sans CJK TC'}


def f_result(p):
    """The result of an activity, a big word over a burst, in the picture's language."""
    fill = RESULT_FILLS.get(p.base, RESULT_FILLS['good'])
    word = RESULT_WORDS[p.lang].get(p.base, RESULT_WORDS[p.lang]['good'])
    font = CJK_FONT.get(p.lang, 'Liberation Sans')
    cx, cy = p.w / 2, p.h / 2
    rays = []
    for i in range(16):
        a = i * 3.14159 / 8
        r = (min(p.w, p.h) / 2 - 4) * (1.0 if i % 2 == 0 else .7)
        rays.append((cx + math.cos(a) * r * p.w / p.h, cy + math.sin(a) * r))
    o = [poly(rays, light(fill, .55), 3, opacity=.9)] if p.base != 'bad' else []
    wide = 2.0 if p.lang in CJK_FONT else 1.0  # a CJK character is about twice a Latin letter's width
    size = min(p.h * .42, p.w * 1.5 / max(4, len(word) * wide))
    o.append(text(cx, cy + size * .35, word, size, fill, font, 'bold', INK, max(3, size / 12)))
    return document(p.w, p.h, o)


def f_unlock(p):
    """A ground opening on the map: a golden burst with an open padlock."""
    cx, cy, r = p.w / 2, p.h / 2, min(p.w, p.h) / 2 - 4
    rays = [(cx + math.cos(i * math.pi / 10) * r * (1 if i % 2 == 0 else .55),
             cy + math.sin(i * math.pi / 10) * r * (1 if i % 2 == 0 else .55)) for i in range(20)]
    o = [poly(rays, (255, 236, 140), 3, opacity=.85), circle(cx, cy, r * .42, (255, 250, 220), 3)]
    s = r / 100.0
    o.append(rect(cx - 22 * s, cy - 4 * s, 44 * s, 34 * s, GOLD, 3, 5))
    o.append(path('M%s %s v-14 a13 13 0 0 1 26 0' % (cx - 32 * s, cy - 4 * s), None, 5 * s + 2))
    return document(p.w, p.h, o)


FAMILIES = [
    (r'^spine/actions/', f_action),
    (r'^spine/results/', f_result),
    (r'^spine/worldunlock/', f_unlock),
]
