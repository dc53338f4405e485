#!/usr/bin/env python3
"""Writes the hint book into content/scenes/Scene_Services2.json: the book with its list of open
deductions and its column of three hint cards ("HintCanvas"), the HUD's hint-book button (in
"HudCanvas"), the menu service's reference to the book, and the template of one list entry
(content/resources/UI/HintListEntry.json).

Run from the repository root: python3 tools/scenes/hint_book.py
Running it again replaces what it wrote before.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from casebook_screens import DARK, ROOT, SCENE, image, localised, node, rect, replace_child, stretch, text  # noqa: E402

BOOK = ROOT + "/HintCanvas/HintBook"
PANEL = BOOK + "/Panel"
CARDS = PANEL + "/Cards"
CARD_COUNT = 3
STARS = [(-380, 60, 40), (-300, -70, 30), (380, 50, 36), (300, -60, 28), (0, 85, 26)]


def clear_image():
    return image("UI/Hints/entry", color="#FFFFFF00", raycast=True)


def card(i):
    at = CARDS + "/Content/Card%d" % i
    button = {"type": "HintAreaButton", "fields": {
        "image": at, "rectTransform": at, "fillImage": at + "/Circle/Fill", "lockCircle": at + "/Circle/Locked",
        "unlockCircle": at + "/Circle/Unlocked", "starEffect": at + "/Stars", "hintText": at + "/Text",
        "hintBoxTransform": at, "lockSprite": "UI/Hints/lock", "lightbulbSprite": "UI/Hints/lightbulb",
        "iconImage": at + "/Circle/Icon"}}
    fill = image("UI/Hints/fill_ring")
    fill["fields"].update({"type": "Filled", "fillMethod": "Radial360", "fillOrigin": 2, "fillAmount": 0})
    stars = [node("Star%d" % s, [rect((size, size), (x, y)), image("UI/GetItem/sparkle")])
             for s, (x, y, size) in enumerate(STARS)]
    label = text(34, alignment="Center", auto=(20, 34))
    return node("Card%d" % i, [rect((880, 186.5), (510, -98 - 232 * i), anchor=(0, 1), pivot=(0.5, 1)),
                               image("UI/Hints/card", sliced=True, raycast=True), button], [
        node("Circle", [rect((120, 120), (100, -93), anchor=(0, 1))], [
            node("Locked", [stretch(), image("UI/Hints/circle_locked")]),
            node("Unlocked", [stretch(), image("UI/Hints/circle_unlocked")], active=False),
            node("Fill", [stretch(), fill]),
            node("Icon", [rect((72, 72)), image("UI/Hints/lock")])]),
        node("Text", [rect((650, 110), (190, -40), anchor=(0, 1), pivot=(0, 1)), label,
                      {"type": "LocalizableTMPText", "fields": {"_key": "Hints.Wait", "fontType": "Dialogue"}}]),
        dict(node("Stars", [rect((0, 0), (0, -93), anchor=(0.5, 1)),
                            {"type": "InvestigateStarEffect", "fields": {
                                "starsParent": at + "/Stars",
                                "starImages": [at + "/Stars/Star%d" % s for s in range(len(STARS))]}}], stars),
             scale=[0, 0, 0]),
    ])


def card_column():
    cards = [CARDS + "/Content/Card%d" % i for i in range(CARD_COUNT)]
    menu = {"type": "HintAreaMenu", "enabled": False, "fields": {
        "content": CARDS + "/Content", "scrollView": CARDS, "rowLength": 1, "_ignoreXBounds": True,
        "buttonRows": [{"items": [c]} for c in cards], "buttons": cards,
        "canvasGroup": CARDS, "scrollRect": CARDS}}
    scroll = {"type": "ScrollRect", "fields": {"content": CARDS + "/Content", "viewport": CARDS, "vertical": True}}
    return node("Cards", [rect((1000, 660), (-20, -30), anchor=(1, 1), pivot=(1, 1)),
                          {"type": "CanvasGroup", "fields": {"alpha": 0}}, clear_image(),
                          {"type": "Mask", "fields": {"showMaskGraphic": False}}, scroll, menu], [
        node("Content", [rect((1000, 720), anchor=(0, 1), pivot=(0, 1))], [card(i) for i in range(CARD_COUNT)])])


def book():
    menu = {"type": "HintListMenu", "fields": {
        "baseObject": BOOK, "rectTransform": PANEL, "canvasGroup": PANEL, "prompts": PANEL + "/Prompts",
        "closeBorderButton": BOOK + "/Border", "mobileClosePrompt": PANEL + "/Close", "areaMenu": CARDS,
        "emptyMessage": PANEL + "/Empty", "content": PANEL + "/List/Content", "scrollView": PANEL + "/List",
        "slotTemplate": "HintListEntry", "rowLength": 1, "xOffset": 10, "yOffset": 10, "xPadding": 0,
        "yPadding": 14, "_ignoreXBounds": True}}
    return node("HintBook", [stretch(), menu], [
        node("Border", [stretch(), clear_image(), {"type": "BaseButton", "fields": {"image": BOOK + "/Border"}}]),
        node("Panel", [rect((1500, 720), (0, -1100)), {"type": "CanvasGroup", "fields": {"alpha": 0}},
                       image("UI/Hints/book_panel", sliced=True, raycast=True)], [
            node("Title", [rect((700, 70), (60, -28), anchor=(0, 1), pivot=(0, 1)), text(50, alignment="Left"),
                           localised("Hints.Title")]),
            node("Prompts", [rect((0, 0))]),
            node("List", [rect((460, 600), (40, -100), anchor=(0, 1), pivot=(0, 1)), clear_image(),
                          {"type": "Mask", "fields": {"showMaskGraphic": False}}], [
                node("Content", [rect((460, 0), anchor=(0, 1), pivot=(0, 1))])]),
            node("Empty", [rect((1200, 200), (0, -40)), text(40, auto=(24, 40)), localised("Hints.Empty")],
                 active=False),
            card_column(),
            # Last, so that it lies over the card column's corner.
            node("Close", [rect((96, 96), (-18, -18), anchor=(1, 1), pivot=(1, 1)), image("UI/Hints/close", raycast=True),
                           {"type": "BaseButton", "fields": {"image": PANEL + "/Close"}}]),
        ])], active=False)


def hud_button():
    at = ROOT + "/HudCanvas/HintButton"
    return node("HintButton", [rect((100, 100), (545, -30), anchor=(1, 1), pivot=(1, 1)),
                               image("UI/Hud/hud_hint", raycast=True),
                               {"type": "HudElement", "fields": {"rectTransform": at, "hidePosition": [545, -30],
                                                                 "showPosition": [-190, -30], "HideInDialogue": True}},
                               {"type": "HintOpenButton", "fields": {"image": at, "prompt": at + "/Prompt",
                                                                     "hudElement": at, "rectTransform": at}}], [
        node("Prompt", [rect((90, 36), (0, -18), anchor=(0.5, 0)), text(26, value="H")])])


def entry_template():
    button = {"type": "HintListButton", "fields": {
        "image": "", "label": "Label", "nameLabel": "Label", "normalColor": "#FFFFFFFF",
        "clickedColor": "#E4DCCBFF", "disabledColor": "#CFC6B4FF", "normalColorLabel": DARK,
        "enteredColorLabel": DARK, "clickedColorLabel": DARK, "disabledColorLabel": DARK}}
    return {"type": "Template", "fields": {"object": node("Entry", [
        rect((440, 96), anchor=(0, 1), pivot=(0, 1)), image("UI/Hints/entry", sliced=True, raycast=True), button], [
        node("Label", [rect((400, 84)), text(38, auto=(22, 38)), localised("")])])}}


def main():
    with open(SCENE, encoding="utf-8") as f:
        scene = json.load(f)
    services = scene["objects"][0]
    replace_child(services, node("HintCanvas", [{"type": "Canvas", "fields": {"sortingOrder": 65}}], [book()]))
    for child in services["children"]:
        if child["name"] == "HudCanvas":
            replace_child(child, hud_button())
        if child["name"] == "MenuService":
            child["components"][0]["fields"]["hintListMenu"] = BOOK
    with open(SCENE, "w", encoding="utf-8") as f:
        f.write(json.dumps(scene, indent=2) + "\n")
    with open("content/resources/UI/HintListEntry.json", "w", encoding="utf-8") as f:
        f.write(json.dumps(entry_template(), indent=1) + "\n")


if __name__ == "__main__":
    main()
