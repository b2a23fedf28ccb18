"""Small drawing helpers shared by the picture makers.

Pixel art is written as rows of characters, one character a pixel, with a
key from character to colour. Shapes that need smooth edges are drawn on a
larger canvas and scaled down, which gives them anti-aliased edges.
"""

import struct

from PIL import Image, ImageDraw

SUPERSAMPLE = 8


def from_rows(rows, key):
    """An image from rows of characters; `key` maps a character to (r, g, b),
    or to (r, g, b, alpha) for a picture with transparency."""
    height = len(rows)
    width = len(rows[0])
    mode = "RGBA" if len(next(iter(key.values()))) == 4 else "RGB"
    image = Image.new(mode, (width, height))
    for y, row in enumerate(rows):
        if len(row) != width:
            raise ValueError(f"row {y} is {len(row)} pixels wide, not {width}: {row!r}")
        for x, char in enumerate(row):
            image.putpixel((x, y), key[char])
    return image


def paste_rows(image, left, top, rows, key):
    """Draws pixel-art rows onto `image`; a space leaves the pixel as it is."""
    for y, row in enumerate(rows):
        for x, char in enumerate(row):
            if char != " ":
                image.putpixel((left + x, top + y), key[char])


class Smooth:
    """A canvas SUPERSAMPLE times larger than the picture; coordinates are in picture pixels."""

    def __init__(self, width, height, background):
        self.width = width
        self.height = height
        mode = "RGBA" if len(background) == 4 else "RGB"
        self.image = Image.new(mode, (width * SUPERSAMPLE, height * SUPERSAMPLE), background)
        self.draw = ImageDraw.Draw(self.image)

    @staticmethod
    def scale(points):
        return [(x * SUPERSAMPLE, y * SUPERSAMPLE) for x, y in points]

    def polygon(self, points, fill):
        self.draw.polygon(self.scale(points), fill=fill)

    def rectangle(self, left, top, right, bottom, fill):
        self.draw.rectangle(self.scale([(left, top), (right, bottom)]), fill=fill)

    def rounded(self, left, top, right, bottom, radius, fill):
        box = self.scale([(left, top), (right, bottom)])
        self.draw.rounded_rectangle(box, radius=radius * SUPERSAMPLE, fill=fill)

    def ellipse(self, left, top, right, bottom, fill, outline=None, width=0.0):
        self.draw.ellipse(
            self.scale([(left, top), (right, bottom)]),
            fill=fill,
            outline=outline,
            width=round(width * SUPERSAMPLE),
        )

    def line(self, points, fill, width):
        self.draw.line(self.scale(points), fill=fill, width=round(width * SUPERSAMPLE), joint="curve")

    def result(self):
        return self.image.resize((self.width, self.height), Image.Resampling.BOX)


class Vector:
    """The same drawing calls as Smooth, written as an SVG document whose
    user units are picture pixels."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.shapes = []

    @staticmethod
    def number(value):
        return f"{value:.3f}".rstrip("0").rstrip(".")

    @classmethod
    def paint(cls, fill):
        red, green, blue = fill[:3]
        text = f'fill="#{red:02x}{green:02x}{blue:02x}"'
        if len(fill) == 4 and fill[3] != 255:
            text += f' fill-opacity="{cls.number(fill[3] / 255)}"'
        return text

    def rectangle(self, left, top, right, bottom, fill):
        self.rounded(left, top, right, bottom, 0, fill)

    def rounded(self, left, top, right, bottom, radius, fill):
        n = self.number
        corner = f' rx="{n(radius)}"' if radius else ""
        self.shapes.append(
            f'<rect x="{n(left)}" y="{n(top)}" width="{n(right - left)}" height="{n(bottom - top)}"'
            f"{corner} {self.paint(fill)}/>"
        )

    def ellipse(self, left, top, right, bottom, fill):
        n = self.number
        self.shapes.append(
            f'<ellipse cx="{n((left + right) / 2)}" cy="{n((top + bottom) / 2)}"'
            f' rx="{n((right - left) / 2)}" ry="{n((bottom - top) / 2)}" {self.paint(fill)}/>'
        )

    def line(self, points, fill, width):
        n = self.number
        path = " ".join(f"{n(x)},{n(y)}" for x, y in points)
        stroke = self.paint(fill).replace("fill", "stroke")
        self.shapes.append(
            f'<polyline points="{path}" fill="none" {stroke} stroke-width="{n(width)}"'
            ' stroke-linejoin="round"/>'
        )

    def result(self):
        body = "".join(f"  {shape}\n" for shape in self.shapes)
        return (
            '<svg xmlns="http://www.w3.org/2000/svg"'
            f' width="{self.width}" height="{self.height}" viewBox="0 0 {self.width} {self.height}">\n'
            f"{body}</svg>\n"
        )


def to_gif_palette(image, colours=256):
    """The RGB picture as a palette picture, without dithering."""
    return image.quantize(colors=colours, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)


def write_bmp(path, image, palette=None):
    """Writes a Windows bitmap file: 24 bits for an RGB picture, or 4 bits when
    `palette` (16 (r, g, b) colours) is given; rows bottom-up, padded to 4 bytes."""
    width, height = image.size
    if palette is None:
        bits = 24
        table = b""
        stride = (width * 24 + 31) // 32 * 4
        rows = []
        for y in range(height - 1, -1, -1):
            row = bytearray()
            for x in range(width):
                r, g, b = image.getpixel((x, y))
                row += bytes((b, g, r))
            rows.append(bytes(row.ljust(stride, b"\0")))
    else:
        bits = 4
        if len(palette) != 16:
            raise ValueError("a 4-bit bitmap needs 16 colours")
        index = {colour: i for i, colour in enumerate(palette)}
        table = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
        stride = (width * 4 + 31) // 32 * 4
        rows = []
        for y in range(height - 1, -1, -1):
            nibbles = [index[image.getpixel((x, y))] for x in range(width)]
            if len(nibbles) % 2:
                nibbles.append(0)
            row = bytes(nibbles[i] << 4 | nibbles[i + 1] for i in range(0, len(nibbles), 2))
            rows.append(row.ljust(stride, b"\0"))
    pixels = b"".join(rows)
    offset = 14 + 40 + len(table)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(pixels), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    with open(path, "wb") as out:
        out.write(header + info + table + pixels)
