#!/usr/bin/env python3
"""Draws the program's icon for the desktop as SVG, from the default look's own pieces: the felt
of backdrop BG01, a card back with its fern and the ace of spades fanned over it.

    python3 tools/art/make_app_icon.py        # rewrite packaging/linux/com.fernhollow.solitaire.svg

The build rasterizes it to the PNG sizes of the icon set with tools/art/svg_to_png (the game's own
SVG reader), so the PNGs are never committed.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_cards as cards  # noqa: E402

ROOT = cards.ROOT
OUT = os.path.join(ROOT, "packaging", "linux", "com.fernhollow.solitaire.svg")
SIZE = 256
FELT = ("#2f8a4f", "#134a2a")  # BG01's centre and edge
CARD_W, CARD_H = 96, 134


def card(x, y, rot, body):
    return cards.group(body, transform=f"translate({cards.fmt(x)} {cards.fmt(y)}) rotate({cards.fmt(rot)}) "
                                       f"translate({-CARD_W / 2} {-CARD_H / 2})")


def icon():
    defs = (cards.radial("felt", [(0, FELT[0], 1), (1, FELT[1], 1)], r=0.7) +
            cards.linear("back", [(0, "#1f6e46", 1), (1, "#0f3f26", 1)]) +
            cards.linear("face", [(0, cards.IVORY, 1), (1, cards.IVORY_DARK, 1)]))
    plate = cards.el("rect", x=8, y=8, width=SIZE - 16, height=SIZE - 16, rx=44, fill="url(#felt)")
    rim = cards.el("rect", x=10, y=10, width=SIZE - 20, height=SIZE - 20, rx=42, fill="none",
                   stroke=cards.GOLD, stroke_width=4, stroke_opacity=0.8)
    back = card(100, 132, -14, [
        cards.el("rect", x=0, y=0, width=CARD_W, height=CARD_H, rx=cards.CARD_R, fill="url(#back)",
                 stroke=cards.GOLD, stroke_width=3),
        cards.el("rect", x=9.5, y=9.5, width=CARD_W - 19, height=CARD_H - 19, rx=4, fill="none",
                 stroke=cards.GOLD_LIGHT, stroke_width=2),
        cards.fern_frond(CARD_W / 2, CARD_H / 2, 100, cards.GOLD_LIGHT, angle=8),
    ])
    face = card(156, 128, 12, [
        cards.el("rect", x=0, y=0, width=CARD_W, height=CARD_H, rx=cards.CARD_R, fill="url(#face)",
                 stroke="#c9c1ad", stroke_width=2),
        cards.suit_shape("spades", cards.INK, 13, 30, 70),
        cards.suit_shape("spades", cards.INK, 8, 8, 20),
    ])
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
            f'viewBox="0 0 {SIZE} {SIZE}">\n<defs>{defs}</defs>\n{plate}{rim}{back}{face}\n</svg>\n')


def main():
    with open(OUT, "w", encoding="utf-8") as f:
        f.write(icon())


if __name__ == "__main__":
    main()
