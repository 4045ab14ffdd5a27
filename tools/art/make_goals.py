#!/usr/bin/env python3
"""Draws the goals' and the magic wand's art as SVG: a medal per level, the star, the wand, marks.

Standard library only; the same output on every run. Writes assets/Textures/UI/Goals/*.svg.
Sizes are layout units of the 720-unit canvas (each file's width/height is the box it is shown in).
Medal levels go up in five metals of six levels each; within a metal the star gains points and
the rim gains beads, so every level's medal is its own picture.
"""
import argparse
import math
import os

from make_daily import gradient, star, svg

LEVELS = 30
METALS = [  # light, mid, dark, line
    ("#ffd2a6", "#e39a5a", "#b8692f", "#6e3a14"),  # bronze
    ("#ffffff", "#dfe6ea", "#a7b3bb", "#5d6a73"),  # silver
    ("#fff1a8", "#ffd75e", "#e0a526", "#9a6a12"),  # gold
    ("#ffffff", "#e4ecf2", "#a9bac8", "#5f7286"),  # platinum
    ("#ffc2c8", "#f0566a", "#b01f38", "#5e0d1c"),  # ruby
]
RIBBONS = [("#2f7a4c", "#1f5a37"), ("#2a5d9a", "#1b3f6c"), ("#b3263a", "#7d1626"),
           ("#6b3fa0", "#4a2a70"), ("#d9822b", "#9c5a17")]


def medal(level, w=96, h=96):
    metal = (level - 1) // 6 % len(METALS)
    step = (level - 1) % 6
    c = METALS[metal]
    r0, r1 = RIBBONS[metal]
    defs = gradient("g", c)
    body = (f'<path d="M30 2 L46 2 L52 44 L36 50 Z" fill="{r0}"/>\n'
            f'<path d="M66 2 L50 2 L44 44 L60 50 Z" fill="{r1}"/>\n')
    body += f'<circle cx="48" cy="58" r="34" fill="url(#g)" stroke="{c[3]}" stroke-width="3"/>\n'
    body += f'<circle cx="48" cy="58" r="26" fill="none" stroke="{c[0]}" stroke-opacity="0.85" stroke-width="2.5"/>\n'
    beads = 2 * step
    for i in range(beads):
        a = -math.pi / 2 + (i + 0.5) * 2 * math.pi / max(beads, 1)
        body += f'<circle cx="{48 + 30 * math.cos(a):.2f}" cy="{58 + 30 * math.sin(a):.2f}" r="2.2" fill="{c[3]}"/>\n'
    body += star(48, 58, 17, 7.5, c[3], 5 + step)
    body += star(48, 58, 11, 4.8, c[1], 5 + step)
    return svg(w, h, body, defs)


def exp_star(w=56, h=56):
    defs = gradient("g", ("#fff7c4", "#ffd54a", "#e59a12"))
    body = '<circle cx="28" cy="28" r="26" fill="#fff1a8" fill-opacity="0.25"/>\n'
    body += star(28, 29, 24, 10.5, "#9a6a12", 5)
    body += star(28, 28, 21, 9, "url(#g)", 5)
    body += '<path d="M20 20 L26 14" fill="none" stroke="#ffffff" stroke-opacity="0.8" stroke-width="3" stroke-linecap="round"/>\n'
    return svg(w, h, body, defs)


def wand(w=80, h=200):
    """The wand figure: a dark stick with gold bands and a star at its tip, drawn upright."""
    defs = gradient("s", ("#6b4a9c", "#3d2466", "#24123f"), vertical=False) + \
        gradient("t", ("#fff7c4", "#ffd54a", "#e59a12"))
    body = '<rect x="34" y="60" width="12" height="134" rx="6" fill="url(#s)" stroke="#1a0d2e" stroke-width="2"/>\n'
    for y in (70, 176):
        body += f'<rect x="32" y="{y}" width="16" height="8" rx="3" fill="#ffd75e" stroke="#9a6a12" stroke-width="1.5"/>\n'
    body += '<circle cx="40" cy="36" r="34" fill="#fff1a8" fill-opacity="0.18"/>\n'
    body += star(40, 37, 30, 13, "#9a6a12", 5)
    body += star(40, 36, 27, 11.5, "url(#t)", 5)
    for x, y, r in ((8, 12, 3), (72, 18, 2.5), (12, 62, 2), (70, 60, 3)):
        body += star(x, y, r * 2, r * 0.7, "#ffffff", 4)
    return svg(w, h, body, defs)


def wand_icon(w=64, h=64):
    defs = gradient("s", ("#6b4a9c", "#3d2466", "#24123f"), vertical=False) + \
        gradient("t", ("#fff7c4", "#ffd54a", "#e59a12"))
    body = '<path d="M10 58 L38 26 L44 32 L16 62 Z" fill="url(#s)" stroke="#1a0d2e" stroke-width="2" stroke-linejoin="round"/>\n'
    body += star(44, 20, 17, 7.5, "#9a6a12", 5)
    body += star(44, 19, 15, 6.5, "url(#t)", 5)
    body += star(14, 16, 6, 2, "#ffffff", 4)
    body += star(58, 48, 5, 1.7, "#ffffff", 4)
    return svg(w, h, body, defs)


def check(w=56, h=56):
    body = ('<circle cx="28" cy="28" r="25" fill="#2f9a57" stroke="#10321f" stroke-width="2.5"/>\n'
            '<path d="M15 29 L24 38 L41 19" fill="none" stroke="#fff6dc" stroke-width="6" '
            'stroke-linecap="round" stroke-linejoin="round"/>\n')
    return svg(w, h, body)


def goal_row(w=64, h=64):
    """The goal row's plate (sliced, border 20)."""
    body = ('<rect x="1" y="1" width="62" height="62" rx="14" fill="#fff6dc"/>\n'
            '<rect x="2" y="2" width="60" height="60" rx="13" fill="none" stroke="#d8c79a" stroke-width="2"/>\n')
    return svg(w, h, body)


def video_icon(w=64, h=64):
    body = ('<rect x="4" y="12" width="56" height="40" rx="9" fill="#2a5d9a" stroke="#10233f" stroke-width="2.5"/>\n'
            '<path d="M27 22 L43 32 L27 42 Z" fill="#fff6dc"/>\n')
    return svg(w, h, body)


def goals_icon(w=48, h=48):
    """The bar's goals button: a rosette with a gold star, in the bar icons' ivory line."""
    body = ('<path d="M16 30 L11 44 L18 41 L21 47 L25 34 Z M32 30 L37 44 L30 41 L27 47 L23 34 Z" '
            'fill="#ffd75e" fill-opacity="0.85" stroke="#fff6dc" stroke-width="2" stroke-linejoin="round"/>\n'
            '<circle cx="24" cy="20" r="15" fill="none" stroke="#fff6dc" stroke-width="3.5"/>\n')
    body += star(24, 20, 9, 4, "#ffd75e", 5)
    return svg(w, h, body)


def files():
    out = {f"medal_lv{level}": medal(level) for level in range(1, LEVELS + 1)}
    out.update({"exp_star": exp_star(), "wand": wand(), "wand_icon": wand_icon(), "goal_done": check(),
                "goal_row": goal_row(), "video_icon": video_icon(), "icon_goals": goals_icon()})
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "assets", "Textures", "UI", "Goals"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for name, text in files().items():
        with open(os.path.join(args.out, name + ".svg"), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)


if __name__ == "__main__":
    main()
