#!/usr/bin/env python3
"""Draws the plug-in's button icon, Quorvin.png: 48 x 48 RGBA, a measuring square on a round badge.

Run from this folder: python3 draw_icon.py
"""
import struct
import zlib

SIZE = 48


def pixel(x, y):
    cx = cy = (SIZE - 1) / 2
    distance = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
    if distance > 23:
        return (0, 0, 0, 0)
    # The set square: a right triangle with tick marks along its two legs.
    in_square = 12 <= x <= 36 and 12 <= y <= 36 and (x - 12) <= (36 - y) + 1
    hollow = 17 <= x and y <= 31 and (x - 17) <= (31 - y) - 4
    tick = (x in (14, 15) and y % 4 == 0) or (y in (34, 35) and x % 4 == 0)
    if in_square and not hollow:
        return (255, 255, 127, 255) if tick else (255, 255, 255, 255)
    edge = max(0, min(255, int((23 - distance) * 255)))
    return (30, 96, 150, edge)


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(SIZE)) for y in range(SIZE))
png = (b"\x89PNG\r\n\x1a\n"
       + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
       + chunk(b"IDAT", zlib.compress(rows, 9))
       + chunk(b"IEND", b""))
with open("Quorvin.png", "wb") as out:
    out.write(png)
