#!/usr/bin/env python3
"""Draws the looks of themes 2 to 6, the card backs from Card-Back-BG-05 on and the backdrops
from BG04 on, and writes the whole theme table (make_cards.py's rows and these).

Each look is one entry of LOOKS: its face, suit symbols, rank figures, centre pictures (big
suits, or the classic pip layout for ranks 1 to 10), court portraits and back. The drawing
helpers, the card's boxes and the SVG rules are those of make_cards.py.

    python3 tools/art/make_themes.py                      # rewrite the looks' sprites, theme.csv
    python3 tools/art/make_themes.py --no-write --sheet /tmp/looks.svg --layout /tmp/looks.txt
"""

import argparse
import contextlib
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_cards as base  # noqa: E402
from make_cards import (CARD_H, CARD_R, CARD_W, CENTRE_BOX, RANK_BOX, RED_SUITS, SUIT_BOX,  # noqa: E402
                        SUITS, Sprite, el, fmt, group, linear, rounded_card, suit_shape)

THEMES_DIR = os.path.join(base.UI_DIR, "Themes")

# ---------------------------------------------------------------------------------------------
# The looks. Colours: red and black are the two suit colours (they must differ in hue, not
# only in lightness); blue and green are the four-colour deck's diamonds and clubs (each apart
# from the look's other three); paper is the face's top and bottom colour.

LOOKS = {
    "harbour": dict(
        paper=("#fbfdff", "#e4ebf4"), edge="#8393aa", frame="#2a4a7a", frame_kind="single",
        red="#c8283a", black="#1c2a45", blue="#1f6fd6", green="#1f8a4c", rank="fine", suit="outline", centre="ring",
        pips=False, portrait=True,
        court=dict(robes={"hearts": ("#c8283a", "#8c1423"), "diamonds": ("#d8603a", "#9d3818"),
                          "spades": ("#2a4a7a", "#152848"), "clubs": ("#2f5d63", "#173438")},
                   gold=("#eef2f7", "#b9c3d0", "#6d7888"), tint="#edf2f8")),
    "parlour": dict(
        paper=("#fffaf0", "#f3e8d2"), edge="#a38f6a", frame="#a3122b", frame_kind="double",
        red="#a8132c", black="#141414", blue="#1d4fa6", green="#1d6e36", rank="classic", suit="flat", centre="plain",
        pips=True, portrait=True,
        court=dict(robes={"hearts": ("#a8132c", "#6e0a1b"), "diamonds": ("#c2571b", "#87360c"),
                          "spades": ("#2d2a4a", "#17152b"), "clubs": ("#2d4a33", "#16291b")},
                   gold=("#f6dc8d", "#c99a2e", "#7f5c12"), tint="#fbf1dc")),
    "meadow": dict(
        paper=("#fbfff7", "#e6f1de"), edge="#8fa883", frame="#6b9a5b", frame_kind="corners",
        red="#d8452a", black="#1d3a2b", blue="#2466c8", green="#5a9e12", rank="heavy", suit="duotone", centre="plain",
        pips=True, portrait=False),
    "midnight": dict(
        paper=("#323846", "#1e222c"), edge="#5c6478", frame="#7c879e", frame_kind="single",
        red="#ff7766", black="#cfe0ff", blue="#4c94ff", green="#5fd47a", rank="round", suit="flat", centre="ring",
        pips=False, portrait=True,
        court=dict(robes={"hearts": ("#d2475a", "#8e2234"), "diamonds": ("#e07a4a", "#a1482a"),
                          "spades": ("#4a5f96", "#27365e"), "clubs": ("#3f7d86", "#20474d")},
                   gold=("#f4f6fa", "#c2c9d6", "#7a8396"), tint="#dfe6f2")),
    "ember": dict(
        paper=("#fff6ee", "#fbe3cf"), edge="#c49a7c", frame="#d9793a", frame_kind="double",
        red="#c2185b", black="#2b2f77", blue="#1a5cff", green="#1f9a4a", rank="italic", suit="badge", small_suit="flat",
        centre="badge",
        pips=False, portrait=False),
}

# Card backs: base, shade, pattern, frame, pattern kind, emblem.
BACKS = {
    "parlour": ("#7d1426", "#4a0914", "#d9a74a", "#e8c468", "argyle", "quartet"),
    "meadow": ("#2f6b3c", "#173d20", "#9fd08a", "#f1f6e8", "chevron", "leaf"),
    "midnight": ("#232a52", "#0f1330", "#c9d6ff", "#c2c9d6", "stars", "moon"),
    "ember": ("#d9682a", "#8f3410", "#ffd3a3", "#fff1e0", "waves", "sun"),
}
CARD_BACKS = ["parlour", "meadow", "midnight", "ember"]     # Card-Back-BG-05 .. 08

BACKDROPS = {
    # name: centre colour, edge colour, weave colour
    "BG04": ("#1f7f7a", "#0d4744", "#062a28"),
    "BG05": ("#8a5a32", "#4f3019", "#2e1b0c"),
    "BG06": ("#46506a", "#232a3b", "#121620"),
}

THEMES = [
    # id, pokerFront, pokerColor, pokerBack, background, pokerNumber, thumbnail, portrait, deal
    (2, "harbour_face", "harbour_suit", "fern_navy", "BG02", "harbour_rank", "harbour", 1, 5),
    (3, "parlour_face", "parlour_suit", "parlour", "BG04", "parlour_rank", "parlour", 1, 10),
    (4, "meadow_face", "meadow_suit", "meadow", "BG05", "meadow_rank", "meadow", 0, 20),
    (5, "midnight_face", "midnight_suit", "midnight", "BG06", "midnight_rank", "midnight", 1, 35),
    (6, "ember_face", "ember_suit", "ember", "BG03", "ember_rank", "ember", 0, 50),
]


def all_themes():
    """The whole theme table: make_cards.py's default row, then these in id order."""
    mine = {t[0] for t in THEMES}
    rows = [t for t in base.THEMES if t[0] not in mine] + THEMES
    return sorted(rows, key=lambda t: t[0])


def mix(a, b, t):
    """Colour a moved a fraction t of the way to colour b."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


def ink(look, suit):
    return look["red"] if suit in RED_SUITS else look["black"]


def four_colour(look, suit):
    """The look as the four-colour deck draws a suit: diamonds in its blue, clubs in its green,
    court robes to match; hearts and spades as they are."""
    if suit not in base.RECOLOURED:
        return look
    colour = look["blue"] if suit == "diamonds" else look["green"]
    out = dict(look, **({"red": colour} if suit == "diamonds" else {"black": colour}))
    if "court" in look:
        robes = dict(look["court"]["robes"])
        robes[suit] = (colour, mix(colour, "#000000", 0.4))
        out["court"] = dict(look["court"], robes=robes)
    return out


# ---------------------------------------------------------------------------------------------
# Rank figures.

RANK_STYLES = {
    # stroke width, line cap / join, skew in degrees
    "fine": (4.4, "square", "miter", 0),
    "classic": (5.2, "round", "round", 0),
    "heavy": (7.4, "round", "round", 0),
    "round": (6.0, "round", "round", 0),
    "italic": (6.6, "round", "round", -8),
}


def rank_sprite(name, look, rank, colour, large=False):
    """The rank in the look's figures and the colour; large: the large index's heavier figure."""
    stroke, cap, join, skew = RANK_STYLES[look["rank"]]
    x, y, w, h = base.LARGE_RANK_BOX if large else RANK_BOX
    sp = Sprite(name, w, h)
    lean = abs(math.tan(math.radians(skew))) * h if skew else 0
    if large:
        stroke *= base.LARGE_STROKE
        fig = group([base.large_rank_figure(rank, colour, w - lean, h, stroke)],
                    transform=f"translate({fmt(lean / 2)} 0)")
    else:
        fig = base.rank_figure(rank, colour, lean / 2, 0, w - lean, h, stroke=stroke)
    fig = fig.replace('stroke-linecap="round"', f'stroke-linecap="{cap}"')
    fig = fig.replace('stroke-linejoin="round"', f'stroke-linejoin="{join}"')
    if skew:
        fig = group([fig], transform=f"translate({fmt(w / 2)} {fmt(h / 2)}) skewX({fmt(skew)}) "
                                     f"translate({fmt(-w / 2)} {fmt(-h / 2)})")
    sp.add(fig)
    return sp


# ---------------------------------------------------------------------------------------------
# Suit symbols in the look's style, drawn in the square (x, y, size).

def suit_mark(sp, look, suit, x, y, size, key="suit", rotate=False, style=None):
    colour = ink(look, suit)
    style = style or look["suit"]
    parts = []
    if style == "outline":
        # The outline is a wider stroke under the fill, so a shape made of overlapping parts (the
        # club's leaves) shows only its outer edge.
        parts.append(suit_shape(suit, "none", x, y, size, stroke=mix(colour, "#000000", 0.35),
                                stroke_width=size * 0.09))
        parts.append(suit_shape(suit, mix(colour, "#ffffff", 0.12), x, y, size))
    elif style == "flat":
        parts.append(suit_shape(suit, colour, x, y, size))
    elif style == "duotone":
        parts.append(suit_shape(suit, colour, x, y, size))
        # A lighter inner shape, a little above the middle, like a raised enamel badge.
        inner = size * 0.5
        parts.append(suit_shape(suit, mix(colour, "#ffffff", 0.3), x + (size - inner) / 2,
                                y + (size - inner) / 2 - size * 0.04, inner))
    elif style == "badge":
        fill = sp.add_def(key, linear(sp.gid(key), [(0, mix(colour, "#ffffff", 0.18), 1),
                                                    (1, mix(colour, "#000000", 0.2), 1)]))
        c = size / 2
        parts.append(el("circle", cx=x + c, cy=y + c, r=c, fill=fill))
        inner = size * 0.6
        parts.append(suit_shape(suit, "#ffffff", x + (size - inner) / 2, y + (size - inner) / 2,
                                inner))
    else:
        raise ValueError(style)
    if rotate:
        return group(parts, transform=f"rotate(180 {fmt(x + size / 2)} {fmt(y + size / 2)})")
    return "".join(parts)


def small_suit_sprite(name, look, suit):
    x, y, w, h = SUIT_BOX
    sp = Sprite(name, w, h)
    # A look may keep its small symbols plainer than its big ones, for the smallest cards.
    sp.add(suit_mark(sp, look, suit, 1, 1, w - 2, style=look.get("small_suit")))
    return sp


def big_suit_sprite(name, look, suit):
    x, y, w, h = CENTRE_BOX
    sp = Sprite(name, w, h)
    colour = ink(look, suit)
    kind = look["centre"]
    if kind == "ring":
        sp.add(el("circle", cx=w / 2, cy=h / 2, r=36.5, fill="none", stroke=colour,
                  stroke_width=1.2, stroke_opacity=0.5))
        for a in range(0, 360, 90):
            px = w / 2 + 36.5 * math.cos(math.radians(a + 45))
            py = h / 2 + 36.5 * math.sin(math.radians(a + 45))
            sp.add(el("circle", cx=px, cy=py, r=2, fill=colour))
        size = 50
    elif kind == "badge":
        size = 66
    else:
        size = 60
    sp.add(suit_mark(sp, look, suit, (w - size) / 2, (h - size) / 2, size))
    return sp


# The classic pip layout: (column, row) in a field of three columns and rows from 0 (top) to 1.
PIPS = {
    2: [(1, 0), (1, 1)],
    3: [(1, 0), (1, 0.5), (1, 1)],
    4: [(0, 0), (2, 0), (0, 1), (2, 1)],
    5: [(0, 0), (2, 0), (1, 0.5), (0, 1), (2, 1)],
    6: [(0, 0), (2, 0), (0, 0.5), (2, 0.5), (0, 1), (2, 1)],
    7: [(0, 0), (2, 0), (1, 0.25), (0, 0.5), (2, 0.5), (0, 1), (2, 1)],
    8: [(0, 0), (2, 0), (1, 0.25), (0, 0.5), (2, 0.5), (1, 0.75), (0, 1), (2, 1)],
    9: [(0, 0), (2, 0), (0, 1 / 3), (2, 1 / 3), (1, 0.5), (0, 2 / 3), (2, 2 / 3), (0, 1), (2, 1)],
    10: [(0, 0), (2, 0), (1, 1 / 6), (0, 1 / 3), (2, 1 / 3), (0, 2 / 3), (2, 2 / 3), (1, 5 / 6),
         (0, 1), (2, 1)],
}


def pip_sprite(name, look, suit, rank):
    """Ranks 2 to 10 as pips in the classic places, those below the middle turned round; the
    ace as one large suit in a fine ring."""
    x, y, w, h = CENTRE_BOX
    sp = Sprite(name, w, h)
    if rank == 1:
        colour = ink(look, suit)
        sp.add(el("circle", cx=w / 2, cy=h / 2, r=37, fill="none", stroke=colour,
                  stroke_width=1.0, stroke_opacity=0.45))
        sp.add(el("circle", cx=w / 2, cy=h / 2, r=33.5, fill="none", stroke=colour,
                  stroke_width=0.6, stroke_opacity=0.35))
        size = 46
        sp.add(suit_mark(sp, look, suit, (w - size) / 2, (h - size) / 2, size))
        return sp
    size = 18.5 if rank < 9 else 16.5
    cols = (w / 2 - 23, w / 2, w / 2 + 23)
    top, bottom = size / 2 + 0.5, h - size / 2 - 0.5
    for col, row in PIPS[rank]:
        cx = cols[col]
        cy = top + (bottom - top) * row
        sp.add(suit_mark(sp, look, suit, cx - size / 2, cy - size / 2, size,
                         rotate=row > 0.5))
    return sp


# ---------------------------------------------------------------------------------------------
# The face.

def front_sprite(name, look):
    sp = Sprite(name, CARD_W, CARD_H)
    top, bottom = look["paper"]
    paper = sp.add_def("paper", linear(sp.gid("paper"), [(0, top, 1), (1, bottom, 1)]))
    sp.add(rounded_card(sp, paper, look["edge"], 1.0))
    frame, kind = look["frame"], look["frame_kind"]
    if kind == "single":
        sp.add(rounded_card(sp, "none", frame, 0.8, inset=3.0, r=CARD_R - 2.2))
    elif kind == "double":
        sp.add(rounded_card(sp, "none", frame, 0.9, inset=2.6, r=CARD_R - 2))
        sp.add(rounded_card(sp, "none", frame, 0.5, inset=4.4, r=CARD_R - 3.2))
    elif kind == "corners":
        # Small sprigs in the two lower corners, clear of the rank and suit in the top.
        for sx in (1, -1):
            ox = 7 if sx == 1 else CARD_W - 7
            d = (f"M{fmt(ox)} {fmt(CARD_H - 7)}C{fmt(ox + sx * 4)} {fmt(CARD_H - 15)} "
                 f"{fmt(ox + sx * 9)} {fmt(CARD_H - 17)} {fmt(ox + sx * 15)} {fmt(CARD_H - 17)}"
                 f"C{fmt(ox + sx * 10)} {fmt(CARD_H - 13)} {fmt(ox + sx * 6)} {fmt(CARD_H - 10)} "
                 f"{fmt(ox)} {fmt(CARD_H - 7)}Z")
            sp.add(el("path", d=d, fill=frame, fill_opacity=0.55))
        sp.add(rounded_card(sp, "none", frame, 0.6, inset=2.6, r=CARD_R - 2))
    return sp


# ---------------------------------------------------------------------------------------------
# Court portraits: make_cards.py's figures in the look's colours.

@contextlib.contextmanager
def court_palette(look):
    court = look["court"]
    saved = {k: getattr(base, k) for k in ("COURT_SCHEMES", "GOLD_LIGHT", "GOLD", "GOLD_DARK",
                                           "RED", "RED_LIGHT", "RED_DARK", "INK", "INK_LIGHT")}
    schemes = {}
    for suit in SUITS:
        robe, shade = court["robes"][suit]
        schemes[suit] = (robe, shade, "#f7f0e2", court["tint"], ink(look, suit))
    base.COURT_SCHEMES = schemes
    base.GOLD_LIGHT, base.GOLD, base.GOLD_DARK = court["gold"]
    red, black = look["red"], look["black"]
    if look["paper"][0] < "#808080":
        # On a dark face the pale black-suit colour would vanish on the frame: darken it there.
        black = mix(black, "#10131a", 0.72)
        red = mix(red, "#5a0d18", 0.25)
    base.RED, base.RED_LIGHT, base.RED_DARK = red, mix(red, "#ffffff", 0.2), mix(red, "#000000", 0.25)
    base.INK, base.INK_LIGHT = black, mix(black, "#ffffff", 0.2)
    try:
        yield
    finally:
        for k, v in saved.items():
            setattr(base, k, v)


def court_sprite(name, look, suit, rank):
    with court_palette(look):
        return base.court_sprite(name, suit, rank)


# ---------------------------------------------------------------------------------------------
# Backs.

def _medallion(sp, cx, cy, fill, frame, rx=19, ry=25):
    sp.add(el("ellipse", cx=cx, cy=cy, rx=rx + 3, ry=ry + 3, fill=fill, stroke=frame,
              stroke_width=1.1))
    sp.add(el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill="none", stroke=frame, stroke_width=0.7))


def _emblem(kind, cx, cy, colour, base_colour):
    if kind == "quartet":
        out = []
        for suit, (dx, dy) in zip(SUITS, ((0, -9.5), (9, 0), (0, 9.5), (-9, 0))):
            out.append(suit_shape(suit, colour, cx + dx - 6, cy + dy - 6, 12))
        return "".join(out)
    if kind == "leaf":
        d = (f"M{fmt(cx)} {fmt(cy + 17)}C{fmt(cx - 12)} {fmt(cy + 6)} {fmt(cx - 11)} "
             f"{fmt(cy - 10)} {fmt(cx)} {fmt(cy - 18)}C{fmt(cx + 11)} {fmt(cy - 10)} "
             f"{fmt(cx + 12)} {fmt(cy + 6)} {fmt(cx)} {fmt(cy + 17)}Z")
        vein = f"M{fmt(cx)} {fmt(cy + 20)}L{fmt(cx)} {fmt(cy - 13)}"
        for i in range(4):
            yy = cy + 8 - i * 6
            vein += f"M{fmt(cx)} {fmt(yy)}L{fmt(cx - 6 + i)} {fmt(yy - 5)}"
            vein += f"M{fmt(cx)} {fmt(yy)}L{fmt(cx + 6 - i)} {fmt(yy - 5)}"
        return (el("path", d=d, fill=colour) +
                el("path", d=vein, fill="none", stroke=base_colour, stroke_width=1.1,
                   stroke_linecap="round"))
    if kind == "moon":
        # A crescent: the left half of a circle less the flatter arc of a larger one.
        r, r2 = 13, 16
        d = (f"M{fmt(cx)} {fmt(cy - r)}A{r} {r} 0 0 0 {fmt(cx)} {fmt(cy + r)}"
             f"A{r2} {r2} 0 0 1 {fmt(cx)} {fmt(cy - r)}Z")
        return el("path", d=d, fill=colour) + _star(cx + 9, cy - 9, 3.2, colour)
    if kind == "sun":
        rays = []
        for i in range(12):
            a = math.radians(i * 30)
            rays.append(f"M{fmt(cx + 10 * math.cos(a))} {fmt(cy + 10 * math.sin(a))}"
                        f"L{fmt(cx + 16 * math.cos(a))} {fmt(cy + 16 * math.sin(a))}")
        return (el("circle", cx=cx, cy=cy, r=7.5, fill=colour) +
                el("path", d="".join(rays), stroke=colour, stroke_width=2, fill="none",
                   stroke_linecap="round"))
    raise ValueError(kind)


def _star(cx, cy, r, colour, opacity=None):
    """A four-pointed star."""
    k = r * 0.28
    d = (f"M{fmt(cx)} {fmt(cy - r)}L{fmt(cx + k)} {fmt(cy - k)}L{fmt(cx + r)} {fmt(cy)}"
         f"L{fmt(cx + k)} {fmt(cy + k)}L{fmt(cx)} {fmt(cy + r)}L{fmt(cx - k)} {fmt(cy + k)}"
         f"L{fmt(cx - r)} {fmt(cy)}L{fmt(cx - k)} {fmt(cy - k)}Z")
    return el("path", d=d, fill=colour, fill_opacity=opacity)


def back_sprite(name, scheme):
    base_c, shade, pattern, frame, kind, emblem = BACKS[scheme]
    sp = Sprite(name, CARD_W, CARD_H)
    base.back_field(sp, base_c, shade)
    px0, py0, px1, py1 = base.BACK_PATTERN_BOX
    if kind == "argyle":
        # Seven diamonds across and eight down fill the field exactly; every other one is tinted.
        nx, ny = 7, 8
        dw, dh = (px1 - px0) / nx, (py1 - py0) / ny
        filled, lines = [], []
        for j in range(ny):
            for i in range(nx):
                if (i + j) % 2:
                    continue
                cx, cy = px0 + (i + 0.5) * dw, py0 + (j + 0.5) * dh
                filled.append(f"M{fmt(cx)} {fmt(cy - dh / 2)}L{fmt(cx + dw / 2)} {fmt(cy)}"
                              f"L{fmt(cx)} {fmt(cy + dh / 2)}L{fmt(cx - dw / 2)} {fmt(cy)}Z")
        sp.add(el("path", d="".join(filled), fill=pattern, fill_opacity=0.28))
        for k in range(-ny, nx + 1):
            # Fine lines through the diamonds' corners, both ways.
            for sign in (1, -1):
                x0 = px0 + k * dw if sign == 1 else px1 - k * dw
                seg = base._clip_segment(x0, py0, x0 + sign * dw * ny, py0 + dh * ny * 2,
                                         px0, py0, px1, py1)
                if seg:
                    lines.append(f"M{fmt(seg[0])} {fmt(seg[1])}L{fmt(seg[2])} {fmt(seg[3])}")
        sp.add(el("path", d="".join(lines), fill="none", stroke=pattern, stroke_width=0.5,
                  stroke_opacity=0.6))
    elif kind == "chevron":
        d = []
        step, amp, seg = 7.0, 2.6, (px1 - px0) / 14
        yy = py0 + amp + 0.8
        while yy <= py1 - amp - 0.8:
            pts = [f"{fmt(px0 + i * seg)} {fmt(yy + (amp if i % 2 else -amp))}" for i in range(15)]
            d.append("M" + "L".join(pts))
            yy += step
        sp.add(el("path", d="".join(d), fill="none", stroke=pattern, stroke_width=1.3,
                  stroke_opacity=0.55, stroke_linejoin="round"))
    elif kind == "waves":
        d = []
        yy = py0 + 3
        row = 0
        while yy <= py1 - 3:
            pts = []
            n = 40
            for i in range(n + 1):
                xx = px0 + (px1 - px0) * i / n
                pts.append(f"{fmt(xx)} {fmt(yy + 2.2 * math.sin(i / n * 4 * math.pi + row))}")
            d.append("M" + "L".join(pts))
            yy += 5.5
            row += 1
        sp.add(el("path", d="".join(d), fill="none", stroke=pattern, stroke_width=1.0,
                  stroke_opacity=0.5))
    elif kind == "stars":
        # Fixed, evenly spread places (a low-discrepancy sequence), the same on every run.
        stars = []
        for i in range(1, 70):
            fx = (0.5 + i * 0.7548776662) % 1.0
            fy = (0.5 + i * 0.5698402910) % 1.0
            r = 1.2 + 1.6 * ((i * 0.414) % 1.0)
            sx = px0 + 3 + fx * (px1 - px0 - 6)
            sy = py0 + 3 + fy * (py1 - py0 - 6)
            if abs(sx - CARD_W / 2) < 26 and abs(sy - CARD_H / 2) < 32:
                continue  # the medallion's place
            stars.append(_star(sx, sy, r, pattern, opacity=0.45 + 0.4 * ((i * 0.31) % 1.0)))
        sp.add(*stars)
    else:
        raise ValueError(kind)
    base.back_frame(sp, frame)
    for cx, cy in ((px0, py0), (px1, py0), (px0, py1), (px1, py1)):
        sp.add(_star(cx, cy, 3.6, frame))
    mx, my = CARD_W / 2, CARD_H / 2
    _medallion(sp, mx, my, base_c, frame)
    sp.add(_emblem(emblem, mx, my, frame, base_c))
    return sp


def backdrop_sprite(name):
    saved = base.BACKDROPS
    base.BACKDROPS = BACKDROPS
    try:
        return base.backdrop_sprite(name)
    finally:
        base.BACKDROPS = saved


# ---------------------------------------------------------------------------------------------
# Building and writing.

def look_of(theme):
    return LOOKS[theme[1].rsplit("_", 1)[0]]


def build_sprites():
    """Every sprite of these looks, by name, with the folder it is written to."""
    out = {}

    def put(sp, folder):
        if sp.name in out:
            raise ValueError(f"two sprites named {sp.name}")
        out[sp.name] = (sp, folder)

    for theme in THEMES:
        _, front, colour, back, _, number, thumb, portrait, _ = theme
        look = look_of(theme)
        folder = os.path.join(THEMES_DIR, thumb)
        put(front_sprite(f"{front}_front", look), folder)

        def suit_set(tag, inks, suit):
            """A suit's symbols, centre pictures and portraits, named by tag, in the given inks."""
            put(big_suit_sprite(f"{front}_{tag}", inks, suit), folder)
            put(small_suit_sprite(f"{colour}_{tag}", inks, suit), folder)
            if look["pips"]:
                for rank in range(1, 11):
                    put(pip_sprite(f"{front}_{tag}_{rank:02d}", inks, suit, rank), folder)
            if portrait == 1:
                for rank in (11, 12, 13):
                    put(court_sprite(f"{front}_{tag}_{rank}", inks, suit, rank), folder)

        for suit in SUITS:
            suit_set(suit, look, suit)
        if portrait == 1:
            # The theme list's big preview picture: the king of hearts through the suit set.
            put(court_sprite(f"{colour}_hearts_13", look, "hearts", 13), folder)
        for rank in range(1, 14):
            put(rank_sprite(f"{number}_red_{rank:02d}", look, rank, look["red"]), folder)
            put(rank_sprite(f"{number}_black_{rank:02d}", look, rank, look["black"]), folder)
            for tone in ("blue", "green"):
                put(rank_sprite(f"{number}_{tone}_{rank:02d}", look, rank, look[tone]), folder)
            for tone in base.TONES:
                put(rank_sprite(f"{number}_large_{tone}_{rank:02d}", look, rank, look[tone],
                                large=True), folder)
        # The four-colour deck's diamonds and clubs: symbols, centre pictures and portraits.
        for suit in base.RECOLOURED:
            suit_set(base.suit_tag(suit, True), four_colour(look, suit), suit)
        if back in BACKS:
            put(back_sprite(f"{back}_back", back), folder)
    for i, scheme in enumerate(CARD_BACKS, start=len(base.CARD_BACKS) + 1):
        put(back_sprite(f"Card-Back-BG-{i:02d}", scheme), base.UI_DIR)
    for name in BACKDROPS:
        put(backdrop_sprite(name), base.BG_DIR)
    return out


# The face styles' boxes (rank figure, small suit, centre picture). Style 1 is the large print:
# bigger rank and suit, still inside the top the column shows of a covered card, and the same
# sprites, whose proportions these boxes keep.
FACE_STYLES = {
    0: (RANK_BOX, SUIT_BOX, CENTRE_BOX),
    1: ((1, 2, 42, 49), (58, 6, 34, 34), (12, 55, 72, 72)),
}
# The large-index face has its own figures in these boxes, whichever style is chosen.
LARGE_INDEX = (base.LARGE_RANK_BOX, base.LARGE_SUIT_BOX, base.LARGE_CENTRE_BOX)


def card_layers(theme, suit, rank, face_up=True, pip_names=(), style=0, four=False, large=False):
    """make_cards.py's composition with the pip rule (ranks 1 to 10 take the centre picture
    {pokerFront}_{suit}_{NN} where the theme has one), the face style's boxes, and the
    four-colour deck's and the large index's sprites. Each layer is (name, box) with the box's
    width and height the size it is shown at."""
    layers = base.card_layers(theme, suit, rank, face_up)
    if not face_up:
        return layers
    rank_box, suit_box, centre_box = LARGE_INDEX if large else FACE_STYLES[style]
    _, front, colour, _, _, number, _, portrait, _ = theme
    tag = base.suit_tag(suit, four)
    centre = f"{front}_{tag}"
    if portrait == 1 and rank >= 11:
        centre = f"{front}_{tag}_{rank}"
    if rank <= 10 and f"{front}_{tag}_{rank:02d}" in pip_names:
        centre = f"{front}_{tag}_{rank:02d}"
    figure = f"{number}{'_large' if large else ''}_{base.tone_of(suit, four)}_{rank:02d}"
    return layers[:2] + [(figure, rank_box), (f"{colour}_{tag}", suit_box), (centre, centre_box)]


def write_sheet(sprites, path, layout_path, style=0, four=False, large=False):
    """Every theme's 52 cards in one face style, its back and backdrop, one band per theme."""
    everything = dict(base.build_sprites())
    for name in base.BACKDROPS:
        everything[name] = base.backdrop_sprite(name)
    for name, (sp, _) in sprites.items():
        everything[name] = sp
    gap = 10
    pitch = CARD_W + gap
    width = 14 * pitch + gap
    places, bands = [], []
    y = gap
    for theme in all_themes():
        top = y
        for suit in SUITS:
            for rank in range(1, 14):
                for name, (bx, by, bw, bh) in card_layers(theme, suit, rank, True, everything,
                                                          style, four, large):
                    places.append((name, gap + (rank - 1) * pitch + bx, y + by, bw, bh))
            y += CARD_H + gap
        places.append((f"{theme[3]}_back", gap + 13 * pitch, top, CARD_W, CARD_H))
        bands.append((theme[4], top - gap / 2, y - top))
    for i in range(1, 99):
        name = f"Card-Back-BG-{i:02d}"
        if name not in everything:
            break
        places.append((name, gap + (i - 1) * pitch, y, CARD_W, CARD_H))
    height = y + CARD_H + gap
    body = []
    for bg, by, bh in bands:
        body.append(base.nest(everything[bg], 0, by, width, bh,
                              ' preserveAspectRatio="xMidYMid slice"'))
    body += [base.nest(everything[n], x, yy, w, h) for n, x, yy, w, h in places]
    with open(path, "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{fmt(height)}" '
                f'viewBox="0 0 {width} {fmt(height)}">' + "".join(body) + "</svg>\n")
    if layout_path:
        with open(layout_path, "w") as f:
            for bg, by, bh in bands:
                f.write(f"BG/{bg} 0 {fmt(by)} {width} {fmt(bh)}\n")
            for name, x, yy, w, h in places:
                f.write(f"{name} {fmt(x)} {fmt(yy)} {fmt(w)} {fmt(h)}\n")


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--sheet", help="also write a sheet of every theme's cards to this SVG file")
    ap.add_argument("--layout", help="with --sheet: also list the sheet's placements here")
    ap.add_argument("--style", type=int, choices=sorted(FACE_STYLES), default=0,
                    help="with --sheet: the face style the cards are composed in")
    ap.add_argument("--four-colour", action="store_true",
                    help="with --sheet: the four-colour deck (diamonds blue, clubs green)")
    ap.add_argument("--large-index", action="store_true",
                    help="with --sheet: the large-index faces")
    ap.add_argument("--no-write", action="store_true", help="write no asset files")
    args = ap.parse_args(argv)

    sprites = build_sprites()
    if not args.no_write:
        for name, (sp, folder) in sprites.items():
            os.makedirs(folder, exist_ok=True)
            with open(os.path.join(folder, name + ".svg"), "w", newline="\n") as f:
                f.write(sp.svg())
        base.write_theme_csv(all_themes())
        print(f"wrote {len(sprites)} sprites and {os.path.relpath(base.THEME_CSV, base.ROOT)}")
    if args.sheet:
        write_sheet(sprites, args.sheet, args.layout, args.style, args.four_colour,
                    args.large_index)
        print(f"wrote {args.sheet}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
