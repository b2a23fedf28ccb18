"""Bitmaps 130 and 135 (the binder strip along the top of the list page, 14 x 19)
and bitmap 131 (the coupon mark, 20 x 20), all 24 bits.

The strip is a dark blue band; under it lies the white paper of the page, into
which each ring of bitmap 130 goes through a punched hole.
"""

from .canvas import Smooth, from_rows

STRIP_KEY = {
    "H": (72, 92, 168),  # band, lit top edge
    "B": (24, 40, 112),  # band
    "S": (12, 20, 64),  # band, lower edge
    "q": (208, 210, 220),  # shadow of the band on the paper
    ".": (255, 255, 255),  # paper
    "W": (250, 250, 252),  # ring, highlight
    "L": (204, 206, 214),  # ring, light
    "M": (150, 152, 162),  # ring, middle
    "D": (88, 90, 100),  # ring, dark
    "e": (170, 170, 176),  # rim of the hole
    "h": (64, 64, 72),  # hole
}

RING = [
    "HHHHHHHHHHHHHH",
    "BBBBBBBBBBBBBB",
    "BBBBBBBBBBBBBB",
    "BBBBBDMMDBBBBB",
    "BBBBDLWWLDBBBB",
    "BBBDLMDDMLDBBB",
    "BBBDWDBBDLDBBB",
    "SSSDWDSSDLDSSS",
    "qqqDWDqqDLDqqq",
    "...DWD..DLD...",
    "...DWD..DLD...",
    "...DWD..DLD...",
    "...DWD..DLD...",
    "...DWD..DLD...",
    "..eDWDeeDLDe..",
    ".ehDWDhhDLDhe.",
    ".ehhhhhhhhhhe.",
    "..ehhhhhhhhe..",
    "...eeeeeeee...",
]

BAND = [
    "HHHHHHHHHHHHHH",
    "BBBBBBBBBBBBBB",
    "BBBBBBBBBBBBBB",
    "BBBBBBBBBBBBBB",
    "BBBBBBBBBBBBBB",
    "BBBBBBBBBBBBBB",
    "BBBBBBBBBBBBBB",
    "SSSSSSSSSSSSSS",
    "qqqqqqqqqqqqqq",
    "..............",
    "..............",
    "..............",
    "..............",
    "..............",
    "..............",
    "..............",
    "..............",
    "..............",
    "..............",
]

COUPON_KEY = {
    "X": (0, 96, 0),
}

DOLLAR = [
    "   X   ",
    " XXXXX ",
    "XX X   ",
    "XX X   ",
    " XXXX  ",
    "  XXXX ",
    "   X XX",
    "   X XX",
    "XXXXXX ",
    "   X   ",
]


def ring():
    return from_rows(RING, STRIP_KEY)


def band():
    return from_rows(BAND, STRIP_KEY)


def coupon():
    canvas = Smooth(20, 20, (255, 255, 255))
    canvas.polygon([(10, 0), (20, 10), (10, 20), (0, 10)], fill=(168, 124, 0))
    canvas.polygon([(10, 1.4), (18.6, 10), (10, 18.6), (1.4, 10)], fill=(255, 214, 0))
    canvas.polygon([(10, 2.6), (17.4, 10), (10, 10), (2.6, 10)], fill=(255, 236, 96))
    image = canvas.result()
    for y, row in enumerate(DOLLAR):
        for x, char in enumerate(row):
            if char != " ":
                image.putpixel((7 + x, 5 + y), COUPON_KEY[char])
    return image
