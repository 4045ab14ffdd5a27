#!/usr/bin/env python3
"""Draws the main screen's controls as SVG files: button and panel plates, the hint frame, icons.

Same rules as make_cards.py (see README.md next to this script): paths and basic shapes, solid
fills and strokes, gradients defined before use with percentage coordinates, no text, filters,
masks or clip paths. Plates and the frame are drawn for 9-slicing: the template names their border.

    python3 tools/art/make_main_icons.py        # rewrite assets/Textures/Main/*.svg
"""

import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT_DIR = os.path.join(ROOT, "assets", "Textures", "Main")

IVORY = "#fff6dc"
GOLD = "#ffd75e"
GOLD_DEEP = "#e0a526"
PLATE_TOP = "#2f7a4c"
PLATE_BOTTOM = "#1f5a37"
PANEL = "#10321f"
BADGE = "#e04848"
MUTED = "#7f9a88"

ICON = 48   # icons are 48 x 48 layout units
PLATE = 48  # plates and the frame are 48 x 48, sliced with a border of 20 (plates) or 18 (frame)


def svg(w, h, body, defs=""):
    head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
    if defs:
        head += f"<defs>{defs}</defs>\n"
    return head + body + "\n</svg>\n"


def gradient(name, top, bottom):
    return (f'<linearGradient id="{name}" x1="0%" y1="0%" x2="0%" y2="100%">'
            f'<stop offset="0%" stop-color="{top}"/><stop offset="100%" stop-color="{bottom}"/></linearGradient>')


def button_plate():
    defs = gradient("g", PLATE_TOP, PLATE_BOTTOM)
    body = (f'<rect x="1" y="1" width="46" height="46" rx="16" fill="url(#g)"/>\n'
            f'<rect x="1.5" y="1.5" width="45" height="45" rx="15.5" fill="none" stroke="{IVORY}" '
            f'stroke-opacity="0.35" stroke-width="1.5"/>')
    return svg(PLATE, PLATE, body, defs)


def panel_plate():
    body = (f'<rect x="1" y="1" width="46" height="46" rx="18" fill="{PANEL}" fill-opacity="1"/>\n'
            f'<rect x="2" y="2" width="44" height="44" rx="17" fill="none" stroke="{GOLD}" '
            f'stroke-opacity="0.7" stroke-width="2"/>')
    return svg(PLATE, PLATE, body)


def prompt_plate():
    defs = gradient("g", GOLD, GOLD_DEEP)
    body = (f'<rect x="1" y="1" width="46" height="46" rx="22" fill="url(#g)"/>\n'
            f'<rect x="2" y="2" width="44" height="44" rx="21" fill="none" stroke="{IVORY}" '
            f'stroke-opacity="0.8" stroke-width="2"/>')
    return svg(PLATE, PLATE, body, defs)


def hint_frame():
    # A gold ring with a soft outer halo; the middle stays empty so the card shows through.
    body = (f'<rect x="2" y="2" width="44" height="44" rx="12" fill="none" stroke="{GOLD}" '
            f'stroke-opacity="0.35" stroke-width="4"/>\n'
            f'<rect x="5" y="5" width="38" height="38" rx="9" fill="none" stroke="{GOLD}" stroke-width="4"/>\n'
            f'<rect x="7.5" y="7.5" width="33" height="33" rx="7" fill="none" stroke="{IVORY}" '
            f'stroke-opacity="0.8" stroke-width="1.2"/>')
    return svg(PLATE, PLATE, body)


def stroke(d, width=4.5, color=IVORY):
    return (f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def icon_new():
    # Two cards, the front one with a plus.
    body = (f'<rect x="8" y="6" width="24" height="32" rx="4" fill="none" stroke="{IVORY}" stroke-opacity="0.6" '
            f'stroke-width="3"/>\n'
            f'<rect x="16" y="11" width="24" height="32" rx="4" fill="{PLATE_BOTTOM}" stroke="{IVORY}" '
            f'stroke-width="3.5"/>\n' + stroke("M28 20 L28 34 M21 27 L35 27", 4, GOLD))
    return svg(ICON, ICON, body)


def icon_restart():
    # A circular arrow, nearly closed, its head at the top.
    body = stroke("M36.5 17 A14 14 0 1 0 38 28") + "\n" + stroke("M37 8 L37 18 L27 18", 4.5)
    return svg(ICON, ICON, body)


def icon_undo():
    # A hooked arrow pointing left.
    body = stroke("M14 20 L30 20 A10 10 0 0 1 30 40 L20 40") + "\n" + stroke("M21 12 L13 20 L21 28")
    return svg(ICON, ICON, body)


def icon_hint():
    # A light bulb with its rays.
    body = (f'<path d="M24 8 A11 11 0 0 1 31 28 L30 32 L18 32 L17 28 A11 11 0 0 1 24 8 Z" fill="{GOLD}" '
            f'fill-opacity="0.9" stroke="{IVORY}" stroke-width="3" stroke-linejoin="round"/>\n'
            + stroke("M19 37 L29 37 M20.5 42 L27.5 42", 3.5) + "\n"
            + stroke("M6 19 L10 19 M38 19 L42 19 M10 7 L13 10 M38 7 L35 10", 3, GOLD))
    return svg(ICON, ICON, body)


def icon_daily():
    # A calendar page with a marked day.
    body = (f'<rect x="7" y="10" width="34" height="31" rx="5" fill="none" stroke="{IVORY}" stroke-width="3.5"/>\n'
            f'<path d="M7 19 L41 19" stroke="{IVORY}" stroke-width="3.5"/>\n'
            + stroke("M16 6 L16 13 M32 6 L32 13", 3.5) + "\n"
            f'<circle cx="29" cy="30" r="5" fill="{GOLD}"/>')
    return svg(ICON, ICON, body)


def icon_random():
    # A die on its corner, five pips showing.
    body = (f'<rect x="9" y="9" width="30" height="30" rx="6" fill="none" stroke="{IVORY}" stroke-width="3.5" '
            f'transform="rotate(12 24 24)"/>\n'
            + "\n".join(f'<circle cx="{x}" cy="{y}" r="3" fill="{GOLD}" transform="rotate(12 24 24)"/>'
                        for x, y in ((17, 17), (31, 17), (24, 24), (17, 31), (31, 31))))
    return svg(ICON, ICON, body)


def icon_winning():
    # A card with a gold star: a deal known to be winnable.
    body = (f'<rect x="10" y="5" width="28" height="38" rx="4" fill="none" stroke="{IVORY}" stroke-width="3.5"/>\n'
            f'<path d="M24 13 L26.9 19.8 L34 20.3 L28.6 25 L30.3 32 L24 28.2 L17.7 32 L19.4 25 L14 20.3 '
            f'L21.1 19.8 Z" fill="{GOLD}" stroke="{GOLD_DEEP}" stroke-width="1" stroke-linejoin="round"/>')
    return svg(ICON, ICON, body)


def icon_options():
    # A gear: eight teeth around a ring.
    import math
    teeth = []
    for i in range(8):
        a = math.radians(i * 45)
        x1, y1 = 24 + 13 * math.cos(a), 24 + 13 * math.sin(a)
        x2, y2 = 24 + 19 * math.cos(a), 24 + 19 * math.sin(a)
        teeth.append(f"M{x1:.1f} {y1:.1f} L{x2:.1f} {y2:.1f}")
    body = (stroke(" ".join(teeth), 6) + "\n"
            f'<circle cx="24" cy="24" r="13" fill="none" stroke="{IVORY}" stroke-width="4"/>\n'
            f'<circle cx="24" cy="24" r="5" fill="{GOLD}"/>')
    return svg(ICON, ICON, body)


def icon_theme():
    # Two fanned cards, the front one with a gold back pattern.
    body = (f'<rect x="7" y="10" width="22" height="30" rx="4" fill="none" stroke="{IVORY}" stroke-opacity="0.6" '
            f'stroke-width="3" transform="rotate(-12 18 25)"/>\n'
            f'<rect x="19" y="8" width="22" height="30" rx="4" fill="{PLATE_BOTTOM}" stroke="{IVORY}" '
            f'stroke-width="3.5" transform="rotate(10 30 23)"/>\n'
            f'<path d="M30 15 L35 23 L30 31 L25 23 Z" fill="{GOLD}" transform="rotate(10 30 23)"/>')
    return svg(ICON, ICON, body)


def icon_cancel():
    body = stroke("M15 15 L33 33 M33 15 L15 33", 4.5)
    return svg(ICON, ICON, body)


def muted(draw):
    # The same icon drawn in a dim grey-green, for a control that has nothing to do yet.
    def draw_muted():
        return draw().replace(IVORY, MUTED).replace(GOLD_DEEP, MUTED).replace(GOLD, MUTED)
    return draw_muted


def bar_plate():
    # The bars' ground: a dark translucent band with a thin gold rule along its edges.
    body = (f'<rect x="0" y="0" width="48" height="48" rx="14" fill="{PANEL}" fill-opacity="0.82"/>\n'
            f'<rect x="1" y="1" width="46" height="46" rx="13" fill="none" stroke="{GOLD}" '
            f'stroke-opacity="0.45" stroke-width="1.5"/>')
    return svg(PLATE, PLATE, body)


def badge_dot():
    body = f'<circle cx="8" cy="8" r="7" fill="{BADGE}" stroke="{IVORY}" stroke-width="1.5"/>'
    return svg(16, 16, body)


SPRITES = {
    "button_plate": button_plate,
    "panel_plate": panel_plate,
    "prompt_plate": prompt_plate,
    "hint_frame": hint_frame,
    "icon_new": icon_new,
    "icon_restart": icon_restart,
    "icon_undo": icon_undo,
    "icon_hint": icon_hint,
    "icon_daily": icon_daily,
    "badge_dot": badge_dot,
    "icon_random": icon_random,
    "icon_winning": icon_winning,
    "icon_cancel": icon_cancel,
    "icon_options": icon_options,
    "icon_theme": icon_theme,
    "icon_hint_off": muted(icon_hint),
    "icon_undo_off": muted(icon_undo),
    "icon_restart_off": muted(icon_restart),
    "bar_plate": bar_plate,
}


def main(argv):
    os.makedirs(OUT_DIR, exist_ok=True)
    for name, draw in SPRITES.items():
        with open(os.path.join(OUT_DIR, name + ".svg"), "w", encoding="utf-8", newline="\n") as f:
            f.write(draw())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
