#!/usr/bin/env python3
"""Draws the program's 96 x 96 icon (a pink water-lily among dark green
leaves) and writes it as an 8-bit RGB PNG and as a Windows icon group.

Usage: make_icon.py OUT.png OUT.ico
"""
import math
import struct
import sys
import zlib

SIZE = 96


def lily(x, y):
    """Colour of the picture at (x, y) in a 0..1 square."""
    cx, cy = x - 0.5, y - 0.52
    r = math.hypot(cx, cy)
    a = math.atan2(cy, cx)
    # water and leaves
    leaf = (math.sin(7 * x + 3 * y) + math.cos(5 * y - 2 * x)) > 0.3
    colour = (20, 70, 35) if leaf else (10, 40, 30)
    # two rings of petals
    for count, length, phase, shade in ((8, 0.44, 0.0, (238, 130, 170)),
                                        (8, 0.33, math.pi / 8, (250, 170, 200))):
        petal = abs(math.sin(count / 2 * (a - phase)))
        edge = length * (1 - 0.55 * petal)
        if r < edge:
            k = 1 - 0.35 * r / length
            colour = tuple(min(255, int(c * k + 40 * (1 - k))) for c in shade)
    if r < 0.08:
        colour = (245, 205, 60)
    return colour


def rgb_rows(size):
    return [[lily((i + 0.5) / size, (j + 0.5) / size) for i in range(size)] for j in range(size)]


def png_bytes(size):
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in rgb_rows(size))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(
            ">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    ihdr = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(raw, 9)) + \
        chunk(b"IEND", b"")


def bmp_image(size, bits):
    """One icon image as a DIB: 32, 24 or 8 bits per pixel, with its AND mask."""
    rows = rgb_rows(size)[::-1]
    palette = b""
    if bits == 8:
        # 6x6x6 colour cube
        palette = b"".join(bytes((b * 51, g * 51, r * 51, 0))
                           for r in range(6) for g in range(6) for b in range(6))
        palette += b"\x00" * (256 * 4 - len(palette))
    pixels = b""
    for row in rows:
        if bits == 32:
            line = b"".join(bytes((b, g, r, 255)) for r, g, b in row)
        elif bits == 24:
            line = b"".join(bytes((b, g, r)) for r, g, b in row)
        else:
            line = bytes((round(r / 51) * 36 + round(g / 51) * 6 + round(b / 51)) for r, g, b in row)
        line += b"\x00" * ((4 - len(line) % 4) % 4)
        pixels += line
    mask_line = ((size + 31) // 32) * 4
    mask = b"\x00" * (mask_line * size)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, bits, 0,
                         len(pixels) + len(mask), 0, 0, 256 if bits == 8 else 0, 0)
    return header + palette + pixels + mask


def ico_bytes():
    images = [(s, b, bmp_image(s, b)) for s in (96, 72, 64, 48, 32, 16) for b in (32, 24, 8)]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, bits, data in images:
        out += struct.pack("<BBBBHHII", size, size, 0 if bits != 8 else 0, 0, 1, bits,
                           len(data), offset)
        offset += len(data)
    return out + b"".join(data for _, _, data in images)


if __name__ == "__main__":
    with open(sys.argv[1], "wb") as f:
        f.write(png_bytes(SIZE))
    with open(sys.argv[2], "wb") as f:
        f.write(ico_bytes())
