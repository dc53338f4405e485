#!/usr/bin/env python3
"""Writes the achievements screen into content/scenes/Scene_Services2.json: "AchievementCanvas"
with the scrolling column of entries, the completion bar and the back button, and points the
menu service's achievementMenu at it. The last four rows start switched off: the screen switches
them on the first time it opens.

Run from the repository root: python3 tools/scenes/achievements_screen.py
Running it again replaces what it wrote before.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from casebook_screens import DARK, ROOT, SCENE, image, localised, node, rect, text  # noqa: E402

CANVAS = "AchievementCanvas"
SCREEN = f"{ROOT}/{CANVAS}/Achievements"
CONTENT = f"{SCREEN}/View/Content"
LIGHT = "#FBF4E4FF"

# (key, icon) in the order the column shows them.
ENTRIES = [
    ("Achievement.WarmingUp", "warming_up"),
    ("Achievement.Elementary", "elementary"),
    ("Achievement.BirdBrain", "bird_brain"),
    ("Achievement.Judgemental", "judgemental"),
    ("Achievement.Kicking", "kicking"),
    ("Achievement.Scream", "scream"),
    ("Achievement.Time", "time"),
    ("Achievement.Water", "water"),
    ("Achievement.Ugly", "ugly"),
    ("Achievement.Feather", "feather"),
    ("Achievement.Scared", "scared"),
    ("Achievement.EarlyBird", "early_bird"),
]
SWITCHED_ON_AT_SETUP = 4
ROW_SIZE = (707, 124)
ROW_TOP = 75
ROW_STEP = 140
UNLOCKED = {"normalColorUnlocked": "#4F8A5BFF", "enteredColorUnlocked": "#5FA06CFF",
            "clickedColorUnlocked": "#3F7049FF", "disabledColorUnlocked": "#4F8A5BFF"}


def label(name, key, size, position, box, font="UIBlack", alignment="Left", color=LIGHT, anchor=(0.5, 0.5)):
    return node(name, [rect(box, position, anchor=anchor, pivot=anchor), text(size, alignment, color, auto=(size * 2 // 3, size), value=key),
                       {"type": "LocalizableTMPText", "fields": {"_key": key, "fontType": font}}])


def entry(index, key, icon):
    path = f"{CONTENT}/Row{index}"
    fields = {"image": path, "icon": f"{path}/Icon", "tick": f"{path}/Tick", "AchievementKey": key,
              "canvasGroup": path}
    fields.update(UNLOCKED)
    return node(f"Row{index}", [
        rect(ROW_SIZE, (160, -(ROW_TOP + index * ROW_STEP)), anchor=(0, 1), pivot=(0, 0.5)),
        image("UI/pause_entry", sliced=True, raycast=True),
        {"type": "CanvasGroup"},
        {"type": "AchievementButton", "fields": fields},
    ], [
        node("Icon", [rect((96, 96), (66, 0), anchor=(0, 0.5)), image(f"UI/achievement_icon_{icon}")]),
        label("Name", key, 40, (130, 20), (460, 52), anchor=(0, 0.5)),
        label("Description", key + ".Description", 28, (130, -26), (460, 40), font="Dialogue", anchor=(0, 0.5)),
        node("Tick", [rect((64, 64), (-52, 0), anchor=(1, 0.5)), image("UI/achievement_tick")]),
    ], active=index < len(ENTRIES) - SWITCHED_ON_AT_SETUP)


def bar():
    return node("Bar", [rect((930, 40), (0, -300))], [
        node("Track", [rect((930, 40)), image("UI/settings_track", sliced=True)]),
        node("Fill", [rect((930, 40)), {"type": "Image", "fields": {
            "sprite": "UI/achievement_bar_fill", "type": "Filled", "fillMethod": "Horizontal", "fillAmount": 0,
            "raycastTarget": False}}]),
        node("Percent", [rect((120, 56), (30, 48), anchor=(0, 0.5)),
                         text(40, "Center", DARK, value="0%")]),
    ])


def back():
    return node("Back", [
        rect((360, 96), (0, -420)),
        image("UI/pause_entry", color="#F6EEDCFF", sliced=True, raycast=True),
        {"type": "AchievementMenuBackButton", "fields": {
            "image": f"{SCREEN}/Back", "closeButton": f"{SCREEN}/Close",
            "selectedColor": "#BFE8DFFF", "unselectedColor": "#F6EEDCFF"}},
    ], [label("Label", "Menu.Back", 44, (0, 2), (320, 80), alignment="Center", color=DARK)])


def screen():
    rows = [{"items": [f"{CONTENT}/Row{i}"]} for i in range(len(ENTRIES))]
    menu = {"baseObject": SCREEN, "canvasGroup": SCREEN, "rectTransform": SCREEN,
            "buttonRows": rows, "content": CONTENT, "scrollView": f"{SCREEN}/View", "rowLength": 1,
            "xOffset": 160, "yOffset": 20, "fillImage": f"{SCREEN}/Bar/Fill", "fillText": f"{SCREEN}/Bar/Percent"}
    return node(CANVAS, [{"type": "Canvas", "fields": {"sortingOrder": 56}}], [
        node("Achievements", [rect((1160, 1000)), {"type": "CanvasGroup", "fields": {"alpha": 0}},
                              {"type": "AchievementMenu", "fields": menu}], [
            node("Panel", [rect(anchor=(0, 0), anchor_max=(1, 1)), image("UI/pause_panel", sliced=True, raycast=True)]),
            node("TitleTab", [rect((520, 120), (0, -8), anchor=(0.5, 1)), image("UI/pause_title_tab")], [
                label("Title", "Menu.Achievements", 56, (0, 6), (440, 96), font="Title", alignment="Center")]),
            node("View", [rect((1027, 640), (0, -100), anchor=(0.5, 1), pivot=(0.5, 1)),
                          {"type": "Image", "fields": {"sprite": "UI/pause_entry", "color": "#FFFFFF00",
                                                       "raycastTarget": True}},
                          {"type": "Mask", "fields": {"showMaskGraphic": False}},
                          {"type": "ScrollRect", "fields": {"content": CONTENT, "vertical": True}}], [
                node("Content", [rect((1027, 0), anchor=(0, 1), pivot=(0, 1))],
                     [entry(i, key, icon) for i, (key, icon) in enumerate(ENTRIES)]),
            ]),
            bar(),
            back(),
            node("Close", [rect((96, 96), (-34, -34), anchor=(1, 1)), image("UI/settings_close", raycast=True),
                           {"type": "BaseButton", "fields": {"image": f"{SCREEN}/Close"}}]),
        ], active=False),
    ])


def main():
    with open(SCENE) as f:
        scene = json.load(f)
    services = scene["objects"][0]
    children = [c for c in services["children"] if c["name"] != CANVAS]
    at = next(i for i, c in enumerate(children) if c["name"] == "SettingsCanvas") + 1
    children.insert(at, screen())
    services["children"] = children
    menu_service = next(c for c in children if c["name"] == "MenuService")
    menu_service["components"][0]["fields"]["achievementMenu"] = SCREEN
    with open(SCENE, "w") as f:
        json.dump(scene, f, indent=2, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
