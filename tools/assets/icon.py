"""Icon 128: the application icon, a ruled notepad under a dark blue binder
strip with its rings, and a green check mark on the page.

Sizes from 22 pixels up, and the scalable SVG, are drawn from one outline on a
64-unit grid; the 16 pixel icon is set by hand so that it stays crisp.
"""

from .canvas import Smooth, Vector, from_rows

SIZES = [16, 22, 24, 32, 48, 64, 128, 256]

CLEAR = (0, 0, 0, 0)
SHADOW = (0, 0, 0, 60)
PAGE = (255, 255, 255, 255)
PAGE_EDGE = (150, 156, 170, 255)
RULE = (150, 190, 235, 255)
MARGIN = (232, 120, 120, 255)
BAND = (24, 40, 112, 255)
BAND_LIGHT = (72, 92, 168, 255)
RING = (200, 204, 214, 255)
RING_DARK = (88, 90, 100, 255)
HOLE = (64, 64, 72, 255)
CHECK = (20, 150, 40, 255)
CHECK_EDGE = (8, 84, 20, 255)

RINGS_X = (19, 32, 45)


def outline(canvas, unit):
    def u(*values):
        return [v * unit for v in values]

    canvas.rounded(*u(11, 12, 57, 62), radius=3 * unit, fill=SHADOW)
    canvas.rounded(*u(8, 9, 55, 60), radius=3 * unit, fill=PAGE_EDGE)
    canvas.rounded(*u(9, 10, 54, 59), radius=2.4 * unit, fill=PAGE)
    for y in range(24, 58, 6):
        canvas.rectangle(*u(10, y, 53, y + 1), fill=RULE)
    canvas.rectangle(*u(17, 14, 18, 58), fill=MARGIN)
    canvas.rounded(*u(5, 3, 58, 13), radius=2 * unit, fill=BAND)
    canvas.rectangle(*u(6, 4, 57, 5.5), fill=BAND_LIGHT)
    for x in RINGS_X:
        canvas.ellipse(*u(x - 3, 16, x + 3, 20), fill=HOLE)
        canvas.rounded(*u(x - 3, 6, x + 3, 19), radius=3 * unit, fill=RING_DARK)
        canvas.rounded(*u(x - 1.6, 7.5, x + 1.6, 17.5), radius=1.6 * unit, fill=BAND)
        canvas.rectangle(*u(x - 2.3, 9, x - 1.6, 17.5), fill=RING)
        canvas.rectangle(*u(x - 1.6, 13, x + 1.6, 20), fill=PAGE)
        canvas.ellipse(*u(x - 3, 17, x + 3, 21), fill=HOLE)
        canvas.rectangle(*u(x - 3, 13, x - 1.6, 19), fill=RING_DARK)
        canvas.rectangle(*u(x + 1.6, 13, x + 3, 19), fill=RING_DARK)
    check = [(22, 40), (31, 49), (50, 26)]
    canvas.line([(x * unit, y * unit) for x, y in check], fill=CHECK_EDGE, width=9 * unit)
    canvas.line([(x * unit, y * unit) for x, y in check], fill=CHECK, width=6 * unit)


def drawn(size):
    canvas = Smooth(size, size, CLEAR)
    outline(canvas, size / 64)
    return canvas.result()


def scalable():
    """The icon as an SVG document on the 64-unit grid."""
    canvas = Vector(64, 64)
    outline(canvas, 1)
    return canvas.result()


SMALL_KEY = {
    " ": CLEAR,
    "s": SHADOW,
    "e": PAGE_EDGE,
    "w": PAGE,
    "r": RULE,
    "m": MARGIN,
    "B": BAND,
    "H": BAND_LIGHT,
    "o": RING_DARK,
    "g": CHECK,
    "G": CHECK_EDGE,
}

SMALL = [
    "                ",
    " HHHHHHHHHHHHHH ",
    " BoBBBoBBBoBBBB ",
    " BoBBBoBBBoBBBB ",
    "  owwwowwwowwe  ",
    "  owwwowwwowwes ",
    "  ewmwwwwwwwwes ",
    "  ermrrrrrrGGes ",
    "  ewmwwwwwGgGes ",
    "  eGmwwwwGgGwes ",
    "  GgGrrrGgGrres ",
    "  eGgGwGgGwwwes ",
    "  ewGgGgGwwwwes ",
    "  ewmGgGwwwwwes ",
    "  eeeeGeeeeeees ",
    "   sssssssssss  ",
]


def make(size):
    if size == 16:
        return from_rows(SMALL, SMALL_KEY)
    return drawn(size)
