#!/usr/bin/env python3
"""Writes the screen templates of the goals, the medal badge and the magic wand into assets/Prefabs/.

Standard library only; the same output on every run. The templates are committed and may be edited
by hand afterwards; running this again rewrites them. Sizes are layout units of the 720-unit canvas;
the goals screen's sizes per layout are set by UIGoals on "ui_layout_changed".
"""
import argparse
import json
import os

CREAM = "#fff6dc"
GOLD = "#ffd75e"
DARK = "#0b2616"
INK = "#3b2a12"
PLATE = {"component": "Image", "sprite": "Textures/Main/panel_plate", "type": "sliced", "border": [20, 20, 20, 20]}


def node(name, size=None, pos=None, anchor=None, pivot=None, comps=None, children=None, active=None, **extra):
    n = {"name": name, "rect": True}
    if active is not None:
        n["active"] = active
    if anchor:
        n["anchorMin"], n["anchorMax"] = anchor if isinstance(anchor[0], list) else (anchor, anchor)
    if pivot:
        n["pivot"] = pivot
    if pos:
        n["anchoredPosition"] = pos
    if size:
        n["size"] = size
    n.update(extra)
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def text(value, size, color=CREAM, align="MiddleCenter", bold=False, key=None, cap="CUSTOM"):
    t = {"component": "Text", "text": value, "fontSize": size, "color": color, "alignment": align,
         "raycastTarget": False, "bestFit": True, "minSize": max(12, size * 3 // 5), "maxSize": size}
    if bold:
        t["fontStyle"] = "bold"
    out = [t]
    if key:
        out.append({"component": "LocalizedText", "key": key, "cap": cap})
    return out


def image(sprite=None, color=None, raycast=False, sliced=False):
    i = {"component": "Image", "raycastTarget": raycast}
    if sprite:
        i["sprite"] = sprite
    if color:
        i["color"] = color
    if sliced:
        i["type"] = "sliced"
        i["border"] = [20, 20, 20, 20]
    return i


def button(name, size, pos, anchor, pivot, key=None, label=None, sprite="Textures/Main/button_plate", icon=None,
           font=30, active=None, children=None):
    kids = []
    if icon:
        kids.append(node("Icon", size=[size[1] - 16, size[1] - 16], comps=[image(icon)]))
    if key or label:
        kids.append(node("Label", size=[-24, -6], anchor=[[0, 0], [1, 1]],
                         comps=text(label or key, font, bold=True, key=key)))
    comps = [image(sprite, raycast=True, sliced=sprite.endswith("plate")), {"component": "Button", "transition": "colorTint"}]
    return node(name, size=size, pos=pos, anchor=anchor, pivot=pivot, comps=comps, children=kids + (children or []),
                active=active)


def dialog_anim():
    """The dialogs' Open and Close clips: the panel springs in and the dim fades."""
    return {"component": "Animator", "controller": {"clips": [
        {"name": "Open", "length": 0.3, "curves": [
            {"path": "Panel", "property": "scale", "keys": [[0, 0.6], [0.21, 1.05], [0.3, 1]]},
            {"path": "", "property": "alpha", "keys": [[0, 0], [0.18, 1]]}]},
        {"name": "Close", "length": 0.25, "curves": [
            {"path": "Panel", "property": "scale", "keys": [[0, 1], [0.25, 0.7]]},
            {"path": "", "property": "alpha", "keys": [[0, 1], [0.25, 0]]}]}]}}


def dialog(name, panel, extra_comps=None):
    return {"name": name, "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0], "active": False,
            "components": [{"component": "CanvasGroup", "alpha": 1}, image(color="#000000aa", raycast=True),
                           dialog_anim(), {"component": name, "closeOnBackKey": True}] + (extra_comps or []),
            "children": [panel]}


def close_button():
    return button("Close", [64, 64], [-10, -10], [1, 1], [1, 1], sprite="Textures/Prompts/icon_close")


def medal_view(width):
    """The medal with its level, and the stars bar (516 wide) with its count."""
    return node("Medal", size=[width, 100], pos=[0, -78], anchor=[0.5, 1], pivot=[0.5, 1],
                comps=[{"component": "UIMedal"}], children=[
        node("Medal", size=[96, 96], pos=[12, 0], anchor=[0, 0.5], pivot=[0, 0.5],
             comps=[image("Textures/UI/Goals/medal_lv1")], children=[
            node("Level", size=[44, 34], pos=[0, -8], comps=text("1", 28, color=INK, bold=True))]),
        node("Bar", size=[516, 36], pos=[116, -6], anchor=[0, 0.5], pivot=[0, 0.5], comps=[image(color=DARK)], children=[
            node("Fill", size=[0, 36], anchor=[0, 0.5], pivot=[0, 0.5], comps=[image(color=GOLD)]),
            node("Progress", size=[0, 0], anchor=[[0, 0], [1, 1]], comps=text("0/10", 26, bold=True))]),
        node("Caption", size=[300, 30], pos=[116, 28], anchor=[0, 0.5], pivot=[0, 0.5],
             comps=text("Level", 24, color=GOLD, align="MiddleLeft", key="level"))])


def goals_screen():
    panel = node("Panel", size=[660, 760], comps=[dict(PLATE, raycastTarget=True)], children=[
        node("Title", size=[-160, 56], pos=[0, -18], anchor=[[0, 1], [1, 1]], pivot=[0.5, 1],
             comps=text("Daily Goals", 40, color=GOLD, bold=True, key="daily goals")),
        button("Help", [56, 56], [14, -14], [0, 1], [0, 1], sprite="Textures/UI/Daily/icon_help"),
        close_button(),
        medal_view(636),
        node("Rows", size=[-30, 540], pos=[0, -186], anchor=[[0, 1], [1, 1]], pivot=[0.5, 1],
             comps=[{"component": "VerticalLayoutGroup", "spacing": 20, "childAlignment": "UpperCenter",
                     "childControlWidth": True, "childControlHeight": False,
                     "childForceExpandWidth": True, "childForceExpandHeight": False}]),
        node("Refresh", size=[-40, 34], pos=[0, 0], anchor=[[0, 0], [1, 0]], pivot=[0.5, 0], children=[
            node("Text", size=[0, 0], anchor=[[0, 0], [1, 1]], comps=text("", 24, color=CREAM))]),
    ])
    return dialog("UIGoals", panel)


def goal_row():
    """One goal: text and bar on the left, the reward in the middle, the button or mark on the right."""
    return {"name": "ItemGoals", "rect": True, "size": [600, 150],
            "components": [image("Textures/UI/Goals/goal_row", sliced=True), {"component": "GoalsItem"}],
            "children": [
        node("Text", size=[360, 56], pos=[20, 22], anchor=[0, 0.5], pivot=[0, 0.5],
             comps=text("", 26, color=INK, align="MiddleLeft", bold=True)),
        node("Bar", size=[240, 26], pos=[20, -26], anchor=[0, 0.5], pivot=[0, 0.5], comps=[image(color="#d8c79a")],
             children=[
            node("Fill", size=[0, 26], anchor=[0, 0.5], pivot=[0, 0.5], comps=[image(color="#2f9a57")]),
            node("Progress", size=[100, 30], pos=[250, 0], anchor=[0, 0.5], pivot=[0, 0.5],
                 comps=text("0/1", 24, color=INK, align="MiddleLeft", bold=True))]),
        node("Reward", size=[110, 56], pos=[-178, 0], anchor=[1, 0.5], pivot=[1, 0.5], children=[
            node("Star", size=[44, 44], pos=[0, 0], anchor=[0, 0.5], pivot=[0, 0.5],
                 comps=[image("Textures/UI/Goals/exp_star")]),
            node("Value", size=[66, 40], pos=[0, 0], anchor=[1, 0.5], pivot=[1, 0.5],
                 comps=text("+5", 28, color="#9a6a12", align="MiddleLeft", bold=True))]),
        button("Go", [150, 64], [-16, 0], [1, 0.5], [1, 0.5], key="go", font=30),
        button("Collect", [150, 64], [-16, 0], [1, 0.5], [1, 0.5], key="collect", font=26, active=False),
        node("Done", size=[150, 64], pos=[-16, 0], anchor=[1, 0.5], pivot=[1, 0.5], active=False, children=[
            node("Mark", size=[48, 48], pos=[0, 0], anchor=[0, 0.5], pivot=[0, 0.5],
                 comps=[image("Textures/UI/Goals/goal_done")]),
            node("Label", size=[100, 40], pos=[0, 0], anchor=[1, 0.5], pivot=[1, 0.5],
                 comps=text("Collected", 22, color="#2f7a4c", bold=True, key="collected"))])]}


def guide_page(name, size, active):
    return node(name, size=size, comps=[dict(PLATE, raycastTarget=True)], active=active, children=[
        node("Title", size=[-120, 56], pos=[0, -18], anchor=[[0, 1], [1, 1]], pivot=[0.5, 1],
             comps=text("Goals", 40, color=GOLD, bold=True, key="goals")),
        close_button(),
        node("Medal", size=[120, 120], pos=[0, -90], anchor=[0.5, 1], pivot=[0.5, 1],
             comps=[image("Textures/UI/Goals/medal_lv13")]),
        node("Line1", size=[-60, 90], pos=[0, -224], anchor=[[0, 1], [1, 1]], pivot=[0.5, 1],
             comps=text("", 28, key="goals help 1")),
        node("Line2", size=[-60, 90], pos=[0, -320], anchor=[[0, 1], [1, 1]], pivot=[0.5, 1],
             comps=text("", 28, key="goals help 2")),
        node("Refresh", size=[-60, 40], pos=[0, 30], anchor=[[0, 0], [1, 0]], pivot=[0.5, 0],
             comps=text("", 24, color=GOLD))])


def goals_guide():
    pages = node("Panel", size=[0, 0], anchor=[[0, 0], [1, 1]], children=[
        node("Pages", size=[0, 0], anchor=[[0, 0], [1, 1]], children=[
            guide_page("Portrait", [600, 520], True), guide_page("Landscape", [760, 470], False)])])
    d = dialog("UIGoalsGuide", pages)
    return d


def fetch_wand():
    panel = node("Panel", size=[560, 520], comps=[dict(PLATE, raycastTarget=True)], children=[
        node("Title", size=[-120, 56], pos=[0, -18], anchor=[[0, 1], [1, 1]], pivot=[0.5, 1],
             comps=text("Magic Wand", 40, color=GOLD, bold=True, key="magic wand")),
        close_button(),
        node("Wand", size=[64, 160], pos=[0, -84], anchor=[0.5, 1], pivot=[0.5, 1],
             comps=[image("Textures/UI/Goals/wand")]),
        node("Message", size=[-60, 80], pos=[0, -250], anchor=[[0, 1], [1, 1]], pivot=[0.5, 1],
             comps=text("", 28, key="watch a video to get a magic wand")),
        node("Times", size=[-60, 36], pos=[0, 130], anchor=[[0, 0], [1, 0]], pivot=[0.5, 0],
             comps=text("", 24, color=GOLD)),
        node("Enabled", size=[300, 84], pos=[0, 30], anchor=[0.5, 0], pivot=[0.5, 0], children=[
            button("Watch", [300, 84], [0, 0], [0.5, 0.5], [0.5, 0.5], key="watch", font=32, children=[
                node("Video", size=[44, 44], pos=[16, 0], anchor=[0, 0.5], pivot=[0, 0.5],
                     comps=[image("Textures/UI/Goals/video_icon")])])]),
        node("Disabled", size=[300, 84], pos=[0, 30], anchor=[0.5, 0], pivot=[0.5, 0], active=False,
             comps=[image("Textures/Main/button_plate", color="#8e9a93", sliced=True)], children=[
            node("Label", size=[-24, -6], anchor=[[0, 0], [1, 1]], comps=text("Watch", 32, color="#dfe6ea", bold=True,
                                                                               key="watch"))])])
    return dialog("UIFetchMagicWand", panel)


def wand_reward():
    panel = node("Panel", size=[520, 460], comps=[dict(PLATE, raycastTarget=True)], children=[
        node("Title", size=[-120, 56], pos=[0, -18], anchor=[[0, 1], [1, 1]], pivot=[0.5, 1],
             comps=text("Magic Wand", 40, color=GOLD, bold=True, key="magic wand")),
        close_button(),
        node("Glow", size=[200, 200], pos=[0, -70], anchor=[0.5, 1], pivot=[0.5, 1],
             comps=[image("Textures/UI/Daily/award_glow")]),
        node("Wand", size=[56, 140], pos=[0, -100], anchor=[0.5, 1], pivot=[0.5, 1],
             comps=[image("Textures/UI/Goals/wand")]),
        node("Message", size=[-60, 50], pos=[0, 130], anchor=[[0, 0], [1, 0]], pivot=[0.5, 0],
             comps=text("", 30, bold=True, key="you got a magic wand")),
        button("Continue", [260, 84], [0, 30], [0.5, 0], [0.5, 0], key="continue", font=32)])
    return dialog("UIMagicWandReward", panel)


def exp_star():
    return {"name": "UIExp", "rect": True, "size": [56, 56], "active": False,
            "components": [image("Textures/UI/Goals/exp_star"), {"component": "CanvasGroup", "alpha": 1},
                           {"component": "Animator", "controller": {"clips": [
                               {"name": "Open", "length": 0.4, "curves": [
                                   {"path": "", "property": "scale", "keys": [[0, 0.3], [0.25, 1.3], [0.4, 1]]}]},
                               {"name": "Close", "length": 0.5, "curves": [
                                   {"path": "", "property": "scale", "keys": [[0, 1], [0.2, 1.5], [0.5, 0.2]]},
                                   {"path": "", "property": "alpha", "keys": [[0, 1], [0.5, 0]]}]}]}},
                           {"component": "UIExp"}]}


def magic_wand():
    """The use's overlay: a full-screen catcher of taps with the wand figure."""
    figure = node("Wand", size=[80, 200], active=False, children=[
        node("Figure", size=[80, 200], pos=[46, 60], pivot=[0.5, 0], comps=[image("Textures/UI/Goals/wand")])],
        comps=[{"component": "Animator", "controller": {"clips": [
            {"name": "Open", "length": 2.0, "curves": [
                {"path": "Figure", "property": "scale", "keys": [[0, 0.2], [0.3, 1.15], [0.45, 1]]},
                {"path": "Figure", "property": "rotation", "keys": [[0, 0], [0.5, 25], [0.9, -20], [1.3, 25],
                                                                      [1.7, -10], [2.0, 0]]},
                {"path": "Figure", "property": "alpha", "keys": [[0, 0], [0.2, 1], [1.8, 1], [2.0, 0]]}]}]}},
               {"component": "CanvasGroup", "alpha": 1}])
    return {"name": "UIMagicWand", "rect": True, "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0],
            "components": [{"component": "UIMagicWand"}],
            "children": [node("Content", size=[0, 0], anchor=[[0, 0], [1, 1]], active=False,
                              comps=[image(color="#00000022", raycast=True)], children=[figure])]}


def wand_button():
    badge = node("Badge", size=[40, 40], pos=[-14, -12], anchor=[1, 1], pivot=[0.5, 0.5],
                 comps=[image("Textures/Main/badge_dot")], children=[
        node("Count", size=[0, 0], anchor=[[0, 0], [1, 1]], comps=text("5", 24, bold=True))])
    clips = [
        {"name": "animTips", "length": 0.8, "curves": [
            {"path": "", "property": "rotation", "keys": [[0, 0], [0.15, 14], [0.35, -12], [0.55, 8], [0.8, 0]]}]},
        {"name": "animAdd", "length": 0.8, "curves": [
            {"path": "", "property": "scale", "keys": [[0, 1], [0.2, 1.15], [0.4, 0.95], [0.6, 1.08], [0.8, 1]]}]}]
    return {"name": "UIMagicWandButton", "rect": True, "size": [96, 96],
            "components": [{"component": "UIMagicWandButton"}],
            "children": [node("Button", size=[96, 96],
                              comps=[image("Textures/Main/button_plate", raycast=True, sliced=True),
                                     {"component": "Button", "transition": "colorTint"},
                                     {"component": "Animator", "controller": {"clips": clips}}],
                              children=[node("Icon", size=[72, 72], comps=[image("Textures/UI/Goals/wand_icon")]),
                                        badge])]}


def top_level():
    return {"name": "TopLevel", "rect": True, "size": [160, 64], "components": [{"component": "TopLevel"}],
            "children": [
        node("Button", size=[0, 0], anchor=[[0, 0], [1, 1]],
             comps=[image(color="#00000001", raycast=True), {"component": "Button", "transition": "colorTint"}]),
        node("Bar", size=[83.4, 28], pos=[64, 0], anchor=[0, 0.5], pivot=[0, 0.5], comps=[image(color="#00000059")],
             children=[
            node("Fill", size=[0, 28], anchor=[0, 0.5], pivot=[0, 0.5], comps=[image(color=GOLD)])]),
        node("Medal", size=[60, 60], pos=[0, 0], anchor=[0, 0.5], pivot=[0, 0.5],
             comps=[image("Textures/UI/Goals/medal_lv1")], children=[
            node("Level", size=[34, 26], pos=[0, -6], comps=text("1", 20, color=INK, bold=True))])]}


TEMPLATES = {"UIGoals": goals_screen, "ItemGoals": goal_row, "UIGoalsGuide": goals_guide,
             "UIFetchMagicWand": fetch_wand, "UIMagicWandReward": wand_reward, "UIExp": exp_star,
             "UIMagicWand": magic_wand, "UIMagicWandButton": wand_button, "TopLevel": top_level}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "assets", "Prefabs"))
    args = parser.parse_args()
    for name, make in TEMPLATES.items():
        with open(os.path.join(args.out, name + ".json"), "w", encoding="utf-8", newline="\n") as f:
            json.dump(make(), f, indent=1, ensure_ascii=False)
            f.write("\n")


if __name__ == "__main__":
    main()
