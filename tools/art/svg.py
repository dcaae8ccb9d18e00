"""Drawing primitives and the house style shared by every family of pictures.

Style: flat fills with one dark outline, light from the top left (a lighter band on the upper
left of a shape, a darker band on its lower right), a small palette per folder derived from the
folder colour of the picture manifest.
"""

INK = (42, 31, 43)          # every outline
WHITE = (255, 250, 240)
BLACK = (0, 0, 0)
SKIN = (246, 214, 190)
GOLD = (232, 186, 64)
STEEL = (176, 184, 198)

# Grade colours 1..5: plain, good, rare, epic, legendary (frames, badges, gems).
GRADES = [(150, 140, 130), (96, 170, 90), (70, 130, 210), (160, 90, 200), (236, 170, 40)]


def clamp(v, lo, hi):
    return max(lo, min(hi, v))


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def light(c, t=0.35):
    return mix(c, (255, 255, 255), t)


def dark(c, t=0.35):
    return mix(c, (0, 0, 0), t)


def grey(c):
    g = int(0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2])
    return (g, g, g)


def hx(c):
    return '#%02x%02x%02x' % tuple(clamp(int(v), 0, 255) for v in c)


def num(v):
    s = ('%.2f' % v).rstrip('0').rstrip('.')
    return '0' if s == '-0' else s


def line_width(w, h):
    """Outline width in pixels: thin on small icons, never hair-thin, never heavy."""
    return clamp(min(w, h) / 40.0, 1.5, 4.0)


def attrs(fill=None, stroke=INK, sw=None, opacity=None, extra=''):
    out = []
    out.append('fill="%s"' % (hx(fill) if isinstance(fill, tuple) else (fill or 'none')))
    if stroke is not None and sw:
        out.append('stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"'
                   % (hx(stroke) if isinstance(stroke, tuple) else stroke, num(sw)))
    if opacity is not None:
        out.append('opacity="%s"' % num(opacity))
    if extra:
        out.append(extra)
    return ' '.join(out)


def rect(x, y, w, h, fill, sw=0, rx=0, stroke=INK, opacity=None, extra=''):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" %s/>' % (
        num(x), num(y), num(w), num(h), num(rx), attrs(fill, stroke, sw, opacity, extra))


def circle(cx, cy, r, fill, sw=0, stroke=INK, opacity=None, extra=''):
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (num(cx), num(cy), num(r),
                                                    attrs(fill, stroke, sw, opacity, extra))


def ellipse(cx, cy, rx, ry, fill, sw=0, stroke=INK, opacity=None, extra=''):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (
        num(cx), num(cy), num(rx), num(ry), attrs(fill, stroke, sw, opacity, extra))


def poly(points, fill, sw=0, stroke=INK, opacity=None, extra=''):
    pts = ' '.join('%s,%s' % (num(x), num(y)) for x, y in points)
    return '<polygon points="%s" %s/>' % (pts, attrs(fill, stroke, sw, opacity, extra))


def polyline(points, stroke, sw, opacity=None):
    pts = ' '.join('%s,%s' % (num(x), num(y)) for x, y in points)
    return '<polyline points="%s" %s/>' % (pts, attrs(None, stroke, sw, opacity))


def path(d, fill, sw=0, stroke=INK, opacity=None, extra=''):
    return '<path d="%s" %s/>' % (d, attrs(fill, stroke, sw, opacity, extra))


def line(x1, y1, x2, y2, stroke, sw, opacity=None):
    return '<line x1="%s" y1="%s" x2="%s" y2="%s" %s/>' % (
        num(x1), num(y1), num(x2), num(y2), attrs(None, stroke, sw, opacity))


def text(x, y, s, size, fill, family='Liberation Serif', weight='bold', stroke=INK, sw=0,
         anchor='middle', spacing=0):
    outline = ''
    if sw:
        outline = ' stroke="%s" stroke-width="%s" stroke-linejoin="round" paint-order="stroke"' % (
            hx(stroke), num(sw))
    return ('<text x="%s" y="%s" font-family="%s" font-size="%s" font-weight="%s" '
            'text-anchor="%s" letter-spacing="%s" fill="%s"%s>%s</text>') % (
        num(x), num(y), family, num(size), weight, anchor, num(spacing), hx(fill), outline, s)


def group(body, transform=None, opacity=None, extra=''):
    a = ''
    if transform:
        a += ' transform="%s"' % transform
    if opacity is not None:
        a += ' opacity="%s"' % num(opacity)
    if extra:
        a += ' ' + extra
    return '<g%s>%s</g>' % (a, ''.join(body) if isinstance(body, list) else body)


def fit(body, w, h, unit=100.0, margin=0.0):
    """Draws `body`, laid out in a unit x unit box, centred and scaled into w x h."""
    s = min(w, h) * (1 - 2 * margin) / unit
    return group(body, 'translate(%s %s) scale(%s)' % (num((w - unit * s) / 2), num((h - unit * s) / 2),
                                                       num(s)))


def unit_width(w, h, unit=100.0, margin=0.0):
    """The outline width in unit space that comes out as the house line width in pixels."""
    return line_width(w, h) / (min(w, h) * (1 - 2 * margin) / unit)


def linear(gid, stops, x2=0, y2=1):
    st = ''.join('<stop offset="%s" stop-color="%s"/>' % (num(o), hx(c)) for o, c in stops)
    return '<linearGradient id="%s" x1="0" y1="0" x2="%s" y2="%s">%s</linearGradient>' % (gid, num(x2), num(y2), st)


def radial(gid, stops):
    st = ''.join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (num(o), hx(c), num(a))
                 for o, c, a in stops)
    return '<radialGradient id="%s">%s</radialGradient>' % (gid, st)


def document(w, h, body, defs='', anchor=None):
    extra = ''
    if anchor is not None:
        extra = ' data-anchor="%s %s"' % (num(anchor[0]), num(anchor[1]))
    d = '<defs>%s</defs>' % defs if defs else ''
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"%s>\n'
            '%s%s\n</svg>\n') % (w, h, w, h, extra, d, '\n'.join(body) if isinstance(body, list) else body)


def shaded_rect(x, y, w, h, base, sw, rx=0):
    """A plate lit from the top left: base fill, a light top band, a dark bottom band, outline."""
    band = max(2.0, h * 0.18)
    inset = sw * 0.9
    out = [rect(x, y, w, h, base, 0, rx)]
    out.append(rect(x + inset, y + inset, w - 2 * inset, band, light(base, 0.3), 0, max(0, rx - inset)))
    out.append(rect(x + inset, y + h - inset - band * 0.7, w - 2 * inset, band * 0.7, dark(base, 0.18), 0,
                    max(0, rx - inset)))
    out.append(rect(x, y, w, h, None, sw, rx))
    return ''.join(out)


class Rng:
    """A small deterministic generator so that the same name always draws the same picture."""

    def __init__(self, seed_text):
        import zlib
        self.state = zlib.crc32(seed_text.encode()) or 1

    def next(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7fffffff
        return self.state / 0x7fffffff

    def range(self, lo, hi):
        return lo + (hi - lo) * self.next()
