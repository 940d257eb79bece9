#!/usr/bin/env python3
"""Draws sprites/icons/spotlight.png: the shape the next-level hint cuts out of
its shade. An opaque pill in the middle of a clear 160 x 480 picture; the hint
stretches the field made from it (twice the picture) over 1200 x 3600 canvas
pixels, so the pill becomes a 460 x 190 hole around the button."""
import math
import struct
import sys
import zlib

WIDTH, HEIGHT = 160, 480
PILL_W, PILL_H = 123, 51


def coverage(x, y):
    # Signed distance to a pill (a rounded box with half-height corners), 1 inside.
    cx, cy = x + 0.5 - WIDTH / 2, y + 0.5 - HEIGHT / 2
    r = PILL_H / 2
    qx, qy = abs(cx) - (PILL_W / 2 - r), abs(cy) - (PILL_H / 2 - r)
    d = math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r
    return max(0.0, min(1.0, 0.5 - d))


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def main(path):
    rows = bytearray()
    for y in range(HEIGHT):
        rows.append(0)
        for x in range(WIDTH):
            rows += bytes((255, 255, 255, round(coverage(x, y) * 255)))
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as out:
        out.write(png)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets/sprites/icons/spotlight.png")
