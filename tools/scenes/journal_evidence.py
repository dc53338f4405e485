#!/usr/bin/env python3
"""The evidence page of the journal: `page(at)` gives the page's child nodes, `at` being the page
object's path in the services scene (journal.py calls it while it writes the journal).

The page holds the grid of 36 evidence slots (four to a row, scrolled), the view area beside it,
and the prompt the page shows while hidden; `enlarged(book)` gives the enlarged view of a picture,
which journal.py lays over the whole book. Only the first slots are authored with evidence; the
others stay empty cards for the later acts.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from casebook_screens import DARK, image, localised, node, rect, stretch, text  # noqa: E402

CREAM = "#F6EEDCFF"

SLOT_COUNT = 36
ROW_LENGTH = 4
SLOT_SIZE = (130, 160)
X_OFFSET, Y_OFFSET, X_PADDING, Y_PADDING = 20, 20, 12, 22

# The evidence of act 1 (and the crocodile's picture, unlocked later), in grid order.
EVIDENCE = [
    {"item": "Item_RoomKey"},
    {"inspectionName": "velt2_InspectionObject_GuestBook", "inspectionDesc": "Evidence.GuestBook.Description",
     "inspectSprite": "velt2_InspectionObject_GuestBook",
     "traits": [("Inspect.GuestBook.Signature", True), ("Inspect.GuestBook.Mud", False),
                ("Inspect.GuestBook.Webbed", True), ("Inspect.GuestBook.Reed", False)]},
    {"item": "Item_BirthdayLetter", "inspectSprite": "Evidence/birthday_letter_page"},
    {"inspectionName": "InspectionObject_Croc", "inspectionDesc": "Evidence.Croc.Description",
     "inspectSprite": "InspectionObject_Croc",
     "traits": [("Inspect.Croc.Bag", False), ("Inspect.Croc.Badge", True), ("Inspect.Croc.Torch", False)]},
]
QUEST_ITEMS = ["Item_BirthdayLetter"]


def picture(sprite=""):
    """An image drawn at its picture's own proportions."""
    shown = image(sprite)
    shown["fields"]["preserveAspect"] = True
    return shown


# --- the grid ------------------------------------------------------------------------------------

def slot_fields(evidence):
    fields = {key: evidence[key] for key in ("item", "inspectionName", "inspectionDesc", "inspectSprite")
              if key in evidence}
    for number, (key, yellow) in enumerate(evidence.get("traits", []), start=1):
        fields["trait%d" % number] = key
        fields["trait%dYellow" % number] = yellow
    return fields


def slot(at, index, evidence):
    name = "Slot%02d" % index
    path = at + "/Grid/View/Content/" + name
    column, row = index % ROW_LENGTH, index // ROW_LENGTH
    position = (X_OFFSET + column * (SLOT_SIZE[0] + X_PADDING), -(Y_OFFSET + row * (SLOT_SIZE[1] + Y_PADDING)))
    button = dict(slot_fields(evidence), image=path, itemImage=path + "/Picture",
                  localizedImage=path + "/Picture/Localized")
    return node(name, [rect(SLOT_SIZE, position, anchor=(0, 1), pivot=(0, 1)),
                       image("UI/Evidence/slot_frame", raycast=True),
                       {"type": "EvidenceButton", "fields": button}], [
        node("Picture", [rect((112, 112)), picture()], [
            node("Localized", [stretch(), picture()], active=False)], active=False)])


def grid(at):
    evidence = EVIDENCE + [{}] * (SLOT_COUNT - len(EVIDENCE))
    slots = [slot(at, i, e) for i, e in enumerate(evidence)]
    content = at + "/Grid/View/Content/"
    rows = [{"items": [content + "Slot%02d" % i for i in range(r, min(r + ROW_LENGTH, SLOT_COUNT))]}
            for r in range(0, SLOT_COUNT, ROW_LENGTH)]
    menu = {"type": "EvidenceMenu", "fields": {
        "content": at + "/Grid/View/Content", "scrollView": at + "/Grid/View", "rowLength": ROW_LENGTH,
        "xOffset": X_OFFSET, "yOffset": Y_OFFSET, "xPadding": X_PADDING, "yPadding": Y_PADDING,
        "_ignoreXBounds": True, "buttonRows": rows,
        "evidenceInspectView": book_of(at) + "/Enlarged", "evidenceViewArea": at + "/ViewArea",
        "localizedDetailedImage": book_of(at) + "/Enlarged/Picture/Localized", "questItems": QUEST_ITEMS,
        "enlargePrompt": at + "/Prompt", "enlargePrompt2": at + "/ViewArea/EnlargeHint",
        "enlargeText": at + "/Prompt/Label"}}
    return node("Grid", [rect((640, 740), (150, -150), anchor=(0, 1), pivot=(0, 1)), menu], [
        node("View", [stretch(), image("UI/Deduction/word_slot", color="#FFFFFF00"),
                      {"type": "Mask", "fields": {"showMaskGraphic": False}}], [
            node("Content", [rect((608.8, 1659.24), (16, 0), anchor=(0, 1), pivot=(0, 1))], slots)])])


# --- the view area -------------------------------------------------------------------------------

def trait(at, number):
    box = "Trait%dBox" % number
    return node(box, [rect((240, 48), (0, -(number - 1) * 54), anchor=(0.5, 1), pivot=(0.5, 1)),
                      image("UI/Evidence/trait_box", sliced=True)], [
        node("Label", [rect((224, 46)), text(26, color="#FFFFFFFF", auto=(16, 26)), localised("")])])


def view_area(at):
    area = at + "/ViewArea"
    fields = {"canvasGroup": area, "itemImage": area + "/Picture", "itemImageLocalized": area + "/Picture/Localized",
              "nameLabel": area + "/NameBox/Name", "descriptionLabel": area + "/NameBox/Description",
              "nameBox": area + "/NameBox", "traitArea": area + "/Traits",
              "color1": "#7A6552FF", "color2": "#F4CB78FF"}
    for number in range(1, 5):
        fields["trait%d" % number] = area + "/Traits/Trait%dBox/Label" % number
        fields["trait%dBox" % number] = area + "/Traits/Trait%dBox" % number
    return node("ViewArea", [rect((720, 740), (-110, -150), anchor=(1, 1), pivot=(1, 1)),
                             {"type": "CanvasGroup", "fields": {"alpha": 0}},
                             image("UI/Evidence/view_panel", sliced=True), {"type": "EvidenceViewArea", "fields": fields}], [
        node("Picture", [rect((256, 256), (0, 115)), picture()], [
            node("Localized", [stretch(), picture()], active=False)]),
        node("NameBox", [rect((380, 80), (-5, -207)), image("UI/Deduction/sheet_title", sliced=True)], [
            node("Name", [rect((360, 72)), text(38, color="#FFFFFFFF", auto=(20, 38)), localised("")]),
            node("Description", [rect((380, 96), (0, -8), anchor=(0.5, 0), pivot=(0.5, 1)),
                                 text(24, alignment="TopLeft", auto=(14, 24)), localised("")])]),
        node("Traits", [rect((240, 216), (-225, -150), anchor=(0.5, 0.5), pivot=(0.5, 1))],
             [trait(at, n) for n in range(1, 5)], active=False),
        node("EnlargeHint", [rect((72, 72), (-24, -24), anchor=(1, 1), pivot=(1, 1)), image("UI/Evidence/enlarge_icon")],
             active=False),
    ])


# --- the enlarged view and the hidden page's prompt ----------------------------------------------

def book_of(at):
    """The journal's book above the page at `at`: the enlarged view lies there."""
    return at.rsplit("/", 1)[0]


def enlarged(book):
    """The enlarged view over the book at `book`: the evidence page shows inspection pictures in
    it and the suspect page a named character's detailed picture, so it lies beside the pages."""
    view = book + "/Enlarged"
    menu = {"type": "EvidenceInspectView", "fields": {"bgButton": view + "/Backdrop", "image": view + "/Picture"}}
    # Centred on the screen (the open journal stands 42 below it), wide enough for a scaled journal;
    # the picture stays clear of the journal's tabs above it.
    return node("Enlarged", [rect((2400, 1400), (0, 42)), menu], [
        node("Backdrop", [stretch(), image("UI/Evidence/enlarge_backdrop", raycast=True),
                          {"type": "BaseButton", "fields": {"image": view + "/Backdrop"}}]),
        node("Picture", [rect((1100, 825), (0, -40)), picture()], [
            node("Localized", [stretch(), picture()], active=False)]),
    ], active=False)


def prompt(at):
    return node("Prompt", [rect((260, 60), (0, -440))], [
        node("Label", [stretch(), text(30, color=CREAM, auto=(18, 30)), localised("PlayerMenu.Select")])],
        active=False)


def page(at):
    """The evidence page's child nodes under the page object at `at`."""
    return [grid(at), view_area(at), prompt(at)]
