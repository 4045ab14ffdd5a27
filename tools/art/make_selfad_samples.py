#!/usr/bin/env python3
"""Draws the sample self-promotion catalogue's pictures: plain PNGs that say they are samples.

The sample catalogue (assets/SelfAd/normal.conf) stands in when no content server is configured.
Its icons and pictures are flat colour with blocky lettering, written with zlib alone, so that
nobody mistakes them for a real promotion.

    python3 tools/art/make_selfad_samples.py    # rewrite assets/SelfAd/{icon,pic}/*.png
"""

import os
import struct
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "assets", "SelfAd")

GLYPHS = {
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    " ": ["00000"] * 7,
}


def png(path, w, h, pixels):
    rows = b"".join(b"\x00" + bytes(pixels[y * w * 3:(y + 1) * w * 3]) for y in range(h))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def picture(path, w, h, background, lines):
    px = bytearray(background * (w * h))
    # A dark frame so the edge of the sample shows on any backdrop.
    for y in range(h):
        for x in range(w):
            if x < 6 or y < 6 or x >= w - 6 or y >= h - 6:
                px[(y * w + x) * 3:(y * w + x) * 3 + 3] = bytes((30, 30, 30))
    total = sum(7 * s + 2 * s for _, s in lines)
    top = (h - total) // 2
    for text, scale in lines:
        width = len(text) * 6 * scale - scale
        left = (w - width) // 2
        for i, ch in enumerate(text):
            for gy, row in enumerate(GLYPHS[ch]):
                for gx, bit in enumerate(row):
                    if bit != "1":
                        continue
                    for dy in range(scale):
                        for dx in range(scale):
                            x = left + (i * 6 + gx) * scale + dx
                            y = top + gy * scale + dy
                            if 0 <= x < w and 0 <= y < h:
                                px[(y * w + x) * 3:(y * w + x) * 3 + 3] = bytes((255, 255, 255))
        top += 9 * scale
    png(path, w, h, px)


def main():
    os.makedirs(os.path.join(OUT, "icon"), exist_ok=True)
    os.makedirs(os.path.join(OUT, "pic"), exist_ok=True)
    picture(os.path.join(OUT, "icon", "sample_icon_1.png"), 128, 128, bytes((46, 111, 181)),
            [("SAMPLE", 3), ("APP 1", 3)])
    picture(os.path.join(OUT, "icon", "sample_icon_2.png"), 128, 128, bytes((160, 60, 60)),
            [("SAMPLE", 3), ("APP 2", 3)])
    picture(os.path.join(OUT, "pic", "sample_app_1.png"), 540, 900, bytes((46, 111, 181)),
            [("SAMPLE", 12), ("PROMOTION", 8), ("APP 1", 10), ("NOT REAL", 6)])
    picture(os.path.join(OUT, "pic", "sample_app_2.png"), 540, 900, bytes((160, 60, 60)),
            [("SAMPLE", 12), ("PROMOTION", 8), ("APP 2", 10), ("NOT REAL", 6)])


if __name__ == "__main__":
    main()
