#!/usr/bin/env python3
"""Cuts a wardrobe icon out of a frame the game drew: the centred square,
scaled to 256 x 256, with rounded transparent corners."""
import sys

from PIL import Image, ImageDraw

SIZE = 256


def main(source, target):
    frame = Image.open(source).convert("RGBA")
    width, height = frame.size
    side = width
    top = (height - side) // 2
    icon = frame.crop((0, top, side, top + side)).resize((SIZE, SIZE), Image.LANCZOS)
    mask = Image.new("L", (SIZE, SIZE), 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, SIZE - 1, SIZE - 1), radius=SIZE // 6, fill=255)
    icon.putalpha(mask)
    icon.save(target, optimize=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
