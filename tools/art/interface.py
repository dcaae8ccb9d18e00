"""The interface: panels and popup frames, buttons in their normal, lit, pressed and off forms,
the hub's tabs, bars and gauges, badges, arrows, the tutorial pointer, logos and the title.

States: lit ("on") is lighter with a warm glow edge; pressed ("pushed") is darker and sits 3
pixels lower with no highlight; off is grey.
"""
import copy
import re

import figure
import items
from svg import (GOLD, INK, WHITE, circle, dark, document, fit, grey, group, light, line, mix, path,
                 poly, rect, shaded_rect, text, unit_width)

PAPER = (240, 226, 190)
WOOD = (150, 100, 60)
DARK = (40, 40, 52)
DIALOGUE_PAPER = (246, 236, 212)
LEVEL_BAND = (30, 20, 24)  # under the bracket's red levels: about 5:1
TAB_PLATE = (22, 15, 12)  # under the tabs' dark orange names: about 5:1


def panel(p, style=None, state='normal'):
    return document(p.w, p.h, panel_body(p, style, state))


def panel_body(p, style=None, state='normal'):
    w, h, sw = p.w, p.h, max(2.5, p.lw)
    c = p.colour
    r = min(18, min(w, h) * .12)
    if style is None:
        style = ('paper' if re.search(r'paper|diary|merchant|quest', p.path) else
                 'talk' if re.search(r'talk|blackbar|life_bg|namebox_fight|options_bg|credits_bg', p.path) else
                 'wood' if re.search(r'blacksmith|list/|shop/|hunting', p.path) else 'frame')
    o = []
    if style == 'paper':
        base = PAPER if state != 'off' else grey(PAPER)
        o += [rect(sw, sw, w - 2 * sw, h - 2 * sw, dark(base, .25), sw, r),
              rect(sw + 8, sw + 8, w - 2 * sw - 16, h - 2 * sw - 16, base, sw * .6, r * .6)]
        # no ruled lines: the diary writes its sentences and rewards anywhere on the page
    elif style == 'talk':
        o += [rect(sw, sw, w - 2 * sw, h - 2 * sw, DARK, sw, r, opacity=None),
              rect(sw + 6, sw + 6, w - 2 * sw - 12, h - 2 * sw - 12, None, 2, r * .6, stroke=light(c, .4))]
    elif style == 'wood':
        base = mix(WOOD, c, .35) if state != 'off' else grey(WOOD)
        o += [rect(sw, sw, w - 2 * sw, h - 2 * sw, dark(base, .2), sw, r),
              rect(sw + 10, sw + 10, w - 2 * sw - 20, h - 2 * sw - 20, light(base, .45), sw * .6, r * .5)]
        o += [circle(x, y, 4, GOLD, 1.5) for x in (sw + 12, w - sw - 12) for y in (sw + 12, h - sw - 12)] if min(w, h) > 60 else []
    else:
        base = c if state != 'off' else grey(c)
        o += [rect(sw, sw, w - 2 * sw, h - 2 * sw, dark(base, .1), sw, r),
              rect(sw + 6, sw + 6, w - 2 * sw - 12, h - 2 * sw - 12, light(base, .55), sw * .6, r * .6),
              rect(sw + 3, sw + 3, w - 2 * sw - 6, h - 2 * sw - 6, None, 2, r * .8, stroke=GOLD)]
    if state == 'lit':
        o.append(rect(sw + 2, sw + 2, w - 2 * sw - 4, h - 2 * sw - 4, None, 5, r, stroke=(255, 214, 90)))
    return o


def glyph(kind, sw):
    if kind == 'x':
        return [path('M28 28 L72 72 M72 28 L28 72', None, sw * 4, stroke=INK),
                path('M28 28 L72 72 M72 28 L28 72', None, sw * 2.4, stroke=WHITE)]
    if kind == 'next':
        return [poly([(30, 22), (78, 50), (30, 78)], WHITE, sw)]
    if kind == 'plus':
        return [path('M50 20 V80 M20 50 H80', None, sw * 4, stroke=INK), path('M50 20 V80 M20 50 H80', None, sw * 2.4,
                                                                           stroke=WHITE)]
    if kind == 'gear':
        import math
        pts = []
        for i in range(16):
            a = math.pi * i / 8
            r = 40 if i % 2 == 0 else 30
            pts.append((50 + r * math.cos(a), 50 + r * math.sin(a)))
        return [poly(pts, (220, 220, 230), sw), circle(50, 50, 12, DARK, sw)]
    if kind == 'lock':
        return [path('M36 46 v-10 a14 14 0 0 1 28 0 v10', None, sw * 2.4, stroke=(220, 220, 230)),
                rect(28, 44, 44, 34, GOLD, sw, 6)]
    if kind == 'sword':
        return items.sword_icon('straight', ((220, 225, 235), None), ((120, 80, 50), GOLD), sw)
    if kind == 'armor':
        return items.armour_icon('plate', ((200, 208, 222), GOLD), sw)
    if kind == 'helmet':
        return items.helmet_icon('cap', ((200, 208, 222), GOLD), sw)
    if kind == 'hammer':
        return [rect(44, 30, 10, 60, (150, 100, 60), sw, 3), rect(24, 14, 50, 22, (150, 155, 170), sw, 4)]
    return []


def glyph_of(base):
    # Only buttons without a caption, or whose caption stands clear of the left end, carry a glyph:
    # the equipment tabs and the recipe buttons are written on by the game across their width.
    # The music and sound switches carry none: their captions are long in French and Spanish, and
    # one pair of pictures serves both switches.
    for key, g in (('_x', 'x'), ('talk_close', 'x'), ('next', 'next'), ('option', 'gear')):
        if key in base:
            return g
    return None


def button_state(base):
    if 'pushed' in base:
        return 'pressed'
    if re.search(r'(weapon|armor|helmet|use)on$|(gemmenu|itemmenu)1$', base):
        return 'lit'
    if base.endswith('off') or base == 'button_lock2':
        return 'off'
    return 'normal'


def button(p, colour=None, state=None, icon=None):
    w, h = p.w, p.h
    state = state or button_state(p.base)
    c = colour or p.colour
    if state == 'off':
        c = grey(c)
    elif state == 'lit':
        c = light(c, .25)
    elif state == 'pressed':
        c = dark(c, .2)
    if re.match(r'^gear/button_(weapon|armor|helmet)(on|off)\.png$', p.path):
        # the equipment tabs: the game writes the chosen one's name white, the others' dark grey
        c = (58, 62, 84) if state == 'lit' else (222, 222, 228)
    elif re.match(r'^shop/button_(gem|item)menu[12]\.png$', p.path):
        # the shop's tabs: the chosen one (1) carries a white name, the other (2) a dark grey one
        c = (104, 66, 40) if state == 'lit' else (228, 216, 192)
    elif p.path == 'tournament/button_tournament.png':
        # a league's Enter button: a white word and its fee in gold, deep enough for the gold to
        # read through a locked league's veil
        c = (88, 24, 32)
    elif p.path == 'tournament/fight/button_fight.png':
        # the waiting room's FIGHT, written in black
        c = (222, 118, 96)
    elif p.path == 'gear/button_useon.png':
        # the worn piece's plate, "Equipped" in white: deep, with the lit edge
        c = dark(p.colour, .45)
    elif p.path in ('list/button_make.png', 'list/button_lock.png', 'gear/button_use.png', 'simul/button_sellshop.png'):
        # white captions, and the unlock price in gold: a deep tone of the button's own hue
        c = dark(c, .55)
    elif p.path == 'shop/button_gem.png':
        # a row's buy or sell button: a white caption over the price in gold
        c = (78, 50, 34)
    sw = max(2.0, p.lw)
    dy = 3 if state == 'pressed' else 0
    r = min(h / 2.2, 20)
    if re.match(r'^gear/button_(weapon|armor|helmet)(on|off)\.png$', p.path):
        # the tabs' names stand 11 to 32 px above the foot and up to 5 px from the sides (French
        # and Spanish): round corners would cut in under their ends
        r = 7
    o = [rect(sw, sw + 3, w - 2 * sw, h - 2 * sw - 3, dark(c, .45), sw, r)]  # the button's foot
    if state == 'pressed':
        o.append(rect(sw, sw + dy, w - 2 * sw, h - 2 * sw - 3, c, sw, r))
    else:
        o.append(shaded_rect(sw, sw, w - 2 * sw, h - 2 * sw - 3, c, sw, r))
    if state == 'lit':
        o.append(rect(sw / 2, sw / 2, w - sw, h - sw, None, 3, r + 2, stroke=(255, 214, 90)))
    if re.match(r'button_(bgm|sound)off$', p.base):
        # the music and sound switches when off: a switch thrown to the left at the free right end
        # (the game writes the caption centred 130 px in)
        tx, ty, tw, th = w - 62, (h - 3) / 2 - 11, 44, 22
        o += [rect(tx, ty, tw, th, (70, 70, 76), 2, th / 2), circle(tx + th / 2, ty + th / 2, th / 2 - 3, (200, 200, 204), 2),
              line(tx + tw - 15, ty + 6, tx + tw - 7, ty + th - 6, (200, 200, 204), 2.5),
              line(tx + tw - 7, ty + 6, tx + tw - 15, ty + th - 6, (200, 200, 204), 2.5)]
    elif re.match(r'button_(bgm|sound)on$', p.base):
        # and when on: the switch thrown to the right over green, a tick at its free left end
        tx, ty, tw, th = w - 62, (h - 3) / 2 - 11, 44, 22
        o += [rect(tx, ty, tw, th, (58, 150, 70), 2, th / 2),
              circle(tx + tw - th / 2, ty + th / 2, th / 2 - 3, WHITE, 2),
              path('M%s %s l4 5 l8 -10' % (tx + 6, ty + th / 2), None, 2.5, stroke=WHITE)]
    icon = icon or glyph_of(p.base)
    if icon and w < 1.6 * h:  # a square button: the glyph is its face
        gs = unit_width(min(w, h), min(w, h), 100, .18)
        size = min(w, h) - 6
        o.append(group(glyph(icon, gs), 'translate(%s %s) scale(%s)' % ((w - size) / 2, (h - size) / 2 + dy - 1,
                                                                         size * .64 / 100 * 1.0) if False else
                       'translate(%s %s) scale(%s)' % ((w - size * .7) / 2, (h - 3 - size * .7) / 2 + dy, size * .7 / 100)))
    elif icon:
        s = (h - 3) * .6 / 100
        gs = 2.5 / s
        o.append(group(glyph(icon, gs), 'translate(%s %s) scale(%s)' % (h * .25, (h - 3) * .2 + dy, s)))
    return document(w, h, o)


def tab(p):
    """The hub's five tabs: room, smithy, hunt, diary, shop. The game writes each tab's name in dark
    orange (pale when chosen) along the bottom 50 px, so the icon keeps to the top and the name gets
    a near-black plate almost as wide as the tab."""
    lit = '_on' in p.base
    c = (200, 150, 90) if lit else (120, 90, 70)
    sw = 3
    plate_top = 56
    o = [rect(sw, sw, p.w - 2 * sw, p.h - 2 * sw, dark(c, .25), sw, 14),
         rect(sw + 5, sw + 5, p.w - 2 * sw - 10, plate_top - sw - 6, c, 2, 10),
         rect(sw + 1, plate_top, p.w - 2 * sw - 2, p.h - plate_top - sw - 1, TAB_PLATE, 0, 10)]
    if lit:
        o.append(rect(2, 2, p.w - 4, p.h - 4, None, 4, 15, stroke=(255, 214, 90)))
    n = p.n
    s = 0.46
    icon = {
        1: [poly([(14, 50), (50, 16), (86, 50)], (200, 80, 70), 4), rect(24, 48, 52, 40, (240, 220, 180), 4),
            rect(42, 62, 16, 26, (120, 80, 50), 3)],
        2: [path('M10 40 h56 q18 0 24 14 h-28 l-8 10 h-28 z', (150, 155, 170), 4), rect(30, 64, 30, 14, (120, 126, 140), 4),
            rect(20, 78, 50, 10, (100, 105, 120), 4)],
        3: items.sword_icon('straight', ((220, 225, 235), None), ((120, 80, 50), GOLD), 4),
        4: [rect(18, 14, 60, 74, (90, 120, 180), 4, 6), rect(74, 18, 10, 66, PAPER, 4), rect(30, 30, 36, 16, PAPER, 3, 3)],
        5: [path('M24 40 q0 -20 26 -20 q26 0 26 20 l8 44 h-68 z', (200, 160, 80), 4), circle(50, 60, 12, GOLD, 4)],
    }.get(n, [])
    o.append(group(icon, 'translate(%s 6) scale(%s)' % (p.w / 2 - 50 * s, s)))
    return document(p.w, p.h, o)


def bar(p):
    w, h = p.w, p.h
    sw = max(1.5, min(3, h / 10))
    b = p.base
    fills = {'hp': (220, 70, 70), 'atk': (240, 150, 60), 'def': (90, 130, 210), 'spd': (90, 190, 110),
             'cri': (240, 200, 60)}
    if p.path.startswith('gear/bar_'):  # the stats boards: each bar in its number's colour
        fills = dict(zip(('hp', 'atk', 'def', 'spd', 'cri'), (c for _, c in STATS)))
    key = b.replace('bar_', '')
    if key in fills:
        return document(w, h, [shaded_rect(sw / 2, sw / 2, w - sw, h - sw, fills[key], sw, h / 2)])
    if b == 'bar_exp2':
        # the game writes "Lv.N" and "EXP/need" in pale ink across the whole bar: a deep fill
        # with only a hairline of light keeps them readable on the filled part too
        fill = (28, 78, 108)
        return document(w, h, [rect(sw / 2, sw / 2, w - sw, h - sw, fill, sw, h / 2),
                               line(h / 2, sw + 2, w - h / 2, sw + 2, light(fill, .35), 1.5)])
    if b == 'main_shop_gage2':
        return document(w, h, [shaded_rect(sw / 2, sw / 2, w - sw, h - sw, (250, 200, 70), sw, h / 2)])
    if b in ('bar_life1', 'bar_life2'):
        c = (110, 210, 90) if b == 'bar_life1' else (230, 90, 70)
        return document(w, h, [shaded_rect(sw / 2, sw / 2, w - sw, h - sw, c, sw, h / 3)])
    if b.startswith('tournament_line'):
        c = (90, 70, 60) if p.n in (1, 3) else (250, 200, 70)
        return document(w, h, [rect(0, 0, w, h, c)])
    if b in ('bar_main_money', 'bar_main_heart', 'bar_tournament_money', 'icon_sell_number'):
        icon = 'heart' if 'heart' in b else 'coin'
        c = (245, 120, 170) if icon == 'heart' else GOLD
        # the love figure is written in pure red (255, 0, 0), which reads only on near black
        o = [rect(sw, sw, w - 2 * sw, h - 2 * sw, (6, 5, 8) if 'heart' in b else DARK, sw, h / 2)]
        if b != 'icon_sell_number':
            s = (h - 4) / 100
            o.append(group(items.symbol(icon, c, 3 / s), 'translate(2 2) scale(%s)' % s))
        return document(w, h, o)
    c = p.colour
    if b == 'mainpopup_codenamebar':
        # the name bar, and the text field drawn over it 26 px narrower from the same picture: flat,
        # without an outline, so the two read as one field
        field = (44, 34, 48)
        return document(w, h, [rect(0, 0, w, h, field, 0, h / 2.4),
                               rect(h / 3, 3, w - h / 1.5, 3, dark(field, .4), 0, 1.5)])
    if b == 'main_talkbar':
        # the talk menu's and the quest choice's rows, 130 apart (as tall as the picture): the game
        # writes the line in black about the middle and the pale "Choice N" tag in the top 27 px at
        # the left end, so the tag gets a dark ear there and the plate stands below it
        return document(w, h, [rect(12, 1, 128, 40, (44, 30, 36), sw, 10, stroke=dark(c, .5)),
                               rect(sw, 27, w - 2 * sw, h - 27 - sw, PAPER, sw, 14, stroke=dark(c, .5)),
                               rect(sw + 4, 31, w - 2 * sw - 8, 16, light(PAPER, .4), 0, 8)])
    if b.startswith('namebox') or b == 'iconname':  # plates the game writes names and levels on
        if p.n == 2:  # an eliminated entrant: a dark grey plate under names tinted white
            return document(w, h, [rect(sw, sw, w - 2 * sw, h - 2 * sw, grey(dark(c, .45)), sw, min(h / 3, 12)),
                                   rect(sw + 3, sw + 3, w - 2 * sw - 6, h * .25, grey(dark(c, .3)), 0, 6)])
        if b.startswith('namebox'):
            # a bracket's entrant: the game writes the name dark brown in the upper half and the
            # level bright red in the lower, so the lower half is near black
            knight = p.n == 3
            top = light((200, 160, 70) if knight else c, .55)
            return document(w, h, [rect(sw, sw, w - 2 * sw, h - 2 * sw, LEVEL_BAND, sw, min(h / 3, 12)),
                                   rect(sw + 1, sw + 1, w - 2 * sw - 2, h * .53 - sw, top, 0, min(h / 3, 12) - 1),
                                   rect(sw + 3, sw + 3, w - 2 * sw - 6, h * .16, light(top, .4), 0, 6),
                                   line(sw + 8, h * .53, w - sw - 8, h * .53, GOLD if knight else dark(top, .3), 2)])
        return document(w, h, [rect(sw, sw, w - 2 * sw, h - 2 * sw, light(c, .55), sw, min(h / 3, 12)),
                               rect(sw + 3, sw + 3, w - 2 * sw - 6, h * .25, light(c, .75), 0, 6)])
    # frames of bars and name plates (the smithy's activity line is written pale grey on its bar)
    o = [rect(sw, sw, w - 2 * sw, h - 2 * sw, dark(c, .65 if b == 'main_shop_bar' else .45), sw, min(h / 2, 16)),
         rect(sw + 3, sw + 3, w - 2 * sw - 6, h - 2 * sw - 6, None, 1.5, min(h / 2, 14), stroke=light(c, .4))]
    return document(w, h, o)


def strip(p):
    """Full-width strips along the top or the bottom of a screen."""
    c = mix(WOOD, p.colour, .3)
    o = [rect(-4, 4, p.w + 8, p.h, dark(c, .2), 3), rect(-4, 4, p.w + 8, 10, light(c, .3), 0),
         line(0, 4, p.w, 4, INK, 3)]
    if p.path == 'simul/top_bar.png':
        return document(p.w, p.h, o + smithy_counters(p))
    o += [circle(x, p.h / 2 + 6, 4, GOLD, 1.5) for x in range(30, p.w, 120)]
    return document(p.w, p.h, o)


def smithy_counters(p):
    """The smithy's top bar carries the gold and the red mastery figure, each written right-aligned
    28 px above the bar's foot (at x 282 and 589): a near-black slot under each, which only red reads
    on, with a coin at the left end of the gold's and a hammer at the mastery's."""
    y, h = p.h - 28 - 16, 32
    o = []
    for left, right, emblem in ((104, 296, 'coin'), (416, 603, 'hammer')):
        o.append(rect(left, y, right - left, h, (6, 4, 4), 2, 10, stroke=GOLD))
        s = (h - 6) / 100
        g = items.symbol('coin', GOLD, 3 / s) if emblem == 'coin' else glyph('hammer', 3 / s)
        o.append(group(g, 'translate(%s %s) scale(%s)' % (left + 5, y + 3, s)))
    o += [circle(x, p.h / 2 + 6, 4, GOLD, 1.5) for x in (30, 356, 626)]
    return o


def logo_plate(p):
    """Header ribbons: the screen's emblem on both ends; the game writes the words."""
    c = p.colour
    sw = 3
    w, h = p.w, p.h
    # the smithy's ribbons carry pale words (the piece's name, the mastery line) and red and gold
    # numbers: a near-black plate
    smithy = 'logo_blacksmith' in p.path
    # the mini-game's ribbon carries the piece's name centred 27 px above its foot: its plate sits
    # low, so the name stands in the plate's middle rather than on its lower edge
    top, foot = (22, 2) if p.path.endswith('logo_blacksmith_mini.png') else (12, 12)
    mid = (top + h - foot) / 2
    o = [path('M4 %s L40 %s H%s L%s %s L%s %s H40 z' % (mid, top, w - 40, w - 4, mid, w - 40, h - foot),
              dark(c, .55 if smithy else .1), sw),
         rect(36, top + 2, w - 72, h - top - foot - 4, (4, 3, 3) if smithy else light(c, .25), sw, 8)]
    if 'logo_hunting' in p.path:
        # the stage popup writes "Hunt Duration" in white and the time in red 69 px below the
        # ribbon's top: a black plate reaching below them carries both
        o[1] = rect(36, 26, w - 72, h - 30, (0, 0, 0), sw, 8)
    icon = 'coin' if 'shop' in p.path else 'sword' if 'hunting' in p.path else 'hammer'
    # small emblems at the ends, clear of the words the game writes across the middle
    s = min((h - 30) / 100.0, 0.6)
    for x in (44, w - 44 - 100 * s):
        g = items.symbol(icon, GOLD, 3 / s) if icon != 'hammer' else glyph('hammer', 3 / s)
        o.append(group(g, 'translate(%s %s) scale(%s)' % (x, mid - 50 * s, s)))
    return document(w, h, o)


TITLE_WORD = {'en': ('Tarnwick', 'Liberation Serif'), 'kr': ('타른윅', 'Noto Serif CJK KR'),
              'jp': ('ターンウィック', 'Noto Serif CJK JP'), 'zh': ('塔恩維克', 'Noto Sans CJK TC')}


def title(p):
    # the game shows title_en.png in Chinese too: its Chinese variant carries the Chinese name
    lang = 'zh' if p.lang == 'zh' else p.base.split('_')[1]
    word, font = TITLE_WORD.get(lang, TITLE_WORD['en'])
    w, h = p.w, p.h
    # a sword slanted behind the word, point up to the right, and a red ribbon under it: laid level,
    # its crossguard stood beside a short word (the Korean and Chinese names) like a letter I
    blade = [path('M70 96 H470 L500 110 L470 124 H70 z', (220, 225, 235), 4), line(80, 110, 470, 110, WHITE, 3),
             rect(52, 76, 18, 68, GOLD, 4, 4), rect(14, 100, 38, 20, (120, 80, 50), 4, 4), circle(10, 110, 10, GOLD, 4)]
    o = [group(blade, 'translate(%s %s) rotate(-14 255 110)' % ((w - 510) / 2, h / 2 - 110))]
    o.append(path('M%s %s q%s 26 %s 0 l-14 22 l14 22 q-%s -26 -%s 0 l14 -22 z' % (
        w * .12, h * .72, w * .38, w * .76, w * .38, w * .76), (200, 60, 60), 4))
    size = {'en': h * .46, 'kr': h * .4, 'jp': h * .3, 'zh': h * .36}.get(lang, h * .42)
    o.append(text(w / 2, h / 2 + size * .36, word, size, (250, 210, 90), font, 'bold', INK, 10))
    o.append(text(w / 2, h / 2 + size * .36, word, size, (250, 210, 90), font, 'bold'))
    return document(w, h, o)


def studio_logo(p):
    w, h = p.w, p.h
    o = [circle(w / 2, h / 2 - 20, 110, (60, 50, 70), 4), circle(w / 2, h / 2 - 20, 96, None, 3, stroke=GOLD),
         group([path('M10 40 h56 q18 0 24 14 h-28 l-8 10 h-28 z', (180, 185, 200), 3),
                rect(30, 64, 30, 14, (150, 155, 170), 3), rect(20, 78, 50, 10, (130, 135, 150), 3)],
               'translate(%s %s) scale(1.5)' % (w / 2 - 75, h / 2 - 110)),
         text(w / 2, h - 24, 'TARNWICK WORKS', 30, (240, 220, 180), 'Liberation Sans', 'bold', INK, 3)]
    return document(w, h, o)


def badge(p):
    w, h = p.w, p.h
    if p.base == 'notification':
        return document(w, h, [circle(w / 2, h / 2, w / 2 - 3, (220, 50, 50), 3),
                               text(w / 2, h * .72, '!', h * .6, WHITE, 'Liberation Sans', 'bold')])
    if p.base == 'tutorial':
        # the pointing hand: the game stands it below the control it points at (50 below, or at a
        # place of its step, such as between the category box's rows) and bobs it 30 up, where the
        # next row's label is: the hand is 38 px tall with its finger's tip at the picture's top,
        # so it keeps above the label of the row below
        hand, tip = 38, 1
        finger = path('M40 94 q-20 -10 -22 -36 l-6 -16 q2 -8 10 -2 l10 14 v-44 q0 -8 8 -8 q8 0 8 8 '
                      'v30 q10 -4 16 2 q10 -2 14 6 q10 0 10 10 v18 q0 24 -16 28 z', WHITE, 3.5 * 100 / hand)
        scale = hand / 100.0
        return document(w, h, [group(finger, 'translate(%s %s) scale(%s)' % ((w - hand) / 2 - 4 * scale, tip, scale))])
    if p.base == 'iconname':
        return bar(p)
    return button(p)


def test_picture(p):
    c = p.colour
    if 'button' in p.base:
        return button(p)
    return document(p.w, p.h, [rect(1, 1, p.w - 2, p.h - 2, c, 2, min(6, min(p.w, p.h) / 4)),
                               rect(4, 4, p.w - 8, max(1, (p.h - 8) * .2), light(c, .3), 0, 3)])


# Plates whose name line is dark and whose other lines are pale: a light band carries the name,
# a dark body the rest. The number is the band's height from the top edge, in pixels.
BANDED = {'list/blacksmith_box1.png': 70, 'merchant/popup/merchant_popup_material.png': 92,
          'info/gearinfo.png': 66, 'info/hunting_popup_item.png': 68}
BODY = (12, 9, 8)  # dark enough for the red short counts (255, 0, 0) at 4.9:1


def banded(p):
    w, h, sw = p.w, p.h, max(2.5, p.lw)
    r = min(18, min(w, h) * .12)
    band = BANDED[p.path]
    inner = sw + 8
    # the hub's own popups keep their folder's hue; the smithy's plates are dark wood
    body = dark(p.colour, .5) if p.path.startswith('main/') else BODY
    o = [rect(sw, sw, w - 2 * sw, h - 2 * sw, dark(body, .3), sw, r),
         rect(inner, inner, w - 2 * inner, h - 2 * inner, body, sw * .6, r * .6),
         rect(inner, inner, w - 2 * inner, band - inner, PAPER, sw * .6, r * .6),
         line(inner + 10, band, w - inner - 10, band, GOLD, 2)]
    return document(w, h, o)


def monster_panel(p):
    """The stage popup's monster panel: the game writes each monster's win chance in pale ink and
    "Winning Rate" in red above it, both outlined black, from the top edge to the frames 109 px
    below it: a black band there carries both."""
    body = panel_body(p, 'wood')
    sw = max(2.5, p.lw)
    # from the outline down, for a two-line caption reaches to 3 px below the top edge
    body.insert(2, rect(sw, sw, p.w - 2 * sw, 112 - sw, (0, 0, 0), sw, min(18, min(p.w, p.h) * .12)))
    return document(p.w, p.h, body)


def stage_plate(p):
    """The stage popup's plate. Under the ground's black name a parchment plate, and a dark band under
    the white difficulty word and the pale description beside and below it (the game writes the name
    from x 92 and the word up to x 548 at y 789, the description's two lines about y 722; the plate
    stands from x 10, its foot at y 0)."""
    w, h = p.w, p.h
    inner = max(2.5, p.lw) + 10
    band = [rect(inner, h - 818, w - 2 * inner, 818 - 688, BODY, 2),
            line(inner + 10, h - 818 + 4, w - inner - 10, h - 818 + 4, GOLD, 2),
            rect(70, h - 810, 325, 42, PAPER, 2, 10)]
    return document(w, h, panel_body(p, 'wood') + band)


# The knight's five stats in the order the boards list them, each with the colour the game writes
# its number in (the bars under the numbers take the same colour, so a number and its bar pair up).
STATS = [('heart', (167, 0, 89)), ('sword', (109, 22, 223)), ('shield', (217, 145, 8)), ('boot', (70, 212, 40)),
         ('star', (56, 222, 255))]


def stats_plate(p):
    """The knight's stats board of the equipment and gift popups: a dark slate, for the game writes the
    orange, green and cyan stat numbers and the pink intimacy on it, with pale plaques under the two
    numbers it writes in dark red and violet (HP and ATK). The game writes each number right-aligned
    at x 247, 43 + 40 k px from the top, with its bar below; each row starts with its stat's icon, and
    a heart stands over the intimacy the game writes at (60, 161)."""
    w, h, sw = p.w, p.h, max(2.5, p.lw)
    slate = (54, 50, 66)
    o = [rect(sw, sw, w - 2 * sw, h - 2 * sw, dark(p.colour, .1), sw, 14),
         rect(sw + 6, sw + 6, w - 2 * sw - 12, h - 2 * sw - 12, slate, sw * .6, 9),
         rect(sw + 3, sw + 3, w - 2 * sw - 6, h - 2 * sw - 6, None, 2, 12, stroke=GOLD)]
    o += [rect(150, y - 14, 104, 28, light(p.colour, .75), 2, 8) for y in (43, 83)]
    for k, (kind, c) in enumerate(STATS):
        y = 43 + 40 * k
        icon = items.symbol(kind, light(c, .25) if k < 2 else c, 6)
        o.append(group(icon, 'translate(%s %s) scale(.26)' % (112, y - 13)))
    o.append(group(items.symbol('heart', (254, 127, 127), 5), 'translate(44 112) scale(.32)'))
    return document(w, h, o)


# Under a row's two stat figures: the game writes each in its stat's colour, and a row shows the
# figures of its piece's kind in one place (ATK and SPD, DEF and HP, HP and CRI, or love), so light
# and dark inks share it; the chip is dark, and the game writes the two dark inks (ATK's violet and
# HP's magenta) in their light tints on these rows.
STAT_CHIP = (30, 26, 34)


def stat_chip(x, y, w, h):
    return rect(x, y, w, h, STAT_CHIP, 2, 10)


def equipment_card(p, state='normal'):
    """A row of the equipment list: the game writes the stat icons 12 px right of the card's centre,
    28 px above it and 17 below, and the figures from 36 px right of it."""
    body = panel_body(p, 'frame', state)
    body.append(stat_chip(p.w / 2 - 8, p.h / 2 - 48, 120, 86))
    return body


def worn_card(p):
    """A row of the equipment list for the piece she wears: lit, with a dark band under the name the
    game writes in white (91 px above the card's centre)."""
    w, h, sw = p.w, p.h, max(2.5, p.lw)
    inner = sw + 6
    body = equipment_card(p, 'lit')
    band = h / 2 - 91
    body[2:2] = [rect(inner, inner, w - 2 * inner, band + 18 - inner, dark(p.colour, .45), 0, 10),
                 line(inner + 8, band + 18, w - inner - 8, band + 18, GOLD, 2)]
    return document(w, h, body)


def sell_card(p):
    """A row of the shop's sell list: the game writes the stat icons 109 px left of the card's centre,
    3 and 48 px below it, the figures from 82 px left of it (a love value 110 px above the foot)."""
    body = panel_body(p, 'wood')
    body.append(stat_chip(p.w / 2 - 130, p.h / 2 - 18, 122, 86))
    return document(p.w, p.h, body)


# Plates of the options popup that carry a black title the game writes in a light head band:
# the band's height from the top edge, in pixels (the title stands 28 and 31 px below that edge).
TITLED = {'option/options_bg.png': 56, 'option/credits_bg.png': 58}


def titled_plate(p):
    w, h, sw = p.w, p.h, max(2.5, p.lw)
    head = TITLED[p.path]
    body = panel_body(p, 'talk')
    body.insert(1, rect(sw + 6, sw + 6, w - 2 * sw - 12, head - sw - 6, PAPER, 0, 10))
    body.insert(2, line(sw + 12, head, w - sw - 12, head, GOLD, 2))
    return document(w, h, body)


def gift_card(p):
    """A row of the gift list: a dark chip under the pink love value the game writes from 36 px right
    of the card's centre, 10.5 px above it, with a heart at its left end that says the value is love."""
    body = panel_body(p, 'frame')
    top = p.h / 2 - 10.5 - 16
    body.append(rect(p.w / 2 - 4, top, 124, 32, dark(p.colour, .65), 2, 10))
    heart = items.symbol('heart', (245, 120, 170), 8)
    body.append(group(heart, 'translate(%s %s) scale(.26)' % (p.w / 2 + 1, top + 3)))
    return document(p.w, p.h, body)


def drop_panel(p):
    """The stage popup's drop panel: a dark head band under the white "Drop Item" the game writes 20 px
    below the panel's top edge."""
    w, sw = p.w, max(2.5, p.lw)
    body = panel_body(p, 'wood')
    body.insert(2, rect(sw, sw, w - 2 * sw, 44 - sw, BODY, sw, min(18, min(w, p.h) * .12)))
    body.insert(3, line(sw + 12, 44, w - sw - 12, 44, GOLD, 2))
    return document(w, p.h, body)


def dialogue_box(p):
    """The dialogue box's four bubbles: the game writes the speaker's name and the line in black from
    13 px inside the left edge, so the box is a light parchment with a thin frame."""
    w, h = p.w, p.h
    o = [rect(1.25, 1.25, w - 2.5, h - 2.5, DIALOGUE_PAPER, 2.5, 14),
         rect(5.5, 5.5, w - 11, h - 11, None, 1.2, 10, stroke=dark(DIALOGUE_PAPER, .3)),
         rect(7, 7, w - 14, max(6, h * .08), light(DIALOGUE_PAPER, .5), 0, 8)]
    return document(w, h, o)


# The hub's small dialogs write a black title (when they have one) and white sentences on one
# panel: a flat body of this tone carries both at 4.5:1, so no band stands empty over a notice.
MID_TONE = (151, 108, 78)


def mid_tone_panel(p):
    w, h, sw = p.w, p.h, max(2.5, p.lw)
    r = min(18, min(w, h) * .12)
    o = [rect(sw, sw, w - 2 * sw, h - 2 * sw, dark(MID_TONE, .45), sw, r),
         rect(sw + 7, sw + 7, w - 2 * sw - 14, h - 2 * sw - 14, MID_TONE, sw * .6, r * .6),
         rect(sw + 3, sw + 3, w - 2 * sw - 6, h - 2 * sw - 6, None, 1.5, r * .8, stroke=GOLD)]
    return document(w, h, o)


def options_side_panel(p):
    """The options popup's side panel stands on the screen's foot, where the hub's Close button sits
    on the bottom bar at the middle of the screen: the panel's body ends above that bar (its foot is
    left empty), so Close reads as the bar's, not as a button cut by the panel."""
    upper = copy.copy(p)
    upper.h = p.h - 118
    return document(p.w, p.h, panel_body(upper))


def locked_league_cover(p):
    """Laid over a league's row while it is locked: a thin dark veil the league's name, emblem and fee
    show through (the game writes them under it, the fee in gold on the red Enter button), a grey
    frame and a padlock at the free right end."""
    w, h, sw = p.w, p.h, max(2.5, p.lw)
    r = min(18, min(w, h) * .12)
    o = [rect(sw, sw, w - 2 * sw, h - 2 * sw, (50, 50, 56), 0, r, opacity=.3),
         rect(sw, sw, w - 2 * sw, h - 2 * sw, None, sw, r, stroke=(96, 96, 104)),
         group(glyph('lock', 3.2), 'translate(%s %s) scale(.7)' % (w - 96, h / 2 - 35))]
    return document(w, h, o)


def fighter_plate(p):
    """A fighter's plate in the waiting room: a white name over a red level, which reads only on
    black."""
    w, h, sw = p.w, p.h, max(2.5, p.lw)
    r = min(18, min(w, h) * .12)
    return document(w, h, [rect(sw, sw, w - 2 * sw, h - 2 * sw, (4, 3, 4), sw, r),
                           rect(sw + 5, sw + 5, w - 2 * sw - 10, h - 2 * sw - 10, None, 2, r * .6, stroke=GOLD)])


def recall_panel(p):
    """The room's recall popup: the ground's name in black and "Hunting Now" in dark brown on a light
    body, the countdown in red 140 px above the foot on a black band (the red reads only on black),
    and the Call Back button at 55."""
    w, h, sw = p.w, p.h, max(2.5, p.lw)
    body = panel_body(p, 'frame')
    body.insert(3, rect(sw + 6, h - 140 - 24, w - 2 * sw - 12, 48, (0, 0, 0), 0, 8))
    return document(w, h, body)


# Panels drawn for what the game writes on them, by path.
PANELS = {
    'tournament/fight/namebox_fight.png': fighter_plate,
    'main/main_popup/mainpopup_recall_bg.png': recall_panel,
    'tournament/tournament_list_off.png': locked_league_cover,
    'option/option_long_bg.png': options_side_panel,
    'main/main_popup/mainpopup_name_bg.png': mid_tone_panel,
    'talk/talk_bg.png': dialogue_box, 'talk/talk_bg2.png': dialogue_box,
    'talk/talknpc_bg.png': dialogue_box, 'talk/talknpc_bg2.png': dialogue_box,
    'hunting/hunting_item_bg.png': drop_panel,
    'gear/gift_bg.png': gift_card,
    'hunting/big_bg.png': stage_plate,
    'hunting/hunting_ground_bg.png': monster_panel,
    'gear/stamina_bg.png': stats_plate,
    'gear/weapon_bg_use.png': worn_card,
    'gear/weapon_bg.png': lambda p: document(p.w, p.h, equipment_card(p)),
    'shop/item_bg.png': sell_card,
}


def f_panel(p):
    if p.path in PANELS:
        return PANELS[p.path](p)
    if p.path in TITLED:
        return titled_plate(p)
    if p.path in BANDED:
        return banded(p)
    state = 'lit' if p.base.endswith('_use') else 'off' if p.base.endswith('_off') else 'normal'
    return panel(p, None, state)


FAMILIES = [
    (r'^test/', test_picture),
    (r'^main/logo\.png$', studio_logo),
    (r'^main/title_(en|kr|jp)', title),
    (r'^main/botton_mainmenu', tab),
    (r'(button_mainmenu_bg|button_hunting_mainmenu_bg|top_bar|blackbar_logover)\.png$', strip),
    (r'logo_(shop|blacksmith|hunting|blacksmith_mini)\.png$', logo_plate),
    (r'(^|/)(bar_|main_shop_gage|tournament_line|icon_sell_number|mainpopup_codenamebar|main_talkbar|iconname|'
     r'namebox\d|main_shop_bar)', bar),
    (r'(notification|tutorial)\.png$', badge),
    (r'(button|botton|plus\.png)', button),
    (r'.', f_panel),
]
