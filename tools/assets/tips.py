"""Picture 168: the pale yellow page behind the shopping tips, 240 x 280, with
the tips publisher's logo in its top-left corner.

The logo of Thriftwell is a gold coin with a green sprout growing from it and
the name beside it in a small hand-set letter face.
"""

from .canvas import Smooth, paste_rows

WIDTH = 240
HEIGHT = 280
PAPER = (255, 250, 208)
EDGE = (226, 214, 150)
GREEN = (30, 104, 48)
LEAF = (72, 160, 64)
GOLD = (232, 176, 32)
GOLD_RIM = (168, 116, 16)
GOLD_SHINE = (252, 220, 112)

# The letters of the name, one row of characters per pixel row; the baseline
# is the last row.
LETTERS = {
    "T": ["XXXXX", "  X  ", "  X  ", "  X  ", "  X  ", "  X  ", "  X  ", "  X  "],
    "h": ["X   ", "X   ", "X   ", "XXX ", "X  X", "X  X", "X  X", "X  X"],
    "r": ["   ", "   ", "   ", "X XX", "XX  ", "X   ", "X   ", "X   "],
    "i": [" ", "X", " ", "X", "X", "X", "X", "X"],
    "f": [" XX", "X  ", "X  ", "XXX", "X  ", "X  ", "X  ", "X  "],
    "t": ["   ", "X  ", "X  ", "XXX", "X  ", "X  ", "X  ", " XX"],
    "w": ["     ", "     ", "     ", "X   X", "X   X", "X X X", "X X X", " X X "],
    "e": ["    ", "    ", "    ", " XX ", "X  X", "XXXX", "X   ", " XXX"],
    "l": ["X", "X", "X", "X", "X", "X", "X", "X"],
}


def word(text):
    """The rows of `text` set in LETTERS, one blank column between letters."""
    rows = [""] * 8
    for i, char in enumerate(text):
        glyph = LETTERS[char]
        width = max(len(row) for row in glyph)
        for y in range(8):
            rows[y] += ("" if i == 0 else " ") + glyph[y].ljust(width)
    return rows


def emblem(canvas, left, top):
    """The coin with its sprout, 18 x 24 pixels from (left, top)."""
    canvas.line([(left + 9, top + 8), (left + 9, top + 3.5)], fill=GREEN, width=1.2)
    canvas.polygon(
        [(left + 9, top + 4), (left + 11.5, top + 0.8), (left + 15.5, top + 0.3), (left + 13.5, top + 3.5), (left + 9, top + 5)],
        fill=LEAF,
    )
    canvas.polygon(
        [(left + 9, top + 5), (left + 6.5, top + 2.2), (left + 3, top + 2), (left + 5, top + 5), (left + 9, top + 6)],
        fill=LEAF,
    )
    canvas.ellipse(left + 0.5, top + 6.5, left + 17.5, top + 23.5, fill=GOLD_RIM)
    canvas.ellipse(left + 1.7, top + 7.7, left + 16.3, top + 22.3, fill=GOLD)
    canvas.ellipse(left + 3.3, top + 9.3, left + 14.7, top + 20.7, fill=None, outline=GOLD_SHINE, width=1.0)


COIN_MARK = [
    "XXXXX",
    "  X  ",
    "  X  ",
    "  X  ",
    "  X  ",
    "  X  ",
]


def make():
    canvas = Smooth(WIDTH, HEIGHT, PAPER)
    emblem(canvas, 6, 5)
    image = canvas.result()
    paste_rows(image, 13, 17, COIN_MARK, {"X": GOLD_RIM})
    paste_rows(image, 28, 16, word("Thriftwell"), {"X": GREEN})
    for x in range(28, 68):
        image.putpixel((x, 26), LEAF)
    for x in range(WIDTH):
        image.putpixel((x, 0), EDGE)
        image.putpixel((x, HEIGHT - 1), EDGE)
    for y in range(HEIGHT):
        image.putpixel((0, y), EDGE)
        image.putpixel((WIDTH - 1, y), EDGE)
    return image

