#!/usr/bin/env python3
"""Compares screenshots pixel by pixel: for each PNG in folder A that folder B
also holds, the share of pixels that differ by more than a threshold (largest
channel difference, 0-255) and the mean difference; with --out, a picture of
where they differ. Python's standard library only."""
import argparse
import pathlib
import struct
import sys
import zlib


def read_png(path):
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    at, chunks, header = 8, [], None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        elif kind == b"IEND":
            break
    width, height, depth, colour, _, _, interlace = header
    channels = {2: 3, 6: 4, 0: 1, 4: 2}.get(colour)
    if depth != 8 or channels is None or interlace:
        raise ValueError(f"{path}: only 8-bit, non-interlaced grey/RGB/RGBA PNGs")
    raw = zlib.decompress(b"".join(chunks))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up = previous[x]
            corner = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(line)
        previous = line
    return width, height, channels, rows


def write_png(path, width, height, rows):
    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                     chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def compare(a, b, threshold, out):
    wa, ha, ca, ra = read_png(a)
    wb, hb, cb, rb = read_png(b)
    if (wa, ha) != (wb, hb):
        return f"sizes differ: {wa}x{ha} and {wb}x{hb}"
    differ, total = 0, 0
    picture = []
    for y in range(ha):
        line = bytearray()
        for x in range(wa):
            pa = ra[y][x * ca:x * ca + 3]
            pb = rb[y][x * cb:x * cb + 3]
            delta = max(abs(pa[i] - pb[i]) for i in range(3))
            total += delta
            if delta > threshold:
                differ += 1
                line += bytes((255, 0, 0))
            else:
                grey = sum(pa) // 12
                line += bytes((grey, grey, grey))
        picture.append(line)
    if out:
        write_png(out, wa, ha, picture)
    pixels = wa * ha
    return f"{100.0 * differ / pixels:6.2f} % of pixels differ by more than {threshold}, mean difference {total / pixels:.2f}"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("a", type=pathlib.Path)
    parser.add_argument("b", type=pathlib.Path)
    parser.add_argument("--threshold", type=int, default=8)
    parser.add_argument("--out", type=pathlib.Path, help="folder for pictures of the differences")
    args = parser.parse_args()
    if args.out:
        args.out.mkdir(parents=True, exist_ok=True)
    pairs = [(args.a, args.b)] if args.a.is_file() else \
        [(f, args.b / f.name) for f in sorted(args.a.glob("*.png")) if (args.b / f.name).is_file()]
    if not pairs:
        sys.exit("no screenshots in common")
    for a, b in pairs:
        out = args.out / f"diff_{a.name}" if args.out else None
        print(f"{a.name:28} {compare(a, b, args.threshold, out)}")


if __name__ == "__main__":
    main()
