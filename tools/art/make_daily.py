#!/usr/bin/env python3
"""Draws the daily calendar's art as SVG: crowns, month medals, day plates and icons.

Standard library only; the same output on every run. Writes assets/Textures/UI/Daily/*.svg.
Sizes are layout units of the 720-unit canvas (each file's width/height is the box it is shown in).
"""
import argparse
import math
import os

GOLD = ("#fff1a8", "#ffd75e", "#e0a526", "#9a6a12")
PLATINUM = ("#ffffff", "#e4ecf2", "#a9bac8", "#5f7286")
GREY = ("#b9c2bc", "#8e9a93", "#6b7770", "#46504a")
BRONZE = ("#ffd2a6", "#e39a5a", "#b8692f", "#6e3a14")
SILVER = ("#ffffff", "#dfe6ea", "#a7b3bb", "#5d6a73")
CREAM = "#fff6dc"
GREEN_DARK = "#10321f"


def svg(w, h, body, defs=""):
    head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
    if defs:
        head += f"<defs>{defs}</defs>\n"
    return head + body + "</svg>\n"


def gradient(gid, c, vertical=True):
    x2, y2 = ("0%", "100%") if vertical else ("100%", "0%")
    return (f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="{x2}" y2="{y2}">'
            f'<stop offset="0%" stop-color="{c[0]}"/><stop offset="45%" stop-color="{c[1]}"/>'
            f'<stop offset="100%" stop-color="{c[2]}"/></linearGradient>')


def crown(c, gems, w=64, h=52):
    """A five-point crown with a band and gems, in the card art's rounded style."""
    defs = gradient("g", c)
    # Points of the crown's top edge, from the left foot to the right foot.
    pts = [(6, 40), (4, 14), (18, 26), (32, 6), (46, 26), (60, 14), (58, 40)]
    path = "M" + " L".join(f"{x} {y}" for x, y in pts) + " Z"
    body = f'<ellipse cx="32" cy="47" rx="24" ry="3.5" fill="#000000" fill-opacity="0.22"/>\n'
    body += f'<path d="{path}" fill="url(#g)" stroke="{c[3]}" stroke-width="2.5" stroke-linejoin="round"/>\n'
    body += f'<rect x="5" y="37" width="54" height="8" rx="3" fill="{c[2]}" stroke="{c[3]}" stroke-width="2"/>\n'
    for x, y in ((4, 14), (32, 6), (60, 14)):
        body += f'<circle cx="{x}" cy="{y}" r="4" fill="{c[0]}" stroke="{c[3]}" stroke-width="1.8"/>\n'
    for i, x in enumerate((17, 32, 47)):
        body += f'<circle cx="{x}" cy="41" r="2.6" fill="{gems[i % len(gems)]}"/>\n'
    body += f'<path d="M12 34 L20 30 L32 20" fill="none" stroke="{c[0]}" stroke-opacity="0.7" stroke-width="2" stroke-linecap="round"/>\n'
    return svg(w, h, body, defs)


def medal(c, ribbon, label, w=60, h=76):
    """A round medal on a two-tailed ribbon with a star of more points for the higher medal."""
    defs = gradient("g", c)
    body = (f'<path d="M16 2 L28 2 L34 30 L22 34 Z" fill="{ribbon[0]}"/>\n'
            f'<path d="M44 2 L32 2 L26 30 L38 34 Z" fill="{ribbon[1]}"/>\n')
    body += f'<circle cx="30" cy="50" r="22" fill="url(#g)" stroke="{c[3]}" stroke-width="2.5"/>\n'
    body += f'<circle cx="30" cy="50" r="16" fill="none" stroke="{c[0]}" stroke-opacity="0.8" stroke-width="2"/>\n'
    # The number of days is a text of the screen over the face: the SVG reader draws no text.
    points = {"10": 5, "20": 6}.get(label, 8)
    body += star(30, 50, 10, 4.6, c[3], points)
    return svg(w, h, body, defs)


def star(cx, cy, r1, r2, fill, points=5):
    pts = []
    for i in range(points * 2):
        r = r1 if i % 2 == 0 else r2
        a = -math.pi / 2 + i * math.pi / points
        pts.append(f"{cx + r * math.cos(a):.2f} {cy + r * math.sin(a):.2f}")
    return f'<path d="M{" L".join(pts)} Z" fill="{fill}"/>\n'


def day_plate():
    body = ('<rect x="1" y="1" width="46" height="46" rx="12" fill="#2f7a4c" fill-opacity="0.55"/>\n'
            '<rect x="1.5" y="1.5" width="45" height="45" rx="11.5" fill="none" stroke="#fff6dc" '
            'stroke-opacity="0.22" stroke-width="1.5"/>\n')
    return svg(48, 48, body)


def day_marker():
    defs = gradient("g", GOLD)
    body = ('<rect x="1" y="1" width="46" height="46" rx="12" fill="url(#g)"/>\n'
            '<rect x="2" y="2" width="44" height="44" rx="11" fill="none" stroke="#fff6dc" stroke-width="2"/>\n')
    return svg(48, 48, body, defs)


def tab_on():
    """The chosen page's tab: a gold rim over a light gold wash."""
    body = ('<rect x="1.5" y="1.5" width="45" height="45" rx="16" fill="#ffd75e" fill-opacity="0.22" '
            'stroke="#ffd75e" stroke-width="3"/>\n')
    return svg(48, 48, body)


def icon_help():
    body = (f'<circle cx="24" cy="24" r="19" fill="none" stroke="{CREAM}" stroke-width="3.5"/>\n'
            f'<path d="M17.5 18.5 C17.5 10 30.5 10 30.5 18.5 C30.5 24 24 24 24 29" fill="none" stroke="{CREAM}" '
            'stroke-width="3.5" stroke-linecap="round"/>\n'
            '<circle cx="24" cy="35.5" r="2.6" fill="#ffd75e"/>\n')
    return svg(48, 48, body)


def icon_bell():
    body = (f'<path d="M24 7 C15 7 13 15 13 22 L13 30 L9 35 L39 35 L35 30 L35 22 C35 15 33 7 24 7 Z" '
            f'fill="none" stroke="{CREAM}" stroke-width="3.2" stroke-linejoin="round"/>\n'
            '<path d="M19.5 38 C20.5 42.5 27.5 42.5 28.5 38" fill="none" stroke="#ffd75e" stroke-width="3.2" '
            'stroke-linecap="round"/>\n')
    return svg(48, 48, body)


def arrow(left):
    d = "M30 10 L16 24 L30 38" if left else "M18 10 L32 24 L18 38"
    return svg(48, 48, f'<path d="{d}" fill="none" stroke="{CREAM}" stroke-width="4.5" stroke-linecap="round" '
                       'stroke-linejoin="round"/>\n')


def glow():
    """Soft rays behind an award."""
    defs = ('<radialGradient id="r" cx="50%" cy="50%" r="50%"><stop offset="0%" stop-color="#fff1a8" '
            'stop-opacity="0.95"/><stop offset="55%" stop-color="#ffd75e" stop-opacity="0.35"/>'
            '<stop offset="100%" stop-color="#ffd75e" stop-opacity="0"/></radialGradient>')
    body = ""
    for i in range(12):
        a0 = i * math.pi / 6
        a1 = a0 + math.pi / 14
        p0 = (100 + 98 * math.cos(a0), 100 + 98 * math.sin(a0))
        p1 = (100 + 98 * math.cos(a1), 100 + 98 * math.sin(a1))
        body += (f'<path d="M100 100 L{p0[0]:.2f} {p0[1]:.2f} L{p1[0]:.2f} {p1[1]:.2f} Z" fill="#ffd75e" '
                 'fill-opacity="0.22"/>\n')
    body += '<circle cx="100" cy="100" r="96" fill="url(#r)"/>\n'
    return svg(200, 200, body, defs)


def art():
    ruby, sapphire, emerald = "#e0314b", "#3a7bd5", "#2fae5f"
    return {
        "crown": crown(GOLD, (ruby, emerald, ruby)),
        "crown_platinum": crown(PLATINUM, (sapphire, "#8fd3ff", sapphire)),
        "crown_grey": crown(GREY, ("#7f8a84",)),
        "medal_10": medal(BRONZE, ("#c23b3b", "#9a2828"), "10"),
        "medal_20": medal(SILVER, ("#3a6fc2", "#27508f"), "20"),
        "medal_all": medal(GOLD, ("#2f9a57", "#1f6e3d"), ""),
        "medal_10_off": medal(GREY, ("#6b7770", "#58635d"), "10"),
        "medal_20_off": medal(GREY, ("#6b7770", "#58635d"), "20"),
        "medal_all_off": medal(GREY, ("#6b7770", "#58635d"), ""),
        "day_plate": day_plate(),
        "day_marker": day_marker(),
        "tab_on": tab_on(),
        "icon_help": icon_help(),
        "icon_bell": icon_bell(),
        "arrow_left": arrow(True),
        "arrow_right": arrow(False),
        "award_glow": glow(),
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    parser.add_argument("--out", default=os.path.join(root, "assets", "Textures", "UI", "Daily"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for name, text in art().items():
        with open(os.path.join(args.out, name + ".svg"), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)


if __name__ == "__main__":
    main()
