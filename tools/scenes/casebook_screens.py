#!/usr/bin/env python3
"""Writes the casebook's screens into content/scenes/Scene_Services2.json: the item-received
popup ("GetItemCanvas"), and the two templates that the deduction sheet and the word picker copy
at run time (content/resources/UI/DeductionWordButton.json and WordPickerOption.json). The sheet
and the picker themselves live on the journal's deduction page: tools/scenes/journal.py places
them with sheet() and picker() below.

Run from the repository root: python3 tools/scenes/casebook_screens.py
Running it again replaces what it wrote before.
"""
import json

SCENE = "content/scenes/Scene_Services2.json"
DARK = "#3A2E28FF"
ROOT = "Services"


def rect(size=(0, 0), position=(0, 0), anchor=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {
        "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor), "pivot": list(pivot),
        "anchoredPosition": list(position), "sizeDelta": list(size)}}


def stretch():
    return rect(anchor=(0, 0), anchor_max=(1, 1))


def image(sprite, color=None, sliced=False, raycast=False, maskable=True):
    fields = {"sprite": sprite, "raycastTarget": raycast}
    if sliced:
        fields["type"] = "Sliced"
    if color:
        fields["color"] = color
    if not maskable:
        fields["maskable"] = False
    return {"type": "Image", "fields": fields}


def text(size, alignment="Center", color=DARK, auto=None, value=""):
    fields = {"text": value, "fontSize": size, "alignment": alignment, "color": color, "raycastTarget": False}
    if auto:
        fields.update({"enableAutoSizing": True, "fontSizeMin": auto[0], "fontSizeMax": auto[1]})
    return {"type": "RichText", "fields": fields}


def localised(key):
    return {"type": "LocalizableTMPText", "fields": {"_key": key}}


def node(name, components, children=None, active=True):
    o = {"name": name}
    if not active:
        o["active"] = False
    o["components"] = components
    if children:
        o["children"] = children
    return o


# --- the item-received popup ---------------------------------------------------------------------

def get_item_canvas():
    at = ROOT + "/GetItemCanvas/GetItem"
    panel = at + "/Panel"
    sparkles = [(-170, 150, 70), (175, 130, 54), (-200, -20, 48), (205, -40, 66), (-120, -110, 40), (130, -120, 44)]
    stars = [node("Star%d" % i, [rect((s, s), (x, y)), image("UI/GetItem/sparkle")])
             for i, (x, y, s) in enumerate(sparkles)]
    menu = {"type": "GetItemMenu", "fields": {
        "baseObject": at, "canvasGroup": panel, "rectTransform": panel,
        "textLabel1": panel + "/Heading", "textLabel2": panel + "/HeadingShadow",
        "itemImage": panel + "/Item", "textItemName": panel + "/ItemName", "stars": panel + "/Stars",
        "detectiveImage": panel + "/Below/NormalBelow/Detective", "spinStar": panel + "/SpinStar",
        "takeBox": panel + "/Below/NormalBelow/TakeBox", "belowStuffGroup": panel + "/Below",
        "normalBelow": panel + "/Below/NormalBelow"}}
    below = node("Below", [rect((820, 150), (0, -215)), {"type": "CanvasGroup", "fields": {"alpha": 0}},
                           image("UI/GetItem/below_strip", sliced=True), {"type": "Mask"}], [
        node("NormalBelow", [stretch()], [
            node("Detective", [rect((130, 130), (1024, -72), anchor=(0, 1), pivot=(0, 0.5)),
                               image("UI/GetItem/detective")]),
            node("TakeBox", [rect((520, 84), (0, 250), anchor=(0.5, 0)), image("UI/GetItem/take_box", sliced=True)], [
                node("Label", [stretch(), text(40, color="#FFFFFFFF", auto=(24, 40)), localised("Menu.GetItem.Take")])]),
        ])])
    popup = node("GetItem", [stretch(), menu], [
        node("Panel", [rect((900, 640), (0, -1100)), {"type": "CanvasGroup", "fields": {"alpha": 0}},
                       image("UI/GetItem/popup_panel", sliced=True, raycast=True)], [
            node("HeadingShadow", [rect((820, 80), (3, 247)), text(52, color="#E6D9BEFF", auto=(28, 52)),
                                   localised("Menu.GetItem.Add")]),
            node("Heading", [rect((820, 80), (0, 250)), text(52, auto=(28, 52)), localised("Menu.GetItem.Add")]),
            node("SpinStar", [rect((340, 340), (0, 55)), image("UI/GetItem/spin_star")]),
            node("Item", [rect((210, 210), (0, 55)), image("UI/GetItem/word_card")]),
            dict(node("Stars", [rect((0, 0), (0, 55)),
                                {"type": "InvestigateStarEffect", "fields": {
                                    "starsParent": panel + "/Stars",
                                    "starImages": [panel + "/Stars/Star%d" % i for i in range(len(sparkles))]}}],
                      stars), scale=[0, 0, 0]),
            node("ItemName", [rect((820, 80), (0, -110)), text(56, auto=(30, 56))]),
            below,
        ])], active=False)
    return node("GetItemCanvas", [{"type": "Canvas", "fields": {"sortingOrder": 800}}], [popup])


# --- the deduction page, its sheet and the word picker ------------------------------------------

COLOURS = {
    "ColorName": "#EBA7A7FF", "ColorClickName": "#DB8585FF",
    "ColorVerb": "#AFD494FF", "ColorClickVerb": "#93C272FF",
    "ColorAdjective": "#F4CB78FF", "ColorClickAdjective": "#E9B552FF",
    "ColorObject": "#A3CDEBFF", "ColorClickObject": "#82B5DCFF",
    "ColorProfession": "#CDB0E3FF", "ColorClickProfession": "#B592D2FF",
    "ColorPlace": "#F2B088FF", "ColorClickPlace": "#E69565FF",
    "ColorPreposition": "#D6CFC1FF", "ColorClickPreposition": "#C0B7A6FF",
}


def sheet(at, picker_at, size=(1240, 560), position=(0, -60)):
    """The deduction sheet at scene path `at`, opening the word picker at `picker_at`."""
    menu = {"type": "DeductionWordMenu", "enabled": False, "fields": {
        "content": at + "/View/Content", "scrollView": at + "/View", "rowLength": 3,
        "wordButtonTemplate": "DeductionWordButton", "deductionText": at + "/View/Content/Text",
        "wordSelectMenu": picker_at, "wrongLabel": at + "/WrongLabel",
        "doneStamp": at + "/DoneStamp", "signature": at + "/DoneStamp/Signature", "bigStamp": at + "/DoneStamp/BigStamp",
        "signatureSprites": ["UI/Deduction/signature_%d" % i for i in range(6)],
        "bigStampSprites": ["UI/Deduction/stamp_press_%d" % i for i in range(4)],
        "wrongLabelText": at + "/WrongLabel/Text", "canvasGroup": at}}
    return node("Sheet", [rect(size, position, anchor=(0.5, 1), pivot=(0.5, 1)),
                          {"type": "CanvasGroup"}, menu], [
        node("View", [stretch(), image("UI/Deduction/word_slot", color="#FFFFFF00"),
                      {"type": "Mask", "fields": {"showMaskGraphic": False}}], [
            node("Content", [rect((size[0], 1500), anchor=(0, 1), pivot=(0, 1))], [
                node("Text", [rect((size[0] - 80, size[1]), (40, -30), anchor=(0, 1), pivot=(0, 1)),
                              {"type": "RichText", "fields": {"text": "", "fontSize": 54, "alignment": "TopLeft",
                                                              "color": DARK, "lineSpacing": 40,
                                                              "raycastTarget": False}}])])]),
        node("WrongLabel", [rect((760, 110), (-36, -65), anchor=(1, 0), pivot=(1, 0)),
                            image("UI/Deduction/wrong_panel", sliced=True)], [
            node("Text", [rect((720, 96)), text(38, auto=(22, 38)), localised("Deduction.Wrong")])], active=False),
        node("DoneStamp", [rect((210, 210), (-50, -270), anchor=(1, 0), pivot=(1, 0)),
                           image("UI/Deduction/done_stamp")], [
            node("BigStamp", [rect((220, 300), (0, 10), anchor=(0.5, 0), pivot=(0.5, 0)),
                              image("UI/Deduction/stamp_press_3", maskable=False)]),
            node("Signature", [rect((220, 110), (-200, 20), anchor=(0, 0), pivot=(1, 0)),
                               image("UI/Deduction/signature_5")])], active=False),
    ])


def picker(at, click_blocker):
    """The word picker at scene path `at`; `click_blocker` is the full-screen catcher behind it."""
    menu = {"type": "DeductionWordPopupMenu", "fields": {
        "baseObject": at, "rectTransform": at + "/Panel", "wordCanvasGroup": at + "/Panel/View",
        "content": at + "/Panel/View/Content", "scrollView": at + "/Panel/View", "scrollbar": at + "/Panel/Scrollbar",
        "slotTemplate": "WordPickerOption", "rowLength": 1, "xOffset": 20, "yOffset": 16, "xPadding": 0,
        "yPadding": 13, "moreClueMessage": at + "/Panel/MoreClues", "clickBlocker": click_blocker}}
    return node("Picker", [rect((0, 0)), menu], [
        node("Panel", [rect((440, 130), (200, 50)), image("UI/Deduction/picker_panel", sliced=True, raycast=True)], [
            node("View", [rect((420, 120), (0, -12), anchor=(0.5, 1), pivot=(0.5, 1)), {"type": "CanvasGroup"},
                          image("UI/Deduction/word_slot", color="#FFFFFF00"),
                          {"type": "Mask", "fields": {"showMaskGraphic": False}}], [
                node("Content", [rect((420, 0), anchor=(0, 1), pivot=(0, 1))])]),
            node("Scrollbar", [rect((10, 100), (-8, -20), anchor=(1, 1), pivot=(1, 1)),
                               image("UI/Deduction/scrollbar", sliced=True)]),
            node("MoreClues", [rect((400, 100)), text(34, auto=(20, 34)), localised("Menu.Deduction.MoreClues")]),
        ])], active=False)


def click_blocker(at):
    return node("ClickBlocker", [stretch(), image("UI/Deduction/word_slot", color="#FFFFFF00", raycast=True),
                                 {"type": "BaseButton", "fields": {"image": at}}], active=False)


# --- templates -----------------------------------------------------------------------------------

def word_button_template():
    button = {"type": "DeductionWordButton", "fields": {
        "image": "", "label": "Label", "labelCanvasGroup": "Label", "strokeImage": "Stroke",
        "strokeSprite": "UI/Deduction/stroke", "stripeyStrokeSprite": "UI/Deduction/stroke_stripey",
        "completeColor": "#DCEBC4FF", "labelCompleteColor": "#3F6212FF", "disabledColor": "#DCEBC4FF",
        "normalColorLabel": DARK, "enteredColorLabel": DARK, "clickedColorLabel": DARK,
        "disabledColorLabel": "#3F6212FF"}}
    return {"type": "Template", "fields": {"object": node("WordButton", [
        rect((216, 66), anchor=(0, 1), pivot=(0, 0)), image("UI/Deduction/word_slot", sliced=True, raycast=True), button], [
        node("Label", [stretch(), {"type": "CanvasGroup"}, text(40, auto=(22, 40))]),
        node("Stroke", [rect((196, 12), (0, 4), anchor=(0.5, 0), pivot=(0.5, 0)), image("UI/Deduction/stroke")],
             active=False)])}}


def picker_option_template():
    option = {"type": "DialogueOptionButton", "fields": {"text": "Text", "canvasGroup": "", "image": ""}}
    return {"type": "Template", "fields": {"object": node("Option", [
        rect((380, 56), anchor=(0, 1), pivot=(0, 1)), image("UI/Dialogue/option_row", color="#FFFFFFFF", sliced=True,
                                                             raycast=True),
        {"type": "CanvasGroup"}, option], [
        node("Text", [stretch(), text(36, auto=(20, 36))])])}}


def remove_child(parent, name):
    parent["children"] = [c for c in parent.get("children", []) if c["name"] != name]


def replace_child(parent, child):
    kids = parent.setdefault("children", [])
    for i, existing in enumerate(kids):
        if existing["name"] == child["name"]:
            kids[i] = child
            return
    kids.append(child)


def load_scene():
    with open(SCENE, encoding="utf-8") as f:
        return json.load(f)


def save_scene(scene, templates):
    """Writes the scene back, and each (name, record) of `templates` to content/resources/UI/."""
    with open(SCENE, "w", encoding="utf-8") as f:
        f.write(json.dumps(scene, indent=2) + "\n")
    for name, record in templates:
        with open("content/resources/UI/%s.json" % name, "w", encoding="utf-8") as f:
            f.write(json.dumps(record, indent=1) + "\n")


def main():
    scene = load_scene()
    services = scene["objects"][0]
    replace_child(services, get_item_canvas())
    remove_child(services, "DeductionCanvas")  # the journal's deduction page holds the sheet now
    for child in services["children"]:
        if child["name"] == "MenuService":
            child["components"][0]["fields"]["getItemMenu"] = ROOT + "/GetItemCanvas/GetItem"
    save_scene(scene, (("DeductionWordButton", word_button_template()), ("WordPickerOption", picker_option_template())))


if __name__ == "__main__":
    main()
