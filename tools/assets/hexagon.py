"""Picture 138: the colour hexagon of the Colors dialog, 46 x 40.

Seen from above, the colour cube with its white corner toward the viewer is a
hexagon: the six pure hues sit at its corners (red on the right, then yellow,
green, cyan, blue and magenta counter-clockwise), white in the middle, and
every colour in between is the brightest colour of its hue and saturation.
Tapping it therefore picks a sensible colour anywhere.
"""

import math

from PIL import Image

WIDTH = 46
HEIGHT = 40
SAMPLES = 4  # per pixel and axis, for the smooth outline
BACKGROUND = (255, 255, 255)
RADIUS = 22.75  # centre to corner, in pixels


def colour_at(x, y):
    """The colour at (x, y) in hexagon units (corner at distance 1, y up), or None outside."""
    # Remove the common part of the three channels: the point is r*R + g*G + b*B
    # with R, G, B the unit vectors at 0, 120 and 240 degrees and min(r, g, b) = 0.
    d = 2 * y / math.sqrt(3)  # g - b
    for r, g, b in ((x + d / 2, d, 0.0), (x - d / 2, 0.0, -d), (0.0, (d - 2 * x) / 2, (-d - 2 * x) / 2)):
        if min(r, g, b) >= -1e-9:
            chroma = max(r, g, b)
            if chroma > 1:
                return None
            lift = 1 - chroma
            return tuple(min(1.0, c + lift) for c in (r, g, b))
    return None


def make():
    image = Image.new("RGB", (WIDTH, HEIGHT))
    cx = (WIDTH - 1) / 2
    cy = (HEIGHT - 1) / 2
    for py in range(HEIGHT):
        for px in range(WIDTH):
            total = [0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px - cx + (sx + 0.5) / SAMPLES - 0.5) / RADIUS
                    y = -(py - cy + (sy + 0.5) / SAMPLES - 0.5) / RADIUS
                    colour = colour_at(x, y)
                    if colour is None:
                        colour = tuple(c / 255 for c in BACKGROUND)
                    for i in range(3):
                        total[i] += colour[i]
            image.putpixel((px, py), tuple(round(255 * t / SAMPLES**2) for t in total))
    return image
