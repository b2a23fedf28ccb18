"""Pictures 166 (the chef's hat marking an item from the recipe program,
16 x 11) and 169 (the grey "i" button marking an item with a shopping tip,
9 x 10), both GIF.

The corners of the "i" button are the GIF's transparent colour, silver
(192, 192, 192); no other pixel of it has that colour or one close to it, so
leaving out the corner colour leaves out the corners only.
"""

from .canvas import from_rows

HAT_KEY = {".": (255, 255, 255), "k": (0, 0, 0)}

CHEF_HAT = [
    "....kkk..kkk....",
    "...k...kk...k...",
    ".kk..........kk.",
    "k..............k",
    "k..............k",
    ".k............k.",
    "..k..........k..",
    "..kkkkkkkkkkkk..",
    "..k.k.k..k.k.k..",
    "..k.k.k..k.k.k..",
    "..kkkkkkkkkkkk..",
]

INFO_KEY = {
    ".": (192, 192, 192),  # transparent
    "o": (104, 104, 112),
    "L": (232, 232, 236),
    "l": (214, 214, 220),
    "M": (160, 160, 168),
    "b": (0, 64, 208),
}

INFO = [
    "...ooo...",
    ".ooLLLoo.",
    ".oLLbLlo.",
    "oLLLLLllo",
    "oLLbbllMo",
    "oLLLbllMo",
    "olLLbllMo",
    ".olbbbMo.",
    ".ooMMMoo.",
    "...ooo...",
]

TRANSPARENT_INDEX_COLOUR = INFO_KEY["."]


def chef_hat():
    return from_rows(CHEF_HAT, HAT_KEY)


def info_button():
    return from_rows(INFO, INFO_KEY)
