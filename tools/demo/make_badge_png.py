#!/usr/bin/env python3
"""Writes the demo screen's bitmap picture (assets/Textures/Demo/badge.png): a round green badge
with a gold ring and a light leaf, drawn pixel by pixel with soft edges. Standard library only."""
import math
import struct
import sys
import zlib
from pathlib import Path

SIZE = 160


def clamp(v):
    return max(0, min(255, int(round(v))))


def pixel(x, y):
    cx = cy = SIZE / 2
    dx, dy = x + 0.5 - cx, y + 0.5 - cy
    r = math.hypot(dx, dy)
    outer = SIZE / 2 - 2
    # coverage of the disc, one pixel of soft edge
    alpha = max(0.0, min(1.0, outer - r + 0.5))
    if alpha <= 0:
        return (0, 0, 0, 0)
    t = (y / SIZE)
    base = (30 + 20 * (1 - t), 110 + 40 * (1 - t), 60 + 20 * (1 - t))
    ring = outer - r
    if ring < 8:
        gold = (222, 180, 80) if ring > 1.5 else (160, 120, 40)
        base = gold
    # a leaf: the area between two circles, tilted
    ang = math.radians(40)
    lx = dx * math.cos(ang) + dy * math.sin(ang)
    ly = -dx * math.sin(ang) + dy * math.cos(ang)
    leaf_r = 52
    off = 34
    in_leaf = math.hypot(lx, ly - off) < leaf_r and math.hypot(lx, ly + off) < leaf_r and ring >= 8
    if in_leaf:
        vein = abs(ly) < 1.6 and abs(lx) < 44
        base = (250, 245, 220) if not vein else (60, 130, 70)
    return (clamp(base[0]), clamp(base[1]), clamp(base[2]), clamp(alpha * 255))


def write_png(path):
    rows = []
    for y in range(SIZE):
        row = bytearray([0])
        for x in range(SIZE):
            row.extend(pixel(x, y))
        rows.append(bytes(row))
    raw = b"".join(rows)

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    Path(path).write_bytes(png)


if __name__ == "__main__":
    root = Path(__file__).resolve().parents[2]
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else root / "assets/Textures/Demo/badge.png"
    write_png(out)
    print(out)
