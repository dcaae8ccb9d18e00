"""The bout's banners and effects, the league emblems and flags, and the crafting mini-game's
pieces (seam, track, nodes, cursor bars, scissors, hammer sparks, the count-down)."""
import math

import figure
from svg import (GOLD, GRADES, INK, WHITE, circle, dark, document, ellipse, fit, group, light, line, path, poly,
                 radial, rect, text, unit_width)

CHAMPION_WORD = {'en': 'CHAMPION', 'ko': '챔피언', 'ja': 'チャンピオン', 'zh': '冠軍', 'fr': 'CHAMPIONNE',
                 'es': 'CAMPEONA'}
CJK_FONT = {'ko': 'Noto Sans CJK KR', 'ja': 'Noto Sans CJK JP', 'zh': 'Noto Sans CJK TC'}
# The bout's count-down words and the leather game's judgements, in each language.
BANNER_WORDS = {'en': {'ready1': 'READY', 'ready2': 'READY', 'ready3': 'FIGHT!'},
                'ko': {'ready1': '준비', 'ready2': '준비', 'ready3': '시작!'},
                'ja': {'ready1': '用意', 'ready2': '用意', 'ready3': '始め！'},
                'zh': {'ready1': '準備', 'ready2': '準備', 'ready3': '開打！'},
                'fr': {'ready1': 'EN GARDE', 'ready2': 'EN GARDE', 'ready3': 'COMBAT !'},
                'es': {'ready1': 'LISTOS', 'ready2': 'LISTOS', 'ready3': '¡A LUCHAR!'}}
JUDGEMENTS = {'en': ('PERFECT', 'GOOD', 'MISS'), 'ko': ('완벽', '좋아', '실패'), 'ja': ('パーフェクト', 'グッド', 'ミス'),
              'zh': ('完美', '不錯', '失誤'), 'fr': ('PARFAIT', 'BIEN', 'RATÉ'), 'es': ('PERFECTO', 'BIEN', 'FALLO')}
LEAGUES = [(120, 160, 90), (90, 130, 200), (200, 120, 60), (150, 90, 190), (200, 60, 70), (236, 186, 60)]


def big_text(p, s, fill, size=None):
    size = size or p.h * 0.7
    return text(p.w / 2, p.h / 2 + size * 0.35, s, size, fill, 'Liberation Sans', 'bold', INK, max(3, size / 12))


def emblem(n, sw):
    c = LEAGUES[(n - 1) % 6]
    o = [path('M50 6 q24 12 40 10 q2 50 -40 78 q-42 -28 -40 -78 q16 2 40 -10 z', c, sw),
         path('M50 16 q16 8 30 8 q0 38 -30 60 z', light(c, .25), 0)]
    o.append(poly(figure.star(50, 46, 20, 8, n + 2 if n < 4 else 5), GOLD, sw * .8))
    return o


def f_emblem(p):
    if p.base == 'icon_tournament':  # the trophy
        return document(p.w, p.h, [fit([path('M30 14 h40 v20 q0 26 -20 30 q-20 -4 -20 -30 z', GOLD, 3),
                                        path('M30 20 q-18 0 -14 14 q4 12 16 10', None, 3),
                                        path('M70 20 q18 0 14 14 q-4 12 -16 10', None, 3),
                                        rect(44, 64, 12, 12, GOLD, 3), rect(32, 76, 36, 12, dark(GOLD, .3), 3, 2)],
                                       p.w, p.h, 100, .04)])
    sw = unit_width(p.w, p.h, 100, .05)
    return document(p.w, p.h, [fit(emblem(p.n, sw), p.w, p.h, 100, .05)])


def f_flag(p):
    c = LEAGUES[(p.n - 1) % 6]
    o = [rect(p.w / 2 - 6, 0, 12, p.h, (120, 80, 50), 3, 4),
         path('M20 20 h%d v%d l-%d 40 l-%d -40 z' % (p.w - 40, p.h - 100, (p.w - 40) / 2, (p.w - 40) / 2), c, 3),
         rect(20, 20, p.w - 40, 18, GOLD, 3),
         group(emblem(p.n, 3), 'translate(%s 60) scale(%s)' % (p.w / 2 - 50 * .9, .9))]
    return document(p.w, p.h, o)


def f_league_logo(p):
    """The league's plate over the waiting room and the result panel. The game writes the league's
    name in white 66 px below the plate's top and the round (red) or "Champion" (orange) 118 px
    below it: a dark plate carries the name, a black band under it the second line, and the league's
    emblem stands at both ends, clear of the words."""
    c = LEAGUES[(p.n - 1) % 6]
    w, h = p.w, p.h
    body = dark(c, .5)
    o = [path('M6 22 h%d l-22 %d l22 %d h-%d l22 -%d z' % (w - 12, 36, 36, w - 12, 36), c, 4),
         rect(44, 8, w - 88, h - 12, body, 4, 12),
         rect(52, 14, w - 104, 10, light(body, .25), 0, 5),
         rect(48, 98, w - 96, h - 106, (0, 0, 0), 0, 8),
         line(56, 97, w - 56, 97, GOLD, 2)]
    for x in (50, w - 50 - 42):
        o.append(group(emblem(p.n, 4), 'translate(%s 30) scale(.42)' % x))
    return document(w, h, o)


def f_banner(p):
    """READY and FIGHT and VS: the bout's big words."""
    words = dict(BANNER_WORDS[p.lang], vs='VS', champion1='CHAMPION')
    fills = {'ready1': (255, 236, 120), 'ready2': (255, 180, 90), 'ready3': (255, 90, 70), 'vs': (250, 210, 80),
             'champion1': (255, 230, 110)}
    o = []
    if p.base in ('ready1', 'ready2'):
        o.append(path('M0 %d L%d 0 H%d L%d %d z' % (p.h, p.h, p.w, p.w - p.h, p.h), (40, 40, 60), 3, opacity=.8))
    if p.base == 'champion1':
        # the winner's plaque: the game writes her name (black) and level (dark red) 30 and 55 px
        # below its top, on a parchment head as wide as the plaque, so a rival's long name in a CJK
        # face keeps a margin; the word stands in the gold foot, in the panel's language
        word = CHAMPION_WORD[p.lang]
        font = 'Liberation Sans' if p.lang not in CJK_FONT else CJK_FONT[p.lang]
        size = min(p.h * .25, (p.w - 60) * (1.0 if p.lang in CJK_FONT else 1.7) / len(word))
        o += [rect(6, 4, p.w - 12, 70, (246, 236, 212), 3, 10),
              path('M0 %d l20 -%d h%d l20 %d z' % (p.h, p.h - 76, p.w - 40, p.h - 76), (180, 140, 60), 4),
              text(p.w / 2, p.h - 13, word, size, fills['champion1'], font, 'bold', INK, 3)]
        return document(p.w, p.h, o)
    word = words[p.base]
    size = p.h * (0.6 if p.base != 'vs' else 0.75)
    cjk = p.lang in CJK_FONT
    size = min(size, p.w * .9 / max(1, len(word)) * (1.0 if cjk else 1.6))
    o.append(text(p.w / 2, p.h / 2 + size * 0.35, word, size, fills[p.base], CJK_FONT.get(p.lang, 'Liberation Sans'),
                  'bold', INK, max(3, size / 12)))
    return document(p.w, p.h, o)


def f_effect(p):
    cx, cy = p.w / 2, p.h / 2
    r = min(p.w, p.h) / 2
    o = []
    d = ''
    if p.base == 'Damage1':
        o.append(poly(figure.star(cx, cy, r * .95, r * .4, 10), (255, 230, 120), 3))
        o.append(poly(figure.star(cx, cy, r * .5, r * .22, 10), WHITE, 0))
    elif p.base == 'Damage2':
        o += [path('M%s %s L%s %s' % (p.w * .1 + i * 30, p.h * .9, p.w * .6 + i * 30, p.h * .1), None, 10 - i * 2,
                   stroke=WHITE) for i in range(3)]
    elif p.base == 'Damage3':
        o += [ellipse(cx, cy, p.w * .45, p.h * .3, (255, 120, 60), 3, opacity=.8), ellipse(cx, cy, p.w * .25, p.h * .16, WHITE, 0)]
    elif p.base == 'Damage4':
        d = radial('flash', [(0, WHITE, .9), (1, (255, 200, 120), 0)])
        o.append(rect(0, 0, p.w, p.h, 'url(#flash)'))
    elif p.base == 'champion2':
        d = radial('glow', [(0, (255, 240, 170), .9), (1, (255, 220, 120), 0)])
        o.append(circle(cx, cy, r, 'url(#glow)'))
        o += [path('M%s %s L%s %s L%s %s z' % (cx, cy, cx + r * math.cos(a), cy + r * math.sin(a), cx + r * math.cos(a + .12),
                                               cy + r * math.sin(a + .12)), (255, 236, 150), 0, opacity=.5)
              for a in [i * math.pi / 9 for i in range(18)]]
    elif p.base == 'ready_circle':
        o += [circle(cx, cy, r - 8, None, 10, stroke=(255, 230, 140)), circle(cx, cy, r - 30, None, 3, stroke=WHITE)]
    elif p.base == 'ready_lightbar':
        d = '<linearGradient id="bar" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#fff" stop-opacity="0"/>' \
            '<stop offset=".5" stop-color="#fff6c0" stop-opacity=".95"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>' \
            '</linearGradient>'
        o.append(rect(0, p.h * .3, p.w, p.h * .4, 'url(#bar)'))
    elif p.base in ('eff_buff1',):
        d = radial('glow', [(0, (255, 240, 150), .9), (1, (255, 200, 80), 0)])
        o.append(circle(cx, cy, r, 'url(#glow)'))
    elif p.base in ('eff_buff2',):
        o.append(circle(cx, cy, r - 6, None, 5, stroke=(255, 220, 110), extra='stroke-dasharray="18 10"'))
    return document(p.w, p.h, o, d)


def f_fence(p):
    o = [rect(0, p.h * .35, p.w, 16, (140, 100, 60), 3), rect(0, p.h * .7, p.w, 16, (140, 100, 60), 3)]
    o += [rect(x, p.h * .15, 26, p.h * .85, (170, 120, 70), 3, 4) for x in range(10, p.w, 70)]
    return document(p.w, p.h, o)


# --- crafting mini-game -------------------------------------------------------------------------

def f_mini(p):
    b = p.base
    w, h = p.w, p.h
    o = []
    if b == 'fabric_area1':       # the seam track
        o.append(rect(w / 2 - 40, 4, 80, h - 8, (250, 240, 250), 3, 10))
        o.append(path('M%d 10 V%d' % (w / 2, h - 10), None, 4, stroke=(200, 80, 110), extra='stroke-dasharray="14 10"'))
    elif b == 'fabric_area2':     # a stitch to hit
        o.append(rect(4, 4, w - 8, h - 8, (240, 120, 150), 3, h / 2))
        o.append(path('M20 %d H%d' % (h / 2, w - 20), None, 4, stroke=WHITE, extra='stroke-dasharray="16 10"'))
    elif b == 'iron_area1':       # the hammering track
        o.append(rect(w / 2 - 50, 4, 100, h - 8, (70, 70, 85), 3, 8))
        o += [line(w / 2 - 44, y, w / 2 + 44, y, (100, 100, 115), 2) for y in range(40, h, 60)]
    elif b == 'iron_area2':       # a glowing node of iron
        o.append(rect(4, 4, w - 8, h - 8, (250, 140, 50), 3, h / 2 - 4))
        o.append(rect(16, 10, w - 32, h / 3, (255, 220, 120), 0, 6))
    elif b == 'leather_area1':    # the cutting path's mark
        o.append(path('M%d 4 V%d' % (w / 2, h - 4), None, 6, stroke=(250, 240, 200), extra='stroke-dasharray="10 8"'))
    elif b in ('selectbar1', 'selectbar2'):
        c = (255, 210, 80) if b == 'selectbar1' else (110, 220, 230)
        o += [rect(4, h / 2 - 12, w - 8, 24, c, 3, 12), poly([(4, h / 2 - 26), (30, h / 2), (4, h / 2 + 26)], c, 3),
              poly([(w - 4, h / 2 - 26), (w - 30, h / 2), (w - 4, h / 2 + 26)], c, 3)]
    elif b == 'leather_scissors':
        o += [ellipse(w * .3, h * .8, w * .2, h * .14, None, 5, stroke=(200, 60, 60)),
              ellipse(w * .7, h * .8, w * .2, h * .14, None, 5, stroke=(200, 60, 60)),
              poly([(w * .38, h * .7), (w * .55, 4), (w * .58, h * .7)], (210, 215, 225), 2.5),
              poly([(w * .62, h * .7), (w * .45, 4), (w * .42, h * .7)], (190, 195, 210), 2.5)]
    elif b == 'minigame_timer':
        o += [rect(2, 2, w - 4, h - 4, (30, 40, 60), 3, h / 2), rect(8, 6, w - 16, h * .3, (60, 80, 110), 0, h / 4)]
    elif p.stem == 'minigame_':
        o.append(text(w / 2, h * .78, str(p.n), h * .8, (255, 230, 120), 'Liberation Sans', 'bold', INK, 8))
    elif b.startswith('leather_hit'):
        word = JUDGEMENTS[p.lang][p.n - 1]
        c = {1: (255, 220, 80), 2: (120, 220, 120), 3: (170, 170, 190)}[p.n]
        size = min(h * .55, w * .9 / len(word) * (1.0 if p.lang in CJK_FONT else 1.6))
        o.append(text(w / 2, h / 2 + size * .36, word, size, c, CJK_FONT.get(p.lang, 'Liberation Sans'), 'bold', INK, 4))
    elif 'miss' in b:
        o += [circle(w / 2 + dx, h / 2 + dy, 10, (160, 160, 170), 2, opacity=.8) for dx, dy in ((-40, 10), (0, -14), (40, 8))]
        o.append(path('M%d %d l20 20 m0 -20 l-20 20' % (w / 2 - 10, h / 2 - 10), None, 6, stroke=(120, 120, 130)))
    else:                          # hits and sparks
        c = (255, 120, 60) if 'iron' in b else (255, 160, 200) if 'fabric' in b else (255, 230, 140)
        k = 8 if w < 200 else 12
        o.append(poly(figure.star(w / 2, h / 2, min(w, h) * .46, min(w, h) * .18, k), c, 3))
        o.append(poly(figure.star(w / 2, h / 2, min(w, h) * .22, min(w, h) * .1, k), WHITE, 0))
        if b.startswith('eff_leather_r') or b.startswith('eff_leatherhit_l'):
            o.append(path('M10 %d H%d' % (h / 2, w - 10), None, 4, stroke=WHITE))
    return document(w, h, o)


FAMILIES = [
    (r'^tournament/icon_tournament', f_emblem),
    (r'^tournament/fight/flag\d', f_flag),
    (r'^tournament/fight/logo_tournament\d', f_league_logo),
    (r'^tournament/fight/(ready[123]|vs|champion1)(\.\w\w)?\.png', f_banner),
    (r'^tournament/fight/(Damage\d|champion2|ready_circle|ready_lightbar)|^forge/eff_buff', f_effect),
    (r'^tournament/fight/fence', f_fence),
    (r'^blacksmith/minigame/(fabric_area|iron_area|leather_area|selectbar|leather_scissors|minigame_|leather_hit|eff_)', f_mini),
]
