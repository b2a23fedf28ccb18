"""Bitmap 128: the six 16 x 16 tool-button pictures side by side, 16 colours.

The background is the button-face silver (192, 192, 192). The colour table is
the program's 16-colour standard table, so the bitmap's colours are exactly
those the program uses for a 16-colour palette.
"""

from PIL import Image

from .canvas import from_rows

# Colour-table order: standard entries 0 to 7, then 248 to 255.
PALETTE = [
    (0, 0, 0),
    (0, 0, 128),
    (0, 128, 0),
    (0, 128, 128),
    (128, 0, 0),
    (128, 0, 128),
    (128, 128, 0),
    (192, 192, 192),
    (128, 128, 128),
    (0, 0, 255),
    (0, 255, 0),
    (0, 255, 255),
    (255, 0, 0),
    (255, 0, 255),
    (255, 255, 0),
    (255, 255, 255),
]

KEY = {
    ".": (192, 192, 192),
    "k": (0, 0, 0),
    "n": (0, 0, 128),
    "b": (0, 0, 255),
    "g": (128, 128, 128),
    "w": (255, 255, 255),
    "y": (255, 255, 0),
    "o": (128, 128, 0),
    "G": (0, 128, 0),
    "t": (0, 128, 128),
    "c": (0, 255, 255),
    "r": (255, 0, 0),
    "m": (128, 0, 0),
}

CHECK = [
    "................",
    "................",
    ".............nn.",
    "............nbbn",
    "...........nbbbn",
    "..........nbbbn.",
    "..nn.....nbbbn..",
    ".nbbn...nbbbn...",
    ".nbbbn.nbbbn....",
    "..nbbbnbbbn.....",
    "...nbbbbbn......",
    "....nbbbn.......",
    ".....nbn........",
    "......n.........",
    "................",
    "................",
]

SORT = [
    "................",
    "..kk........n...",
    "..kk........n...",
    ".kkkk.......n...",
    ".k..k.......n...",
    ".kkkk.......n...",
    "kk..kk......n...",
    "k....k......n...",
    "............n...",
    "kkkkkk......n...",
    "....kk......n...",
    "...kk.....nnnnn.",
    "..kk.......nnn..",
    ".kk.........n...",
    "kkkkkk..........",
    "................",
]

PAGE_BACK = [
    "................",
    "....kkkkkkkkk...",
    "...kgkwwwwwwk...",
    "..kggkwwwwwwk...",
    ".kgggkwggggwk...",
    ".kkkkkwwwwwwk...",
    "....kwwggggwk...",
    "....kwwwwwwwk...",
    "...n.kgggggwk...",
    "..nn.kwwwwwwk...",
    ".nbnnnnnggggk...",
    "nbbbbbbnwwwwk...",
    ".nbnnnnnwwwwk...",
    "..nn.kkkkkkkk...",
    "...n............",
    "................",
]

CART = [
    "................",
    "kk..............",
    ".k..............",
    ".kkkkkkkkkkkkkk.",
    "..kwkwkwkwkwkk..",
    "..kkkkkkkkkkkk..",
    "..kwkwkwkwkwk...",
    "...kkkkkkkkkk...",
    "...kwkwkwkwk....",
    "...kkkkkkkkk....",
    "....k...........",
    "....kkkkkkkkkk..",
    "................",
    ".....kk....kk...",
    ".....kk....kk...",
    "................",
]

QUESTION = [
    "................",
    ".....kkkkk......",
    "....kyyyyyk.....",
    "...kyyokkyyk....",
    "...kyyk..kyyk...",
    "....kk...kyyk...",
    ".........kyyk...",
    "........kyyk....",
    ".......kyyk.....",
    "......kyyk......",
    "......kyyk......",
    ".......kk.......",
    "......kyyk......",
    "......kyyk......",
    ".......kk.......",
    "................",
]


def mirrored(rows):
    return [row[::-1] for row in rows]


# Previous, Next and the sort letters read left to right, so the forward page
# is the backward one mirrored.
BUTTONS = [CHECK, SORT, PAGE_BACK, mirrored(PAGE_BACK), CART, QUESTION]


def make():
    strip = Image.new("RGB", (16 * len(BUTTONS), 16))
    for i, rows in enumerate(BUTTONS):
        strip.paste(from_rows(rows, KEY), (16 * i, 0))
    return strip
