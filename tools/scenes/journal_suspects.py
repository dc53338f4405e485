#!/usr/bin/env python3
"""The suspect page of the journal: `page(at)` gives the page's child nodes, `at` being the page
object's path in the services scene (journal.py calls it while it writes the journal), and the
slot template the page copies at run time (content/resources/UI/SuspectSlot.json).

The page holds the grid of character slots (four to a row), the file card beside it that shows
the character under the finger, and the two prompts. Each slot is a card with the character's
face (a question mark until met), a first-name and a last-name button, the tick and cross that
rise when a name is judged, the star burst of a right name and, for the crocodile's slot, the
exclamation marks of its naming tutorial. The page shares the journal's word picker, which lies
beside the book in the journal's overlay ("<journal>/Overlay/Picker").

Run from the repository root to write the slot template: python3 tools/scenes/journal_suspects.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from casebook_screens import DARK, image, localised, node, rect, stretch, text  # noqa: E402

TEMPLATE = "SuspectSlot"
# The characters service's list gives the slots their characters: the beavers, the three suspects,
# the crocodile, then (after the empty sixth slot) the pigeon and the office cat.
GRID_COUNT = 9
ROW_LENGTH = 4
SLOT_SIZE = (250, 330)
X_OFFSET, Y_OFFSET, X_PADDING, Y_PADDING = 24, 24, 20, 24
STARS = [(-90, 60, 44), (95, 50, 36), (-70, -40, 30), (85, -60, 40), (0, 95, 34)]


def journal_of(at):
    """The journal object above the page: the picker and the click blocker lie under it."""
    parts = at.split("/")
    return "/".join(parts[:parts.index("Journal") + 1])


# --- the slot template ---------------------------------------------------------------------------

def name_button(name, y):
    button = {"type": "DeductionWordButton", "fields": {
        "image": name, "label": name + "/Label", "labelCanvasGroup": name + "/Label", "strokeImage": name + "/Stroke",
        "strokeSprite": "UI/Deduction/stroke", "stripeyStrokeSprite": "UI/Deduction/stroke_stripey",
        "normalColor": "#F3E3C3FF", "enteredColor": "#EAD2A4FF", "clickedColor": "#EAD2A4FF",
        "completeColor": "#DCEBC4FF", "labelCompleteColor": "#3F6212FF", "disabledColor": "#DCEBC4FF",
        "normalColorLabel": DARK, "enteredColorLabel": DARK, "clickedColorLabel": DARK,
        "disabledColorLabel": "#3F6212FF"}}
    return node(name, [rect((216, 56), (0, y), anchor=(0.5, 0), pivot=(0.5, 0)),
                       image("UI/Deduction/word_slot", color="#F3E3C3FF", sliced=True, raycast=True), button], [
        node("Label", [stretch(), {"type": "CanvasGroup"}, text(34, auto=(18, 34))]),
        node("Stroke", [rect((196, 10), (0, 4), anchor=(0.5, 0), pivot=(0.5, 0)), image("UI/Deduction/stroke")],
             active=False),
        node("Exclaim", [rect((40, 40), (14, 14), anchor=(1, 1)), image("UI/Hud/hud_exclaim")], active=False),
    ])


def mark(name, sprite):
    return node(name, [rect((110, 110)), {"type": "CanvasGroup", "fields": {"alpha": 0}}, image(sprite),
                       {"type": "SuspectFilledAnimation", "fields": {"rectTransform": name, "canvasGroup": name}}])


def slot_template():
    slot = {"type": "SuspectNameVerticalList", "enabled": False, "fields": {
        "buttons": ["First", "Last"], "portrait": "Face/Portrait", "questionMark": "Face/Question",
        "tickAnimator": "Tick", "crossAnimator": "Cross", "stars": "Stars"}}
    tutorial = {"type": "SuspectTutorialExclaimCheck", "enabled": False, "fields": {
        "dialogueCharacterVelt2": "Velt2_CharCroc", "exclaimationFirst": "First/Exclaim",
        "exclaimationLast": "Last/Exclaim"}}
    stars = [node("Star%d" % i, [rect((s, s), (x, y)), image("UI/GetItem/sparkle")]) for i, (x, y, s) in enumerate(STARS)]
    root = node("SuspectSlot", [rect(SLOT_SIZE, anchor=(0, 1), pivot=(0, 1)),
                                image("UI/Suspects/slot_card", sliced=True, raycast=True),
                                {"type": "BaseButton", "fields": {"image": ""}}, slot, tutorial], [
        node("Face", [rect((170, 170), (0, -104), anchor=(0.5, 1)), image("UI/Journal/portrait_ring")], [
            node("Portrait", [rect((126, 168), (0, 4)), image("")], active=False),
            node("Question", [rect((160, 160)), image("UI/Journal/question")]),
        ]),
        name_button("First", 80),
        name_button("Last", 16),
        mark("Tick", "UI/Journal/tick"),
        mark("Cross", "UI/Suspects/cross"),
        dict(node("Stars", [rect((0, 0), (0, 30)), {"type": "InvestigateStarEffect", "fields": {
            "starsParent": "Stars", "starImages": ["Stars/Star%d" % i for i in range(len(STARS))]}}], stars),
             scale=[0, 0, 0]),
    ])
    return {"type": "Template", "fields": {"object": root}}


# --- the page ------------------------------------------------------------------------------------

def view_area(at):
    here = at + "/View"

    def attribute(i):
        return node("Attribute%d" % i, [rect((400, 56), (0, -386 - 62 * (i - 1)), anchor=(0.5, 1), pivot=(0.5, 1)),
                                         text(30, auto=(18, 30)), localised("???")])

    return node("View", [rect((480, 660), (560, -30)), {"type": "CanvasGroup", "fields": {"alpha": 0}},
                         image("UI/Suspects/view_panel", sliced=True),
                         {"type": "SuspectViewArea", "fields": {
                             "canvasGroup": here, "attribute1": here + "/Attribute1", "attribute2": here + "/Attribute2",
                             "attribute3": here + "/Attribute3", "nameLabel": here + "/Name",
                             "portrait": here + "/Portrait"}}], [
        node("Portrait", [rect((168, 224), (0, -40), anchor=(0.5, 1), pivot=(0.5, 1)), image("")]),
        node("Name", [rect((420, 100), (0, -316), anchor=(0.5, 1), pivot=(0.5, 0.5)), text(38, auto=(22, 38))]),
        attribute(1), attribute(2), attribute(3),
    ])


def grid(at):
    here = at + "/Grid"
    menu = {"type": "SuspectScrollGrid", "fields": {
        "content": here + "/Content", "scrollView": here, "slotTemplate": TEMPLATE, "rowLength": ROW_LENGTH,
        "xOffset": X_OFFSET, "yOffset": Y_OFFSET, "xPadding": X_PADDING, "yPadding": Y_PADDING,
        "gridCount": GRID_COUNT, "wordPopupMenu": journal_of(at) + "/Overlay/Picker", "suspectViewArea": at + "/View",
        "selectPrompt": at + "/SelectPrompt", "enlargePrompt": at + "/EnlargePrompt",
        "evidenceInspectView": at.rsplit("/", 1)[0] + "/Enlarged"}}
    return node("Grid", [rect((1100, 680), (-290, -30)), image("UI/Deduction/word_slot", color="#FFFFFF00"),
                         {"type": "Mask", "fields": {"showMaskGraphic": False}}, menu], [
        node("Content", [rect((1100, 0), anchor=(0, 1), pivot=(0, 1))])])


def prompt(name, key, active):
    return node(name, [rect((900, 50), (-290, 40), anchor=(0.5, 0), pivot=(0.5, 0)), text(30, auto=(18, 30)),
                       localised(key)], active=active)


def page(at):
    return [grid(at), view_area(at), prompt("SelectPrompt", "Suspects.Select", True),
            prompt("EnlargePrompt", "Suspects.Enlarge", False)]


def main():
    path = os.path.join("content", "resources", "UI", TEMPLATE + ".json")
    with open(path, "w", encoding="utf-8") as f:
        f.write(json.dumps(slot_template(), indent=1) + "\n")


if __name__ == "__main__":
    main()
