"""Pictures 162 to 165: the flags of the United Kingdom, France, the United
States and Canada, each 128 x 82.

Each flag is laid out in its own design units and stretched to 128 x 82, as
the Language dialog stretches them again to its buttons.
"""

import math

from .canvas import Smooth

WIDTH = 128
HEIGHT = 82

WHITE = (255, 255, 255)


class Stretched(Smooth):
    """A flag canvas addressed in design units of `units_wide` x `units_high`."""

    def __init__(self, units_wide, units_high, background):
        super().__init__(WIDTH, HEIGHT, background)
        self.sx = WIDTH / units_wide
        self.sy = HEIGHT / units_high

    def shape(self, points, fill):
        self.polygon([(x * self.sx, y * self.sy) for x, y in points], fill)

    def box(self, left, top, right, bottom, fill):
        self.shape([(left, top), (right, top), (right, bottom), (left, bottom)], fill)


def band(start, end, near, far):
    """The band beside the line start-end, from `near` to `far` units to its left."""
    dx, dy = end[0] - start[0], end[1] - start[1]
    length = math.hypot(dx, dy)
    nx, ny = dy / length, -dx / length
    return [
        (start[0] + nx * near, start[1] + ny * near),
        (end[0] + nx * near, end[1] + ny * near),
        (end[0] + nx * far, end[1] + ny * far),
        (start[0] + nx * far, start[1] + ny * far),
    ]


def united_kingdom():
    blue, red = (1, 33, 105), (200, 16, 46)
    flag = Stretched(60, 30, blue)
    centre = (30, 15)
    corners = [(-2, -1), (62, -1), (62, 31), (-2, 31)]
    for corner in corners:
        flag.shape(band(centre, corner, -3, 3), WHITE)
    # The thin red saltire is counterchanged: on every arm it keeps to the
    # same turning side, so the broad white is uppermost next to the hoist.
    for corner in corners:
        flag.shape(band(centre, corner, 0, 2), red)
    flag.box(25, 0, 35, 30, WHITE)
    flag.box(0, 10, 60, 20, WHITE)
    flag.box(27, 0, 33, 30, red)
    flag.box(0, 12, 60, 18, red)
    return flag.result()


def france():
    flag = Stretched(3, 2, WHITE)
    flag.box(0, 0, 1, 2, (0, 85, 164))
    flag.box(2, 0, 3, 2, (239, 65, 53))
    return flag.result()


def star(cx, cy, outer, sx, sy):
    """A five-pointed star, one point up, in design units stretched by (sx, sy)."""
    inner = outer * 0.382
    points = []
    for i in range(10):
        radius = outer if i % 2 == 0 else inner
        angle = math.pi / 2 + i * math.pi / 5
        points.append(((cx + radius * math.cos(angle)) * sx, (cy - radius * math.sin(angle)) * sy))
    return points


def united_states():
    red, blue = (178, 34, 52), (60, 59, 110)
    flag = Stretched(1.9, 1.0, WHITE)
    # Whole-pixel stripe edges keep the thirteen stripes crisp.
    edges = [round(i * HEIGHT / 13) for i in range(14)]
    for i in range(0, 13, 2):
        flag.rectangle(0, edges[i], WIDTH, edges[i + 1], red)
    canton_right = round(WIDTH * 0.76 / 1.9)
    flag.rectangle(0, 0, canton_right, edges[7], blue)
    across = canton_right / 12
    down = edges[7] / 10
    for row in range(9):
        first = 1 if row % 2 == 0 else 2
        for column in range(first, 12, 2):
            flag.polygon(star(column * across, (row + 1) * down, 2.5, 1, 1), WHITE)
    return flag.result()


# The right half of the maple leaf, from its top point down to the stem, in
# units of the leaf's height with the top point at (0, 0).
MAPLE_RIGHT = [
    (0.000, 0.000),
    (0.080, 0.150),
    (0.150, 0.115),
    (0.120, 0.420),
    (0.250, 0.260),
    (0.290, 0.330),
    (0.470, 0.290),
    (0.420, 0.470),
    (0.490, 0.500),
    (0.260, 0.690),
    (0.290, 0.780),
    (0.030, 0.745),
    (0.040, 1.000),
]


def maple_leaf(cx, top, height):
    right = [(cx + x * height, top + y * height) for x, y in MAPLE_RIGHT]
    left = [(cx - x * height, top + y * height) for x, y in reversed(MAPLE_RIGHT)]
    return right + left


def canada():
    red = (216, 6, 33)
    flag = Stretched(4, 2, WHITE)
    flag.box(0, 0, 1, 2, red)
    flag.box(3, 0, 4, 2, red)
    leaf = maple_leaf(WIDTH / 2, HEIGHT * 0.12, HEIGHT * 0.77)
    flag.polygon(leaf, red)
    return flag.result()
