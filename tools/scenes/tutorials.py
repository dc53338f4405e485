#!/usr/bin/env python3
"""Writes the tutorials into the scenes: the tutorial overlay ("TutorialCanvas") and the
tap-to-move hint (under "HudCanvas") in content/scenes/Scene_Services2.json, the inspection
panel's tutorial and the loading screen's duck facts there, and the trigger that shows the
deducing tutorial after the guest book into content/scenes/Reception.json.

Run from the repository root: python3 tools/scenes/tutorials.py
Running it again replaces what it wrote before.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from casebook_screens import DARK, ROOT, image, localised, node, rect, replace_child, stretch, text  # noqa: E402

SERVICES = "content/scenes/Scene_Services2.json"
RECEPTION = "content/scenes/Reception.json"
OVERLAY = ROOT + "/TutorialCanvas/TutorialOverlay"
PAGE = OVERLAY + "/Page"
HINT = ROOT + "/HudCanvas/TapToMoveHint"
FACTS = ["Fact.Duck.%d" % i for i in range(1, 7)]


# --- the overlay ---------------------------------------------------------------------------------

def arrow(name, x, flip):
    path = PAGE + "/" + name
    arrow_node = node(name, [rect((90, 90), (x, 60)),
                             image("UI/Tutorial/page_arrow", raycast=True),
                             {"type": "SettingsMenuArrowButton", "fields": {"image": path}}])
    if flip:
        arrow_node["scale"] = [-1, 1, 1]  # the left arrow is the right one mirrored
    return arrow_node


def overlay():
    box = {"type": "OverlayTutorialBox", "fields": {
        "baseObject": OVERLAY, "rectTransform": PAGE, "canvasGroup": OVERLAY,
        "leftArrow": PAGE + "/LeftArrow", "rightArrow": PAGE + "/RightArrow", "valueText": PAGE + "/Counter",
        "videoPlayer": PAGE + "/Video", "videoImage": PAGE + "/Video", "message": PAGE + "/Message",
        "title": PAGE + "/Title/Text", "closePromptMobile": PAGE + "/ClosePrompt",
        "promptCloseButtonMobile": PAGE + "/ClosePrompt"}}
    page = node("Page", [rect((1160, 900), (0, 0)), image("UI/Tutorial/panel", sliced=True, raycast=True)], [
        node("Title", [rect((640, 96), (0, 20), anchor=(0.5, 1), pivot=(0.5, 0.5)),
                       image("UI/Tutorial/title_tab", sliced=True)], [
            node("Text", [rect((600, 84)), text(48, color="#FFFFFFFF", auto=(26, 48)), localised("")])]),
        node("Video", [rect((960, 540), (0, 80)), {"type": "Image", "fields": {"raycastTarget": False}}, {"type": "VideoPlayer"}], [
            node("Frame", [rect((976, 556)), image("UI/Tutorial/video_frame", sliced=True)])]),
        node("Message", [rect((1000, 150), (0, -300)), text(40, auto=(24, 40)), localised("")]),
        node("Counter", [rect((160, 60), (90, 50), anchor=(0, 0), pivot=(0.5, 0.5)), text(34)]),
        arrow("LeftArrow", -530, True),
        arrow("RightArrow", 530, False),
        node("ClosePrompt", [rect((300, 90), (-190, 60), anchor=(1, 0), pivot=(0.5, 0.5)),
                             image("UI/Tutorial/close_button", sliced=True, raycast=True),
                             {"type": "BaseButton", "fields": {"image": PAGE + "/ClosePrompt"}}], [
            node("Label", [stretch(), text(40, color="#FFFFFFFF", auto=(22, 40)), localised("Tutorial.Close")])],
             active=False),
    ])
    return node("TutorialCanvas", [{"type": "Canvas", "fields": {"sortingOrder": 70}}], [
        node("TutorialOverlay", [stretch(), {"type": "CanvasGroup", "fields": {"alpha": 0}}, box], [page],
             active=False)])


# --- the tap-to-move hint ------------------------------------------------------------------------

TAP_POINT = (100, -35)


def tap_hint():
    rings = [node("Ring%d" % i, [rect((110, 110), TAP_POINT), image("UI/Tutorial/ring", color="#FFFFFF00")])
             for i in (1, 2, 3)]
    finger = {"type": "AnimatePointerFinger", "fields": {
        "rectTransform": HINT + "/Hand", "handImage": HINT + "/Hand", "point": "UI/Tutorial/hand_point",
        "tap": "UI/Tutorial/hand_tap", "ring1": HINT + "/Ring1", "ring2": HINT + "/Ring2", "ring3": HINT + "/Ring3"}}
    return node("TapToMoveHint", [rect((300, 300), (420, -180)), {"type": "CanvasGroup", "fields": {"alpha": 0}},
                                  {"type": "TapToMoveTutorial", "fields": {"canvasGroup": HINT}}, finger], [
        node("Marker", [rect((120, 120), TAP_POINT), image("UI/Tutorial/tap_marker")]),
        *rings,
        node("Hand", [rect((110, 138), (20, 40), pivot=(0.25, 1)), image("UI/Tutorial/hand_point")]),
    ])


# --- the Reception trigger -----------------------------------------------------------------------

def deducing_trigger():
    return {"name": "show_deducing_tutorial", "tag": "Trigger", "components": [{"type": "SequenceTrigger", "enabled": False, "fields": {
        "Commands": ["show_deducing_tutorial/Show"]}}], "children": [
        node("Show", [{"type": "ShowTutorialCommand", "fields": {"overlayTutorial": "tutorial_deducing"}}])]}


def child(parent, name):
    return next(c for c in parent["children"] if c["name"] == name)


def component(obj, kind):
    return next(c for c in obj["components"] if c["type"] == kind)


def services():
    with open(SERVICES, encoding="utf-8") as f:
        scene = json.load(f)
    root = scene["objects"][0]
    replace_child(root, overlay())
    replace_child(child(root, "HudCanvas"), tap_hint())
    component(child(root, "MenuService"), "MenuService")["fields"]["tutorialOverlayMenu"] = OVERLAY
    panel = child(child(root, "InvestigateCanvas"), "InvestigateMenu")
    component(panel, "InvestigateMenu")["fields"]["inspectTutorial"] = "tutorial_inspect"
    fact = child(child(child(root, "FadeCanvas"), "Loading"), "DuckFact")
    fact["components"] = [c for c in fact["components"] if c["type"] not in ("LocalizableTMPText", "DuckFact")]
    component(fact, "RichText")["fields"]["text"] = ""
    fact["components"] += [localised(FACTS[0]), {"type": "DuckFact", "fields": {
        "text": ROOT + "/FadeCanvas/Loading/DuckFact", "factKeys": FACTS}}]
    with open(SERVICES, "w", encoding="utf-8") as f:
        f.write(json.dumps(scene, indent=2, ensure_ascii=False) + "\n")


def reception():
    with open(RECEPTION, encoding="utf-8") as f:
        scene = json.load(f)
    replace_child({"children": scene["objects"]}, deducing_trigger())
    with open(RECEPTION, "w", encoding="utf-8") as f:
        f.write(json.dumps(scene, indent=2, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    services()
    reception()
