#!/usr/bin/python3
"""Draws Pelmora's bitmaps, pictures and icons and synthesizes its sounds.

Regenerate everything (from the top of the repository; needs Debian's
python3-pil, which building Pelmora does not):

    /usr/bin/python3 tools/make_assets.py

It writes resources/images/, resources/sounds/ and resources/icons/; the
files it writes are committed, so that a build needs none of this.
"""

import os
import sys

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from assets import binder, flags, hexagon, icon, marks, sounds, tips, toolbar  # noqa: E402
from assets.canvas import to_gif_palette, write_bmp  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
IMAGES = os.path.join(ROOT, "images")
SOUNDS = os.path.join(ROOT, "sounds")
ICONS = os.path.join(ROOT, "icons")


def exact_palette(image):
    """The picture as a palette picture holding exactly its own colours."""
    colours = sorted({colour for _, colour in image.getcolors(maxcolors=256)})
    index = {colour: i for i, colour in enumerate(colours)}
    result = Image.new("P", image.size)
    result.putpalette([channel for colour in colours for channel in colour])
    result.putdata([index[colour] for colour in image.getdata()])
    return result


def write_gif(name, image, transparent=None):
    if image.getcolors(maxcolors=256) is None:
        paletted = to_gif_palette(image)
    else:
        paletted = exact_palette(image)
    options = {"optimize": False}
    if transparent is not None:
        palette = paletted.getpalette()
        options["transparency"] = next(
            i for i in range(len(palette) // 3) if tuple(palette[3 * i : 3 * i + 3]) == transparent
        )
    paletted.save(os.path.join(IMAGES, name), **options)


def write_images():
    os.makedirs(IMAGES, exist_ok=True)
    write_bmp(os.path.join(IMAGES, "BITMAP_128.bmp"), toolbar.make(), palette=toolbar.PALETTE)
    write_bmp(os.path.join(IMAGES, "BITMAP_130.bmp"), binder.ring())
    write_bmp(os.path.join(IMAGES, "BITMAP_131.bmp"), binder.coupon())
    write_bmp(os.path.join(IMAGES, "BITMAP_135.bmp"), binder.band())
    colours = hexagon.make()
    write_bmp(os.path.join(IMAGES, "BITMAP_138.bmp"), colours)
    colours.save(os.path.join(IMAGES, "IMAGE_138.jpg"), quality=95, subsampling=0)
    write_gif("IMAGE_162.gif", flags.united_kingdom())
    write_gif("IMAGE_163.gif", flags.france())
    write_gif("IMAGE_164.gif", flags.united_states())
    write_gif("IMAGE_165.gif", flags.canada())
    write_gif("IMAGE_166.gif", marks.chef_hat())
    write_gif("IMAGE_168.gif", tips.make())
    write_gif("IMAGE_169.gif", marks.info_button(), transparent=marks.TRANSPARENT_INDEX_COLOUR)


def write_icons():
    icon.make(256).save(os.path.join(IMAGES, "ICON_128.png"))
    for size in icon.SIZES:
        folder = os.path.join(ICONS, "hicolor", f"{size}x{size}", "apps")
        os.makedirs(folder, exist_ok=True)
        icon.make(size).save(os.path.join(folder, "pelmora.png"))
    folder = os.path.join(ICONS, "hicolor", "scalable", "apps")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "pelmora.svg"), "w", encoding="utf-8") as out:
        out.write(icon.scalable())


def write_sounds():
    os.makedirs(SOUNDS, exist_ok=True)
    for name, make in sounds.SOUNDS.items():
        sounds.write_wav(os.path.join(SOUNDS, f"{name}.wav"), make())


def main():
    write_images()
    write_icons()
    write_sounds()


if __name__ == "__main__":
    main()
