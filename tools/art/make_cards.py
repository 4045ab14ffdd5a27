#!/usr/bin/env python3
"""Draws the default look's card faces, backs, table sprites and felt backdrops as SVG files.

Every sprite is drawn for exactly one box of the card (see README.md next to this script): its
canvas is that box in layout units, so the sprite's natural size is the size it is shown at on a
720-unit canvas, and the game rasterizes it at the screen's scale.

The files use only what the game's SVG rasterizer reads: paths and basic shapes, solid fills and
strokes, linear and radial gradients defined before use, transforms and presentation attributes.
No text, filters, masks, clip paths, style sheets or external references.

    python3 tools/art/make_cards.py                 # rewrite the sprites under assets/
    python3 tools/art/make_cards.py --sheet X.svg   # also write a sheet of every composed card
"""

import argparse
import contextlib
import math
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
UI_DIR = os.path.join(ROOT, "assets", "Textures", "UI")
BG_DIR = os.path.join(UI_DIR, "BG")
DECK_DIR = os.path.join(UI_DIR, "Themes", "fern")
THEME_CSV = os.path.join(ROOT, "assets", "Levels", "theme.csv")

SUITS = ["diamonds", "hearts", "spades", "clubs"]          # in suit order 0..3
RED_SUITS = {"diamonds", "hearts"}

# ---------------------------------------------------------------------------------------------
# Card geometry, in layout units (one unit is one pixel on a 720-unit canvas at scale 1).

CARD_W, CARD_H = 96, 134
CARD_R = 7.0                       # corner radius of the face and the back
RANK_BOX = (2, 4, 36, 42)          # x, y, w, h: the rank figure, top left
SUIT_BOX = (60, 8, 32, 32)         # the small suit symbol, top right
CENTRE_BOX = (9, 50, 78, 78)       # the big suit or the court picture
SHADOW_BOX = (-5, -3, 106, 145)    # the soft shadow under the card

# The large-index face: a heavier rank figure and a bigger suit filling the top band a column
# shows of a covered card, and a smaller centre picture below them.
LARGE_RANK_BOX = (1, 1, 48, 50)
LARGE_SUIT_BOX = (52, 4, 42, 42)
LARGE_CENTRE_BOX = (16, 62, 64, 64)
LARGE_STROKE = 1.4                 # the large figures' stroke, times the look's own

# ---------------------------------------------------------------------------------------------
# Palette.

RED = "#c8102e"
RED_LIGHT = "#e0384a"
RED_DARK = "#9e0b22"
INK = "#16181d"
INK_LIGHT = "#3d4049"
INK_DARK = "#000000"
GOLD = "#d2a437"
GOLD_LIGHT = "#f3d27a"
GOLD_DARK = "#8f6a17"
IVORY = "#fffdf7"
IVORY_DARK = "#f4efe2"
SKIN = "#f6d7b8"
SKIN_LINE = "#b98b64"
# The four-colour deck: diamonds blue and clubs green; hearts and spades keep their colours.
BLUE, BLUE_LIGHT, BLUE_DARK = "#1c5fc8", "#3d80e6", "#0f3d8c"
GREEN, GREEN_LIGHT, GREEN_DARK = "#17823f", "#33a55c", "#0b5226"

# Each suit's colour word in the four-colour deck; the two suits it paints anew.
FOUR_TONES = {"diamonds": "blue", "hearts": "red", "spades": "black", "clubs": "green"}
RECOLOURED = ("diamonds", "clubs")
TONES = ("red", "black", "blue", "green")


def tone_of(suit, four=False):
    """The colour word of a suit's rank figures: red or black, or the four-colour deck's."""
    if four:
        return FOUR_TONES[suit]
    return "red" if suit in RED_SUITS else "black"


def suit_tag(suit, four=False):
    """How sprite names write a suit: "clubs", or "green_clubs" for the four-colour deck's."""
    return f"{FOUR_TONES[suit]}_{suit}" if four and suit in RECOLOURED else suit


def fmt(v):
    """A number as short SVG text."""
    if isinstance(v, str):
        return v
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def el(tag, **attrs):
    """One empty element; attribute names use _ for -, and a trailing _ is dropped."""
    parts = []
    for k, v in attrs.items():
        if v is None:
            continue
        name = k.rstrip("_").replace("_", "-")
        parts.append(f'{name}="{fmt(v)}"')
    return f"<{tag} {' '.join(parts)}/>"


def group(children, **attrs):
    parts = []
    for k, v in attrs.items():
        if v is None:
            continue
        parts.append(f'{k.rstrip("_").replace("_", "-")}="{fmt(v)}"')
    head = f"<g {' '.join(parts)}>" if parts else "<g>"
    return head + "".join(children) + "</g>"


def pct(v):
    """A fraction of the shape's box as a percentage: the game's rasterizer reads plain numbers
    in a gradient as user units even in bounding-box units, so fractions must carry the %."""
    return fmt(v * 100) + "%"


def linear(gid, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join(el("stop", offset=o, stop_color=c, stop_opacity=a) for o, c, a in stops)
    return (f'<linearGradient id="{gid}" x1="{pct(x1)}" y1="{pct(y1)}" x2="{pct(x2)}" '
            f'y2="{pct(y2)}">{s}</linearGradient>')


def radial(gid, stops, cx=0.5, cy=0.5, r=0.5):
    s = "".join(el("stop", offset=o, stop_color=c, stop_opacity=a) for o, c, a in stops)
    return (f'<radialGradient id="{gid}" cx="{pct(cx)}" cy="{pct(cy)}" r="{pct(r)}">'
            f"{s}</radialGradient>")


def tr(x=0, y=0, s=1, rot=None):
    t = f"translate({fmt(x)} {fmt(y)})"
    if rot is not None:
        t += f" rotate({fmt(rot)})"
    if s != 1:
        t += f" scale({fmt(s)})"
    return t


class Sprite:
    """One SVG picture: its size, gradient definitions and body, with ids unique to it."""

    def __init__(self, name, w, h):
        self.name, self.w, self.h = name, w, h
        self.folder = None                 # where it is written, when not the usual folder
        self.defs, self.body = [], []
        self._ids = {}

    def gid(self, key):
        """An id for a gradient, unique across every sprite so that a sheet can hold them all."""
        return f"{self.name}-{key}"

    def add_def(self, key, text):
        if key not in self._ids:
            self._ids[key] = True
            self.defs.append(text)
        return f"url(#{self.gid(key)})"

    def add(self, *items):
        self.body.extend(items)

    def inner(self):
        d = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return d + "".join(self.body)

    def svg(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(self.w)}" '
                f'height="{fmt(self.h)}" viewBox="0 0 {fmt(self.w)} {fmt(self.h)}">'
                f"{self.inner()}</svg>\n")


# ---------------------------------------------------------------------------------------------
# Suit shapes in a 100 x 100 square.

HEART = ("M50 91C44 84 5 61 5 33C5 17 16.5 7 29.5 7C39 7 46 12.5 50 21"
         "C54 12.5 61 7 70.5 7C83.5 7 95 17 95 33C95 61 56 84 50 91Z")
DIAMOND = "M50 3C60 19 71 35 85 50C71 65 60 81 50 97C40 81 29 65 15 50C29 35 40 19 50 3Z"
SPADE = ("M50 4C58 17 95 37 95 61C95 75 85 83.5 73 83.5C64.5 83.5 58 79.5 54 73"
         "C55 82 58.5 89.5 66 95L34 95C41.5 89.5 45 82 46 73C42 79.5 35.5 83.5 27 83.5"
         "C15 83.5 5 75 5 61C5 37 42 17 50 4Z")
CLUB_STEM = "M53.5 60C53.5 77 57 88 66 95L34 95C43 88 46.5 77 46.5 60Z"


def _circle_path(cx, cy, r):
    """A circle as a clockwise path, so that overlapping parts of one shape join up."""
    return (f"M{fmt(cx - r)} {fmt(cy)}A{fmt(r)} {fmt(r)} 0 1 1 {fmt(cx + r)} {fmt(cy)}"
            f"A{fmt(r)} {fmt(r)} 0 1 1 {fmt(cx - r)} {fmt(cy)}Z")


CLUB = (_circle_path(50, 27, 20.5) + _circle_path(27.5, 59, 20.5) +
        _circle_path(72.5, 59, 20.5) + _circle_path(50, 54, 13) + CLUB_STEM)


def suit_shape(suit, fill, x, y, size, stroke=None, stroke_width=None):
    """The suit drawn in the square (x, y, size)."""
    s = size / 100.0
    t = tr(x, y, s)
    sw = None if stroke_width is None else stroke_width / s
    if suit == "hearts":
        return el("path", d=HEART, fill=fill, stroke=stroke, stroke_width=sw, transform=t)
    if suit == "diamonds":
        return el("path", d=DIAMOND, fill=fill, stroke=stroke, stroke_width=sw, transform=t)
    if suit == "spades":
        return el("path", d=SPADE, fill=fill, stroke=stroke, stroke_width=sw, transform=t)
    return el("path", d=CLUB, fill=fill, stroke=stroke, stroke_width=sw, transform=t)


def suit_fill(sp, suit, key="suit"):
    """A soft top-to-bottom gradient in the suit's colour."""
    if suit in RED_SUITS:
        stops = [(0, RED_LIGHT, 1), (0.55, RED, 1), (1, RED_DARK, 1)]
    else:
        stops = [(0, INK_LIGHT, 1), (0.55, INK, 1), (1, INK_DARK, 1)]
    return sp.add_def(key, linear(sp.gid(key), stops))


def suit_colour(suit):
    return RED if suit in RED_SUITS else INK


# ---------------------------------------------------------------------------------------------
# Rank figures: a rounded bold sans drawn as stroked centre lines, cap height 30.

CAP = 30.0
STROKE = 6.0

# Each glyph: (advance width of its centre lines, list of path data).
GLYPHS = {
    "A": (22, ["M0.5 30L11 0.5L21.5 30", "M4.6 19.6L17.4 19.6"]),
    "2": (20, ["M1.2 7.8C1.8 3 5.6 0 10.4 0C15.6 0 19.2 3.4 19.2 8.2C19.2 12.6 16.4 15.6 12.6 18.8"
               "L1 30L19.8 30"]),
    "3": (20, ["M1.6 4.2C3.4 1.4 6.6 0 10 0C15 0 18.6 2.9 18.6 7.4C18.6 11.8 15 14.4 9.6 14.4",
               "M9.6 14.4C16 14.4 19.8 17.4 19.8 22.2C19.8 27 15.8 30 10.4 30"
               "C6.4 30 3 28.6 0.8 25.6"]),
    "4": (21, ["M15.4 30L15.4 0.4L0.6 21.4L21 21.4"]),
    "5": (20, ["M18.6 0.6L4 0.6L2.8 13.4C4.8 11.9 7.6 11.2 10.4 11.2C16 11.2 19.8 14.8 19.8 20.6"
               "C19.8 26.4 15.8 30 10.2 30C6.4 30 3 28.6 0.8 25.8"]),
    "6": (20, ["M17.6 2C15.8 0.7 13.6 0 11.2 0C4.8 0 1 5.8 1 15.4C1 25 4.6 30 10.6 30"
               "C16 30 19.8 26.2 19.8 20.6C19.8 15.1 16 11.4 10.6 11.4C6.4 11.4 2.8 13.8 1.3 17.6"]),
    "7": (20, ["M0.4 0.6L19.8 0.6C14 9 9.6 18.6 7.6 30"]),
    "8": (20, ["M10 14.2C5.4 14.2 2 11.4 2 7.2C2 3 5.4 0 10 0C14.6 0 18 3 18 7.2"
               "C18 11.4 14.6 14.2 10 14.2C4.4 14.2 0.6 17.4 0.6 22.2C0.6 26.9 4.6 30 10 30"
               "C15.4 30 19.4 26.9 19.4 22.2C19.4 17.4 15.6 14.2 10 14.2Z"]),
    "9": (20, None),     # the 6 turned half round
    "1": (9, ["M0.5 6L8 0.4L8 30"]),
    "0": (18, ["M9 0C3.6 0 0.6 6 0.6 15C0.6 24 3.6 30 9 30C14.4 30 17.4 24 17.4 15"
               "C17.4 6 14.4 0 9 0Z"]),
    "J": (16, ["M15.6 0.4L15.6 20.8C15.6 26.6 12.6 30 8 30C4.4 30 1.6 28 0.4 24.6"]),
    "Q": (23, ["M11.5 0C4.6 0 0.5 6 0.5 15C0.5 24 4.6 30 11.5 30C18.4 30 22.5 24 22.5 15"
               "C22.5 6 18.4 0 11.5 0Z", "M13.6 21.6L22 30.4"]),
    # The narrower nought of "10".
    "o": (15, ["M7.5 0C3 0 0.6 6 0.6 15C0.6 24 3 30 7.5 30C12 30 14.4 24 14.4 15"
               "C14.4 6 12 0 7.5 0Z"]),
    "K": (20, ["M1.4 0.4L1.4 30", "M19.4 0.4L1.4 19.2", "M7.6 12.8L20.2 30"]),
}


def map_path(d, fn):
    """A path of absolute M, L, C and Z commands with every point passed through fn(x, y)."""
    out, num, cmd, nums = [], "", None, []

    def flush_num():
        nonlocal num
        if num:
            nums.append(float(num))
            num = ""

    def flush_cmd():
        if cmd is None:
            return
        pts = []
        for i in range(0, len(nums), 2):
            x, y = fn(nums[i], nums[i + 1])
            pts.append(f"{fmt(x)} {fmt(y)}")
        out.append(cmd + " ".join(pts))

    for ch in d + " ":
        if ch.isalpha():
            flush_num()
            flush_cmd()
            if ch not in "MLCZ":
                raise ValueError(f"path command {ch} is not handled")
            cmd, nums = ch, []
        elif ch.isdigit() or ch == ".":
            num += ch
        elif ch == "-":
            flush_num()
            num = "-"
        else:
            flush_num()
    flush_cmd()
    return "".join(out)


GLYPHS["9"] = (20, [map_path(GLYPHS["6"][1][0], lambda x, y: (20.8 - x, CAP - y))])

RANK_TEXT = {1: "A", 11: "J", 12: "Q", 13: "K"}
GAP_10 = 3.4     # between the 1 and the 0 of "10"


def rank_glyphs(rank):
    text = RANK_TEXT.get(rank, "1o" if rank == 10 else str(rank))
    return [GLYPHS[c] for c in text]


def glyph_path(glyphs, gx, gy, scale):
    """The path data of a rank's glyphs set side by side from (gx, gy) at the given scale."""
    d = []
    cx = 0.0
    for adv, paths in glyphs:
        ox = gx + cx * scale
        for p in paths:
            d.append(map_path(p, lambda px, py, ox=ox: (ox + px * scale, gy + py * scale)))
        cx += adv + GAP_10
    return "".join(d)


def rank_figure(rank, colour, x, y, w, h, stroke=STROKE, opacity=None):
    """The rank centred in the box (x, y, w, h), stroked in colour as one path."""
    glyphs = rank_glyphs(rank)
    total = sum(g[0] for g in glyphs) + GAP_10 * (len(glyphs) - 1)
    scale = (h - stroke * 1.35) / CAP
    if total * scale + stroke > w - 1:
        scale = (w - 1 - stroke) / total
    gx = x + (w - total * scale) / 2
    gy = y + (h - CAP * scale) / 2
    return el("path", d=glyph_path(glyphs, gx, gy, scale), fill="none", stroke=colour,
              stroke_width=stroke, stroke_opacity=opacity, stroke_linecap="round",
              stroke_linejoin="round")


def rank_sprite(name, rank, colour, box=RANK_BOX, stroke=STROKE):
    x, y, w, h = box
    sp = Sprite(name, w, h)
    sp.add(rank_figure(rank, colour, 0, 0, w, h, stroke=stroke))
    return sp


def large_rank_figure(rank, colour, w, h, stroke):
    """The large index's rank: as tall as the box allows, its ink from the box's top to its
    bottom edge (the margins of rank_figure are for the small box), and against the box's left
    edge, so that the left 35 units a covered card of the waste shows hold it."""
    glyphs = rank_glyphs(rank)
    total = sum(g[0] for g in glyphs) + GAP_10 * (len(glyphs) - 1)
    scale = min((h - stroke - 1) / CAP, (w - stroke - 1) / total)
    gx = stroke / 2 + 1
    gy = (h - CAP * scale) / 2
    return el("path", d=glyph_path(glyphs, gx, gy, scale), fill="none", stroke=colour,
              stroke_width=stroke, stroke_linecap="round", stroke_linejoin="round")


def large_rank_sprite(name, rank, colour, stroke=STROKE * LARGE_STROKE):
    x, y, w, h = LARGE_RANK_BOX
    sp = Sprite(name, w, h)
    sp.add(large_rank_figure(rank, colour, w, h, stroke))
    return sp


@contextlib.contextmanager
def four_colour(suit):
    """Draws a suit in the four-colour deck's colour: its symbols, figures' frames and robes."""
    names = ("RED", "RED_LIGHT", "RED_DARK", "INK", "INK_LIGHT", "INK_DARK", "COURT_SCHEMES")
    g = globals()
    saved = {k: g[k] for k in names}
    schemes = dict(COURT_SCHEMES)
    if suit == "diamonds":
        g["RED"], g["RED_LIGHT"], g["RED_DARK"] = BLUE, BLUE_LIGHT, BLUE_DARK
        schemes[suit] = ("#2a63bd", "#163d7d", "#f7f0e2", "#eef3fc", BLUE)
    elif suit == "clubs":
        g["INK"], g["INK_LIGHT"], g["INK_DARK"] = GREEN, GREEN_LIGHT, GREEN_DARK
        schemes[suit] = ("#237a45", "#104527", "#f1efe8", "#eef6f0", GREEN)
    g["COURT_SCHEMES"] = schemes
    try:
        yield
    finally:
        g.update(saved)


# ---------------------------------------------------------------------------------------------
# Face, suit symbols and centre pictures.

def rounded_card(sp, fill, stroke, stroke_width, inset=0.0, r=CARD_R, w=CARD_W, h=CARD_H):
    half = stroke_width / 2 if stroke else 0
    return el("rect", x=inset + half, y=inset + half, width=w - 2 * (inset + half),
              height=h - 2 * (inset + half), rx=max(r - inset - half, 0.5),
              fill=fill, stroke=stroke, stroke_width=stroke_width if stroke else None)


def front_sprite(name):
    sp = Sprite(name, CARD_W, CARD_H)
    paper = sp.add_def("paper", linear(sp.gid("paper"), [(0, "#ffffff", 1), (1, IVORY_DARK, 1)]))
    sp.add(rounded_card(sp, paper, "#a9a293", 1.0))
    sp.add(rounded_card(sp, "none", "#ffffff", 0.8, inset=1.3, r=CARD_R - 0.6))
    return sp


def small_suit_sprite(name, suit):
    x, y, w, h = SUIT_BOX
    sp = Sprite(name, w, h)
    sp.add(suit_shape(suit, suit_fill(sp, suit), 1, 1, w - 2))
    return sp


def big_suit_sprite(name, suit):
    x, y, w, h = CENTRE_BOX
    sp = Sprite(name, w, h)
    size = 64
    sp.add(suit_shape(suit, suit_fill(sp, suit), (w - size) / 2, (h - size) / 2, size))
    return sp


# ---------------------------------------------------------------------------------------------
# Court pictures: a framed bust, drawn in a 100 x 100 square and scaled into the centre box.

COURT_SCHEMES = {
    # robe, robe shade, lining, frame tint, frame line
    "hearts": ("#c41e32", "#8e1022", "#f7f0e2", "#fdf1ec", RED),
    "diamonds": ("#d0452a", "#9a2a14", "#f7f0e2", "#fdf3e6", RED),
    "spades": ("#24365c", "#121d36", "#f1efe8", "#eef1f6", INK),
    "clubs": ("#2b3a33", "#141d18", "#f1efe8", "#eff3f0", INK),
}
HAIR = {11: ("#7a4a22", "#5a3416"), 12: ("#d19b3e", "#a8741f"), 13: ("#e9e4da", "#b9b0a2")}


def court_sprite(name, suit, rank):
    x, y, w, h = CENTRE_BOX
    sp = Sprite(name, w, h)
    robe, robe_dark, lining, tint, line = COURT_SCHEMES[suit]
    hair, hair_dark = HAIR[rank]
    s = w / 100.0
    g = []
    P = lambda d, **a: g.append(el("path", d=d, **a))

    bg = sp.add_def("bg", radial(sp.gid("bg"), [(0, "#ffffff", 1), (1, tint, 1)],
                                 cx=0.5, cy=0.35, r=0.75))
    robe_fill = sp.add_def("robe", linear(sp.gid("robe"), [(0, robe, 1), (1, robe_dark, 1)],
                                          x1=0, y1=0, x2=1, y2=0.4))
    gold = sp.add_def("gold", linear(sp.gid("gold"), [(0, GOLD_LIGHT, 1), (0.5, GOLD, 1),
                                                       (1, GOLD_DARK, 1)]))
    skin = sp.add_def("skin", radial(sp.gid("skin"), [(0, "#fde6cf", 1), (1, SKIN, 1)],
                                     cx=0.45, cy=0.4, r=0.6))

    # The frame.
    g.append(el("rect", x=2, y=2, width=96, height=96, rx=9, fill=bg, stroke=line,
                stroke_width=2.2))
    g.append(el("rect", x=5.2, y=5.2, width=89.6, height=89.6, rx=6.5, fill="none",
                stroke=GOLD, stroke_width=1.0))
    # Suit marks in the upper corners of the frame.
    sf = suit_fill(sp, suit)
    g.append(suit_shape(suit, sf, 8.5, 8.5, 15))
    g.append(suit_shape(suit, sf, 76.5, 8.5, 15))

    # Hair that falls behind the shoulders (queen) is drawn first.
    if rank == 12:
        P("M36 40C30 52 30 66 27 76C34 80 42 78 46 74L54 74C58 78 66 80 73 76"
          "C70 66 70 52 64 40Z", fill=hair, stroke=hair_dark, stroke_width=0.8)

    # Shoulders and robe, ending on the frame's inner edge.
    P("M10 94.6C10 80 19 71.5 34 68L66 68C81 71.5 90 80 90 94.6Z", fill=robe_fill)
    # The lining down the front and the gold edges.
    P("M40 68L50 94.6L60 68Z", fill=lining)
    P("M40 68L50 94.6M60 68L50 94.6", stroke=GOLD, stroke_width=2.2, fill="none",
      stroke_linecap="round")
    # Trim along the shoulders.
    P("M13 88C16 79 23 73.5 34 70.5", stroke=GOLD, stroke_width=1.6, fill="none",
      stroke_linecap="round")
    P("M87 88C84 79 77 73.5 66 70.5", stroke=GOLD, stroke_width=1.6, fill="none",
      stroke_linecap="round")

    if rank == 13:
        # Ermine collar: white with black tails.
        P("M30 70C36 75 43 76.5 50 76.5C57 76.5 64 75 70 70C66 66.5 58 65 50 65"
          "C42 65 34 66.5 30 70Z", fill="#fbfaf6", stroke="#cfc9bd", stroke_width=0.7)
        for ex, ey in ((37, 70), (45, 72.5), (55, 72.5), (63, 70)):
            P(f"M{ex} {ey - 1.6}L{ex + 1.1} {ey + 1.4}L{ex - 1.1} {ey + 1.4}Z", fill=INK)
    elif rank == 12:
        # A pearl necklace on a square neckline.
        P("M38 68.5C42 72 46 73 50 73C54 73 58 72 62 68.5", fill="none", stroke=lining,
          stroke_width=3.2, stroke_linecap="round")
        for i in range(7):
            t = i / 6.0
            px = 39.5 + 21 * t
            py = 69.5 + 3.6 * math.sin(math.pi * t)
            g.append(el("circle", cx=px, cy=py, r=1.25, fill="#ffffff", stroke="#b7b0a3",
                        stroke_width=0.4))
    else:
        # A white ruff.
        P("M34 68.5C38 73 44 74.5 50 74.5C56 74.5 62 73 66 68.5C62 65.5 56 64.5 50 64.5"
          "C44 64.5 38 65.5 34 68.5Z", fill="#fbfaf6", stroke="#bdb6a8", stroke_width=0.7)
        for i in range(1, 8):
            xx = 34 + 32 * i / 8.0
            P(f"M{fmt(xx)} {fmt(65.6 + 0.3 * abs(4 - i))}L{fmt(xx)} "
              f"{fmt(73.2 - 0.35 * abs(4 - i))}", stroke="#cfc8ba", stroke_width=0.6,
              fill="none")

    # The suit as a brooch on the chest.
    g.append(el("circle", cx=50, cy=85, r=6.2, fill=gold, stroke=GOLD_DARK, stroke_width=0.6))
    g.append(el("circle", cx=50, cy=85, r=4.6, fill="#ffffff"))
    g.append(suit_shape(suit, sf, 46.4, 81.4, 7.2))

    # Neck and head.
    g.append(el("rect", x=45, y=56, width=10, height=11, rx=3, fill=SKIN))
    if rank == 11:
        # Short hair of the jack, behind the face.
        P("M36.5 44C35.5 33 41.5 27.5 50 27.5C58.5 27.5 64.5 33 63.5 44"
          "C64 50 63 55 60.5 58L39.5 58C37 55 36 50 36.5 44Z", fill=hair,
          stroke=hair_dark, stroke_width=0.8)
    g.append(el("ellipse", cx=50, cy=46, rx=12.2, ry=14.2, fill=skin, stroke=SKIN_LINE,
                stroke_width=0.7))
    if rank == 12:
        # Hair framing the queen's face, parted in the middle.
        P("M50 31.5C42 31.5 37.2 36.5 37.6 46C37.8 51 37 55 35.5 58.5C38.5 55 40 50 40.6 45"
          "C41.4 38.5 45 35.2 50 34.5C55 35.2 58.6 38.5 59.4 45C60 50 61.5 55 64.5 58.5"
          "C63 55 62.2 51 62.4 46C62.8 36.5 58 31.5 50 31.5Z", fill=hair, stroke=hair_dark,
          stroke_width=0.6)
    if rank == 11:
        # Fringe.
        P("M38 40C40 33.5 45 31.5 50 31.5C55 31.5 60 33.5 62 40C57 37.5 53.5 37 50 38.6"
          "C46.5 37 43 37.5 38 40Z", fill=hair, stroke=hair_dark, stroke_width=0.6)

    # Eyes, brows, cheeks, mouth.
    for ex in (45.2, 54.8):
        g.append(el("ellipse", cx=ex, cy=45.5, rx=1.35, ry=1.6, fill="#2b1d14"))
        g.append(el("circle", cx=ex + 0.45, cy=45, r=0.45, fill="#ffffff"))
    brow = hair_dark if rank != 13 else "#8d8576"
    P("M42.4 41.6C43.8 40.6 46 40.5 47.4 41.3", stroke=brow, stroke_width=0.9, fill="none",
      stroke_linecap="round")
    P("M52.6 41.3C54 40.5 56.2 40.6 57.6 41.6", stroke=brow, stroke_width=0.9, fill="none",
      stroke_linecap="round")
    P("M50 46.5C49.4 48.6 49.2 49.6 50.6 50", stroke=SKIN_LINE, stroke_width=0.7, fill="none",
      stroke_linecap="round")
    blush = sp.add_def("blush", radial(sp.gid("blush"), [(0, "#f08f86", 0.55),
                                                          (1, "#f08f86", 0)]))
    g.append(el("circle", cx=42.5, cy=50.5, r=3.4, fill=blush))
    g.append(el("circle", cx=57.5, cy=50.5, r=3.4, fill=blush))
    if rank == 12:
        P("M47.4 53.4C49 54.8 51 54.8 52.6 53.4C51 52.8 49 52.8 47.4 53.4Z", fill="#c8324a",
          stroke="#c8324a", stroke_width=0.6, stroke_linejoin="round")
    elif rank == 11:
        P("M47.2 53.2C48.8 54.6 51.2 54.6 52.8 53.2", stroke="#9b4a3c", stroke_width=0.9,
          fill="none", stroke_linecap="round")

    if rank == 13:
        # The king's beard and moustache.
        P("M37.8 47C38 56 42 63.5 50 65.5C58 63.5 62 56 62.2 47C60.5 52 57.5 54.6 54 54.2"
          "C52.4 53.2 51 52.8 50 53.2C49 52.8 47.6 53.2 46 54.2C42.5 54.6 39.5 52 37.8 47Z",
          fill=hair, stroke=hair_dark, stroke_width=0.6)
        P("M44 53.6C46 51.4 48.4 51.2 50 52.4C51.6 51.2 54 51.4 56 53.6C54 53.2 52 53.6 50 54.6"
          "C48 53.6 46 53.2 44 53.6Z", fill="#ffffff", stroke=hair_dark, stroke_width=0.5)
        P("M40.5 57.5C43 59.5 44.5 60.2 46.5 60.4M59.5 57.5C57 59.5 55.5 60.2 53.5 60.4",
          stroke=hair_dark, stroke_width=0.5, fill="none", stroke_linecap="round")
        # Hair at the temples.
        P("M37.8 47C37 42 37.6 38 39.2 35.4C38.6 39 39 43 40 46Z", fill=hair,
          stroke=hair_dark, stroke_width=0.5)
        P("M62.2 47C63 42 62.4 38 60.8 35.4C61.4 39 61 43 60 46Z", fill=hair,
          stroke=hair_dark, stroke_width=0.5)

    # Headgear.
    if rank == 13:
        crown = ("M36 36L33.5 17L42 25.5L50 12.5L58 25.5L66.5 17L64 36Z")
        P(crown, fill=gold, stroke=GOLD_DARK, stroke_width=0.8, stroke_linejoin="round")
        g.append(el("rect", x=35, y=31.5, width=30, height=6, rx=1.2, fill=gold,
                    stroke=GOLD_DARK, stroke_width=0.8))
        for cx, cy in ((33.5, 17), (50, 12.5), (66.5, 17)):
            g.append(el("circle", cx=cx, cy=cy, r=2.1, fill=GOLD_LIGHT, stroke=GOLD_DARK,
                        stroke_width=0.6))
        g.append(el("circle", cx=50, cy=34.5, r=1.9, fill=RED if suit in RED_SUITS else "#2f6fd6",
                    stroke="#ffffff", stroke_width=0.5))
        for cx in (41.5, 58.5):
            g.append(el("circle", cx=cx, cy=34.5, r=1.4, fill="#2e9a5a" if suit in RED_SUITS
                        else RED, stroke="#ffffff", stroke_width=0.4))
    elif rank == 12:
        P("M39.5 35L40 25L45 30L50 21.5L55 30L60 25L60.5 35C57 33.6 53.5 33 50 33"
          "C46.5 33 43 33.6 39.5 35Z", fill=gold, stroke=GOLD_DARK, stroke_width=0.7,
          stroke_linejoin="round")
        for cx, cy in ((40, 25), (50, 21.5), (60, 25)):
            g.append(el("circle", cx=cx, cy=cy, r=1.7, fill="#ffffff", stroke="#b7b0a3",
                        stroke_width=0.4))
        g.append(el("circle", cx=50, cy=30.4, r=1.6, fill=RED if suit in RED_SUITS else "#2f6fd6",
                    stroke="#ffffff", stroke_width=0.4))
    else:
        # A soft cap with a feather.
        P("M33.5 37C33 27.5 41 22 51 22C61 22 68 27 67.5 35C62 32.5 56 31.6 50 31.8"
          "C44 32 38.5 33.8 33.5 37Z", fill=robe_fill, stroke=robe_dark, stroke_width=0.7)
        P("M34 36.2C39 33.4 44.5 32 50.5 32C56.5 32 62.5 33 67.4 35.2", stroke=GOLD,
          stroke_width=2.0, fill="none", stroke_linecap="round")
        P("M61 30C68 24 74 15 73.5 9.5C69.5 13 65 19 60 27", fill="#fbfaf6",
          stroke="#bdb6a8", stroke_width=0.6, stroke_linejoin="round")
        P("M60.5 28.5C65 22 69.5 15.5 73 10.5", stroke="#bdb6a8", stroke_width=0.5,
          fill="none")

    # What each figure holds, at the side.
    if rank == 13:
        P("M81 93L81 56", stroke=GOLD, stroke_width=2.4, stroke_linecap="round", fill="none")
        g.append(el("circle", cx=81, cy=53, r=3.6, fill=gold, stroke=GOLD_DARK,
                    stroke_width=0.6))
        P("M81 46.6L81 50M79.2 48.2L82.8 48.2", stroke=GOLD_DARK, stroke_width=1.0,
          stroke_linecap="round", fill="none")
    elif rank == 12:
        P("M20 93C20 84 19.5 76 21 68", stroke="#3f7d3a", stroke_width=1.4, fill="none",
          stroke_linecap="round")
        P("M20.2 80C17 78.5 15 76 14.5 73C17.5 73.5 19.6 76 20.2 80Z", fill="#4f9a48")
        for i in range(5):
            a = i * 72 * math.pi / 180
            g.append(el("circle", cx=21 + 3 * math.sin(a), cy=64.5 - 3 * math.cos(a), r=2.6,
                        fill="#e25b7b" if suit in RED_SUITS else "#f2f2f2",
                        stroke="#b5354f" if suit in RED_SUITS else "#b9b0a2",
                        stroke_width=0.4))
        g.append(el("circle", cx=21, cy=64.5, r=1.6, fill=GOLD_LIGHT))
    else:
        # The jack's halberd.
        P("M19 93L19 30", stroke="#8a5a2b", stroke_width=1.8, stroke_linecap="round",
          fill="none")
        P("M19 22L21.5 30L16.5 30Z", fill="#c9ced6", stroke="#6f7680", stroke_width=0.5,
          stroke_linejoin="round")
        P("M19 32.5C24.5 32 26.5 35.5 26 40C23.5 38 21.5 37.6 19 38Z", fill="#c9ced6",
          stroke="#6f7680", stroke_width=0.5, stroke_linejoin="round")

    sp.add(group(g, transform=f"scale({fmt(s)})"))
    return sp


# ---------------------------------------------------------------------------------------------
# Backs.

BACK_SCHEMES = {
    # base, base shade, pattern line, frame, pattern kind
    "crimson": ("#b3192f", "#7c0d1f", "#e4616f", GOLD, "lattice"),
    "navy": ("#1f4b8f", "#10284f", "#5f8ed6", "#e9eef7", "lattice"),
    "forest": ("#1f6a45", "#0f3d27", "#5fae83", GOLD, "scales"),
    "night": ("#2a2d36", "#15171c", "#5a5f6e", GOLD, "rays"),
}


def _clip_segment(x1, y1, x2, y2, rx0, ry0, rx1, ry1):
    """The part of a segment inside a rectangle (Liang-Barsky), or None."""
    dx, dy = x2 - x1, y2 - y1
    t0, t1 = 0.0, 1.0
    for p, q in ((-dx, x1 - rx0), (dx, rx1 - x1), (-dy, y1 - ry0), (dy, ry1 - y1)):
        if p == 0:
            if q < 0:
                return None
            continue
        t = q / p
        if p < 0:
            t0 = max(t0, t)
        else:
            t1 = min(t1, t)
        if t0 > t1:
            return None
    return (x1 + t0 * dx, y1 + t0 * dy, x1 + t1 * dx, y1 + t1 * dy)


def fern_frond(cx, cy, length, colour, angle=0.0, pairs=9):
    """A stylised fern frond: a gently curved stem with paired leaflets, widest low down."""
    parts = []
    # The stem is a quadratic curve from the foot (t = 0) to the tip (t = 1).
    p0 = (0.0, length / 2)
    p1 = (length * 0.10, 0.0)
    p2 = (-length * 0.02, -length / 2)

    def at(t):
        u = 1 - t
        x = u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0]
        y = u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1]
        dx = 2 * u * (p1[0] - p0[0]) + 2 * t * (p2[0] - p1[0])
        dy = 2 * u * (p1[1] - p0[1]) + 2 * t * (p2[1] - p1[1])
        return x, y, math.degrees(math.atan2(dy, dx))

    parts.append(el("path", d=f"M{fmt(p0[0])} {fmt(p0[1])}Q{fmt(p1[0])} {fmt(p1[1])} "
                              f"{fmt(p2[0])} {fmt(p2[1])}",
                    stroke=colour, stroke_width=length * 0.03, fill="none",
                    stroke_linecap="round"))
    for i in range(pairs):
        t = 0.12 + 0.84 * i / (pairs - 1)
        x, y, heading = at(t)
        # Leaflet length: grows over the lower third, then tapers to the tip.
        size = length * (0.08 + 0.2 * math.sin(math.pi * min(1.0, (t + 0.15) / 1.1)) *
                         (1.0 - 0.5 * t))
        width = size * 0.22
        for side in (-1, 1):
            a = heading + side * (68 - 22 * t)
            leaf = (f"M0 0C{fmt(size * 0.3)} {fmt(-width)} {fmt(size * 0.8)} {fmt(-width * 0.8)} "
                    f"{fmt(size)} 0C{fmt(size * 0.8)} {fmt(width * 0.8)} {fmt(size * 0.3)} "
                    f"{fmt(width)} 0 0Z")
            parts.append(el("path", d=leaf, fill=colour,
                            transform=f"translate({fmt(x)} {fmt(y)}) rotate({fmt(a)})"))
    tx, ty, heading = at(1.0)
    parts.append(el("ellipse", cx=0, cy=0, rx=length * 0.05, ry=length * 0.025, fill=colour,
                    transform=f"translate({fmt(tx)} {fmt(ty)}) rotate({fmt(heading)})"))
    return group(parts, transform=f"translate({fmt(cx)} {fmt(cy)}) rotate({fmt(angle)})")


BACK_PATTERN_BOX = (9.5, 9.5, CARD_W - 9.5, CARD_H - 9.5)    # x0, y0, x1, y1


def back_field(sp, base, shade):
    """A back's paper edge and its coloured field; the pattern goes in BACK_PATTERN_BOX."""
    paper = sp.add_def("paper", linear(sp.gid("paper"), [(0, "#ffffff", 1), (1, IVORY_DARK, 1)]))
    field = sp.add_def("field", radial(sp.gid("field"), [(0, base, 1), (1, shade, 1)],
                                       cx=0.5, cy=0.45, r=0.7))
    sp.add(rounded_card(sp, paper, "#a9a293", 1.0))
    inset = 5.0
    sp.add(el("rect", x=inset, y=inset, width=CARD_W - 2 * inset, height=CARD_H - 2 * inset,
              rx=CARD_R - 3.5, fill=field))


def back_frame(sp, frame):
    """The double frame over the pattern's edges."""
    px0, py0, px1, py1 = BACK_PATTERN_BOX
    sp.add(el("rect", x=px0, y=py0, width=px1 - px0, height=py1 - py0, rx=2.5, fill="none",
              stroke=frame, stroke_width=1.3))
    sp.add(el("rect", x=px0 - 2.2, y=py0 - 2.2, width=px1 - px0 + 4.4, height=py1 - py0 + 4.4,
              rx=3.5, fill="none", stroke=frame, stroke_width=0.5, stroke_opacity=0.8))


def back_sprite(name, scheme):
    base, shade, pattern, frame, kind = BACK_SCHEMES[scheme]
    sp = Sprite(name, CARD_W, CARD_H)
    back_field(sp, base, shade)
    # The pattern fills a plain rectangle inside the field; the frame covers its edges.
    px0, py0, px1, py1 = BACK_PATTERN_BOX
    d = []
    if kind == "lattice":
        step = 7.0
        span = (px1 - px0) + (py1 - py0)
        k = -span
        while k < span:
            for sign in (1, -1):
                if sign == 1:
                    seg = _clip_segment(px0 + k, py0, px0 + k + (py1 - py0), py1,
                                        px0, py0, px1, py1)
                else:
                    seg = _clip_segment(px1 - k, py0, px1 - k - (py1 - py0), py1,
                                        px0, py0, px1, py1)
                if seg:
                    d.append(f"M{fmt(seg[0])} {fmt(seg[1])}L{fmt(seg[2])} {fmt(seg[3])}")
            k += step
        sp.add(el("path", d="".join(d), stroke=pattern, stroke_width=0.9, fill="none",
                  stroke_opacity=0.75))
        # Small dots in the lattice's cells.
        dots = []
        yy = py0 + step / 2
        row = 0
        while yy < py1 - 1:
            xx = px0 + (step / 2 if row % 2 == 0 else 0)
            while xx < px1 - 1:
                if xx > px0 + 1:
                    dots.append(f"M{fmt(xx - 0.7)} {fmt(yy)}a0.7 0.7 0 1 0 1.4 0a0.7 0.7 0 1 0 "
                                f"-1.4 0Z")
                xx += step
            yy += step / 2
            row += 1
        sp.add(el("path", d="".join(dots), fill=pattern, fill_opacity=0.55))
    elif kind == "scales":
        r = 5.0
        row = 0
        y = py0 + r
        while y <= py1 + r:
            x = px0 + (r if row % 2 else 0)
            while x <= px1 + r:
                if x - r >= px0 and x + r <= px1 and y - r >= py0 and y <= py1:
                    d.append(f"M{fmt(x + r)} {fmt(y - r)}A{fmt(r)} {fmt(r)} 0 0 1 "
                             f"{fmt(x - r)} {fmt(y - r)}")
                    x += 2 * r
                    continue
                # A half circle across the edge, trimmed by the rectangle in small steps.
                pts = []
                for i in range(13):
                    a = math.pi * i / 12
                    pts.append((x + r * math.cos(a), y - r + r * math.sin(a) + 0.0))
                path = []
                for (ax, ay), (bx, by) in zip(pts, pts[1:]):
                    seg = _clip_segment(ax, ay, bx, by, px0, py0, px1, py1)
                    if seg:
                        path.append(f"M{fmt(seg[0])} {fmt(seg[1])}L{fmt(seg[2])} {fmt(seg[3])}")
                d.extend(path)
                x += 2 * r
            y += r
            row += 1
        sp.add(el("path", d="".join(d), stroke=pattern, stroke_width=0.9, fill="none",
                  stroke_opacity=0.8, stroke_linecap="round"))
    else:  # rays from the centre
        cx, cy = CARD_W / 2, CARD_H / 2
        n = 72
        for i in range(n):
            a = 2 * math.pi * i / n
            seg = _clip_segment(cx, cy, cx + 200 * math.cos(a), cy + 200 * math.sin(a),
                                px0, py0, px1, py1)
            if seg:
                d.append(f"M{fmt(seg[0])} {fmt(seg[1])}L{fmt(seg[2])} {fmt(seg[3])}")
        sp.add(el("path", d="".join(d), stroke=pattern, stroke_width=0.8, fill="none",
                  stroke_opacity=0.7))
        rings = []
        for rr in (30, 38, 46):
            rings.append(el("ellipse", cx=cx, cy=cy, rx=rr * 0.8, ry=rr, fill="none",
                            stroke=pattern, stroke_width=0.7, stroke_opacity=0.7))
        sp.add(*rings)
    back_frame(sp, frame)
    # Corner ornaments.
    for cx, cy in ((px0, py0), (px1, py0), (px0, py1), (px1, py1)):
        sp.add(el("path", d=f"M{fmt(cx)} {fmt(cy - 3)}L{fmt(cx + 3)} {fmt(cy)}L{fmt(cx)} "
                            f"{fmt(cy + 3)}L{fmt(cx - 3)} {fmt(cy)}Z", fill=frame))
    # Central medallion with the fern.
    mx, my = CARD_W / 2, CARD_H / 2
    medal = sp.add_def("medal", radial(sp.gid("medal"), [(0, "#ffffff", 1), (1, IVORY_DARK, 1)],
                                       cx=0.45, cy=0.4, r=0.65))
    sp.add(el("ellipse", cx=mx, cy=my, rx=21.5, ry=28.5, fill=base, stroke=frame,
              stroke_width=1.2))
    sp.add(el("ellipse", cx=mx, cy=my, rx=18, ry=25, fill=medal, stroke=frame, stroke_width=0.8))
    sp.add(fern_frond(mx, my + 1, 38, base, angle=8))
    return sp


# ---------------------------------------------------------------------------------------------
# Table sprites: empty pile places, the shadow, and the felt backdrops.

def slot_base(sp):
    sp.add(el("rect", x=1.5, y=1.5, width=CARD_W - 3, height=CARD_H - 3, rx=CARD_R - 1,
              fill="#ffffff", fill_opacity=0.08, stroke="#ffffff", stroke_opacity=0.42,
              stroke_width=1.6))


def slot_column_sprite(name):
    sp = Sprite(name, CARD_W, CARD_H)
    slot_base(sp)
    return sp


def slot_foundation_sprite(name):
    sp = Sprite(name, CARD_W, CARD_H)
    slot_base(sp)
    sp.add(rank_figure(1, "#ffffff", 18, 37, 60, 60, stroke=6.5, opacity=0.36))
    return sp


def refresh_sprite(name):
    """The empty stock's place while the waste has cards: a clockwise circular arrow."""
    sp = Sprite(name, CARD_W, CARD_H)
    slot_base(sp)
    cx, cy, r, half = CARD_W / 2, CARD_H / 2, 18.0, 3.2
    a0, a1 = math.radians(-62), math.radians(222)

    def pt(radius, a, along=0.0):
        # A point at radius on the ray at angle a, moved along the clockwise tangent.
        return (cx + radius * math.cos(a) - along * math.sin(a),
                cy + radius * math.sin(a) + along * math.cos(a))

    # One filled outline (band, arrow head and round tail), so no part is painted twice.
    so, eo, ei, si = pt(r + half, a0), pt(r + half, a1), pt(r - half, a1), pt(r - half, a0)
    ho, tip, hi = pt(r + 8.5, a1, -1.0), pt(r, a1, 11.0), pt(r - 8.5, a1, -1.0)
    d = (f"M{fmt(so[0])} {fmt(so[1])}A{fmt(r + half)} {fmt(r + half)} 0 1 1 "
         f"{fmt(eo[0])} {fmt(eo[1])}L{fmt(ho[0])} {fmt(ho[1])}L{fmt(tip[0])} {fmt(tip[1])}"
         f"L{fmt(hi[0])} {fmt(hi[1])}L{fmt(ei[0])} {fmt(ei[1])}"
         f"A{fmt(r - half)} {fmt(r - half)} 0 1 0 {fmt(si[0])} {fmt(si[1])}"
         f"A{fmt(half)} {fmt(half)} 0 0 1 {fmt(so[0])} {fmt(so[1])}Z")
    sp.add(el("path", d=d, fill="#ffffff", fill_opacity=0.55))
    return sp


def stock_empty_sprite(name):
    """The empty stock's place when nothing is left to turn over: a faint ring with a bar."""
    sp = Sprite(name, CARD_W, CARD_H)
    slot_base(sp)
    cx, cy, r = CARD_W / 2, CARD_H / 2, 18
    dx = r * math.cos(math.radians(45))
    d = _circle_path(cx, cy, r) + f"M{fmt(cx - dx)} {fmt(cy - dx)}L{fmt(cx + dx)} {fmt(cy + dx)}"
    sp.add(el("path", d=d, fill="none", stroke="#ffffff", stroke_opacity=0.36, stroke_width=5,
              stroke_linecap="round"))
    return sp


def shadow_sprite(name):
    x, y, w, h = SHADOW_BOX
    sp = Sprite(name, w, h)
    # Stacked translucent rounded rectangles fall off like a soft blur.
    ox, oy = -x, -y + 1.5
    for i in range(6):
        grow = 5 - i
        sp.add(el("rect", x=ox - grow, y=oy - grow, width=CARD_W + 2 * grow,
                  height=CARD_H + 2 * grow, rx=CARD_R + grow, fill="#000000",
                  fill_opacity=0.045))
    return sp


BACKDROPS = {
    # name: centre colour, edge colour, weave colour
    "BG01": ("#2f8a4f", "#134a2a", "#0b2d18"),
    "BG02": ("#2c6ea3", "#0f3557", "#06213a"),
    "BG03": ("#8a2f3c", "#4a1219", "#2a070c"),
}


def backdrop_sprite(name):
    centre, edge, weave = BACKDROPS[name]
    size = 1280
    sp = Sprite(name, size, size)
    felt = sp.add_def("felt", radial(sp.gid("felt"), [(0, centre, 1), (0.65, edge, 1),
                                                       (1, weave, 1)], cx=0.5, cy=0.42, r=0.85))
    sp.add(el("rect", x=0, y=0, width=size, height=size, fill=felt))
    # A faint woven grain: two sets of fine diagonal lines.
    for sign, opacity in ((1, 0.05), (-1, 0.035)):
        d = []
        k = -size
        while k < size:
            if sign == 1:
                d.append(f"M{fmt(k)} 0L{fmt(k + size)} {size}")
            else:
                d.append(f"M{fmt(k + size)} 0L{fmt(k)} {size}")
            k += 6
        sp.add(el("path", d="".join(d), stroke="#000000" if sign == 1 else "#ffffff",
                  stroke_opacity=opacity, stroke_width=1.2, fill="none"))
    # A soft light pool in the middle of the table.
    glow = sp.add_def("glow", radial(sp.gid("glow"), [(0, "#ffffff", 0.10), (1, "#ffffff", 0)]))
    sp.add(el("ellipse", cx=size / 2, cy=size * 0.45, rx=size * 0.45, ry=size * 0.4, fill=glow))
    return sp


# ---------------------------------------------------------------------------------------------
# Themes.

THEMES = [
    # id, pokerFront, pokerColor, pokerBack, background, pokerNumber, thumbnail, portrait, deal
    (1, "fern_face", "fern_suit", "fern_crimson", "BG01", "fern_rank", "fern", 1, 0),
    (2, "fern_face", "fern_suit", "fern_navy", "BG02", "fern_rank", "fern_navy", 1, 5),
]
THEME_COLUMNS = ["id", "pokerFront", "pokerColor", "pokerBack", "background", "pokerNumber",
                 "thumbnail", "portrait", "deal"]
CARD_BACKS = ["crimson", "navy", "forest", "night"]     # Card-Back-BG-01 .. 04


def build_sprites():
    """Every sprite, by file name stem."""
    out = {}

    def put(sp):
        if sp.name in out:
            raise ValueError(f"two sprites named {sp.name}")
        out[sp.name] = sp

    fronts = sorted({t[1] for t in THEMES})
    colours = sorted({t[2] for t in THEMES})
    numbers = sorted({t[5] for t in THEMES})
    def deck(sp):
        # The four-colour and large-index faces are kept in the look's own folder.
        sp.folder = DECK_DIR
        put(sp)

    for front in fronts:
        put(front_sprite(f"{front}_front"))
        for suit in SUITS:
            put(big_suit_sprite(f"{front}_{suit}", suit))
            for rank in (11, 12, 13):
                put(court_sprite(f"{front}_{suit}_{rank}", suit, rank))
        for suit in RECOLOURED:
            with four_colour(suit):
                deck(big_suit_sprite(f"{front}_{suit_tag(suit, True)}", suit))
                for rank in (11, 12, 13):
                    deck(court_sprite(f"{front}_{suit_tag(suit, True)}_{rank}", suit, rank))
    for colour in colours:
        for suit in SUITS:
            put(small_suit_sprite(f"{colour}_{suit}", suit))
        for suit in RECOLOURED:
            with four_colour(suit):
                deck(small_suit_sprite(f"{colour}_{suit_tag(suit, True)}", suit))
        # The theme list previews the king of hearts through the suit set's name.
        put(court_sprite(f"{colour}_hearts_13", "hearts", 13))
    inks = {"red": RED, "black": INK, "blue": BLUE, "green": GREEN}
    for number in numbers:
        for rank in range(1, 14):
            put(rank_sprite(f"{number}_red_{rank:02d}", rank, RED))
            put(rank_sprite(f"{number}_black_{rank:02d}", rank, INK))
            for tone in ("blue", "green"):
                deck(rank_sprite(f"{number}_{tone}_{rank:02d}", rank, inks[tone]))
            for tone in TONES:
                deck(large_rank_sprite(f"{number}_large_{tone}_{rank:02d}", rank, inks[tone]))
    for i, scheme in enumerate(CARD_BACKS, start=1):
        put(back_sprite(f"Card-Back-BG-{i:02d}", scheme))
    for t in THEMES:
        back = t[3]
        if f"{back}_back" not in out:
            put(back_sprite(f"{back}_back", back.split("_", 1)[1]))
    put(slot_column_sprite("slot_column"))
    put(slot_foundation_sprite("slot_foundation"))
    put(refresh_sprite("refresh"))
    put(stock_empty_sprite("stock_empty"))
    put(shadow_sprite("card_shadow"))
    return out


def write_theme_csv(rows=None):
    """The theme table: these rows, or by default every theme, the further looks included."""
    if rows is None:
        import make_themes  # the further looks' rows; it builds on this file
        rows = make_themes.all_themes()
    lines = [",".join(THEME_COLUMNS)]
    for t in rows:
        lines.append(",".join(str(v) for v in t))
    os.makedirs(os.path.dirname(THEME_CSV), exist_ok=True)
    with open(THEME_CSV, "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


# ---------------------------------------------------------------------------------------------
# The checking sheet: every card composed the way the card view lays it out.

def card_layers(theme, suit, rank, face_up=True):
    """The sprites of one card, bottom first, as (name, box) with boxes relative to the card."""
    _, front, colour, back, _, number, _, portrait, _ = theme
    layers = [("card_shadow", SHADOW_BOX)]
    if not face_up:
        return layers + [(f"{back}_back", (0, 0, CARD_W, CARD_H))]
    centre = f"{front}_{suit}"
    if portrait == 1 and rank >= 11:
        centre = f"{front}_{suit}_{rank}"
    tone = "red" if suit in RED_SUITS else "black"
    return layers + [
        (f"{front}_front", (0, 0, CARD_W, CARD_H)),
        (f"{number}_{tone}_{rank:02d}", RANK_BOX),
        (f"{colour}_{suit}", SUIT_BOX),
        (centre, CENTRE_BOX),
    ]


def sheet_layout():
    """Where every sprite of the checking sheet goes: its size and a list of (name, x, y)."""
    theme = THEMES[0]
    gap = 12
    pitch = CARD_W + gap
    width = 13 * pitch + gap
    places = []

    def card(x, y, suit=None, rank=0, face_up=True):
        for name, (bx, by, _, _) in card_layers(theme, suit, rank, face_up):
            places.append((name, x + bx, y + by))

    y = gap
    for suit in SUITS:
        for rank in range(1, 14):
            card(gap + (rank - 1) * pitch, y, suit, rank)
        y += CARD_H + gap
    # The backs and the empty places.
    backs = [f"{theme[3]}_back"] + [f"Card-Back-BG-{i:02d}" for i in range(1, 5)] + \
            [f"{t[3]}_back" for t in THEMES[1:]]
    for i, name in enumerate(backs):
        places.append(("card_shadow", gap + i * pitch + SHADOW_BOX[0], y + SHADOW_BOX[1]))
        places.append((name, gap + i * pitch, y))
    for i, name in enumerate(["slot_column", "slot_foundation", "refresh", "stock_empty"]):
        places.append((name, gap + (len(backs) + i) * pitch, y))
    y += CARD_H + gap
    # A column as it lies on the table: face-down cards 15 units apart, face-up ones 50.
    yy = y
    for _ in range(2):
        card(gap, yy, face_up=False)
        yy += 15
    for suit, rank in [("spades", 13), ("hearts", 12), ("clubs", 11), ("diamonds", 10),
                       ("spades", 9)]:
        card(gap, yy, suit, rank)
        yy += 50
    # A draw-three waste fanned 35 units apart.
    for i, (suit, rank) in enumerate([("hearts", 1), ("clubs", 10), ("diamonds", 7)]):
        card(gap + 2 * pitch + 35 * i, y, suit, rank)
    # Court cards side by side.
    for i, (suit, rank) in enumerate([("hearts", 13), ("spades", 12), ("diamonds", 11),
                                      ("clubs", 13)]):
        card(gap + (5 + i) * pitch, y, suit, rank)
    height = yy - 50 + CARD_H + gap
    return width, height, places


def nest(sp, x, y, w=None, h=None, extra=""):
    w = sp.w if w is None else w
    h = sp.h if h is None else h
    return (f'<svg x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" '
            f'viewBox="0 0 {fmt(sp.w)} {fmt(sp.h)}"{extra}>{sp.inner()}</svg>')


def write_sheet(sprites, path, layout_path=None):
    """The sheet as one SVG; with layout_path also a plain list of the placements
    ("name x y w h" a line, the first line the sheet's backdrop) for rasterizing it sprite by
    sprite with the game's own SVG reader."""
    width, height, places = sheet_layout()
    body = [nest(sprites["BG01"], 0, 0, width, height, ' preserveAspectRatio="xMidYMid slice"')]
    body += [nest(sprites[name], x, y) for name, x, y in places]
    with open(path, "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{fmt(height)}" '
                f'viewBox="0 0 {width} {fmt(height)}">' + "".join(body) + "</svg>\n")
    if layout_path:
        with open(layout_path, "w") as f:
            f.write(f"BG/BG01 0 0 {width} {fmt(height)}\n")
            for name, x, y in places:
                f.write(f"{name} {fmt(x)} {fmt(y)} {fmt(sprites[name].w)} {fmt(sprites[name].h)}\n")


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--sheet", help="also write a sheet of every composed card to this SVG file")
    ap.add_argument("--layout", help="with --sheet: also list the sheet's placements here")
    ap.add_argument("--no-write", action="store_true", help="write no asset files")
    args = ap.parse_args(argv)

    sprites = build_sprites()
    for name in BACKDROPS:
        sprites[name] = backdrop_sprite(name)

    if not args.no_write:
        os.makedirs(UI_DIR, exist_ok=True)
        os.makedirs(BG_DIR, exist_ok=True)
        os.makedirs(DECK_DIR, exist_ok=True)
        for name, sp in sprites.items():
            folder = sp.folder or (BG_DIR if name in BACKDROPS else UI_DIR)
            with open(os.path.join(folder, name + ".svg"), "w", newline="\n") as f:
                f.write(sp.svg())
        write_theme_csv()
        print(f"wrote {len(sprites)} sprites and {os.path.relpath(THEME_CSV, ROOT)}")
    if args.sheet:
        write_sheet(sprites, args.sheet, args.layout)
        print(f"wrote {args.sheet}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
