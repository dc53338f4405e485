#!/usr/bin/env python3
"""Writes the journal into content/scenes/Scene_Services2.json: "JournalCanvas" with the journal
(its tabs, banner and close button, and one object per page: deductions, suspects, evidence,
map), the HUD's journal button with its exclamation marker, and the two templates the deduction
list copies at run time (content/resources/UI/DeductionListRow.json and DeductionListClueWord.json).

The suspects and evidence pages take their contents from tools/scenes/journal_suspects.py and
tools/scenes/journal_evidence.py when they are there: each defines page(at), returning the child
nodes of the page object at scene path `at`.

Run from the repository root after tools/scenes/casebook_screens.py:
    python3 tools/scenes/journal.py
Running it again replaces what it wrote before.
"""
import importlib
import os
import sys

sys.dont_write_bytecode = True  # no cache folder beside the generators
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from casebook_screens import (COLOURS, DARK, ROOT, click_blocker, image, load_scene, localised, node,  # noqa: E402
                              picker, rect, replace_child, save_scene, sheet, stretch, text)

CANVAS = ROOT + "/JournalCanvas"
JOURNAL = CANVAS + "/Journal"
BOOK = JOURNAL + "/Book"
LIST = BOOK + "/DeductionPage/List"
OVERLAY = JOURNAL + "/Overlay"
PAPER = "#F8F0DEFF"
UNSELECTED_TAB = "#E8DCC4FF"
WHITE = "#FFFFFFFF"

# (object name, tab class, sprite of its icon, colour of the chosen tab)
TABS = [
    ("DeductionsTab", "DeductionTopBarButton", "UI/Journal/icon_deductions", "#7EB6DDFF"),
    ("SuspectsTab", "SuspectTopBarButton", "UI/Journal/icon_suspects", "#E59A9AFF"),
    ("EvidenceTab", "JournalTopBarButton", "UI/Journal/icon_evidence", "#EFC36AFF"),
    ("MapTab", "JournalTopBarButton", "UI/Journal/icon_map", "#9BCB7AFF"),
]
PAGES = ["DeductionPage", "SuspectsPage", "EvidencePage", "MapPage"]
DEDUCTIONS = ["Velt2_deduction_reception", "Velt2_deduction_closing", "Velt2_deduction_rooms",
              "Velt2_deduction_lantern_jetty", "Velt2_deduction_disguise", "Velt2_deduction_lair",
              "Velt2_deduction_ritual", "Velt2_deduction_secrets_where"]


def exclaim(name="Exclaim", position=(0, 0), size=48, anchor=(1, 1)):
    at_rect = rect((size, size), position, anchor=anchor)
    return node(name, [at_rect, image("UI/Hud/hud_exclaim"), {"type": "ExclaimWiggle", "fields": {"rectTransform": ""}}],
                active=False)


def self_paths(o, at):
    """Fills the empty object paths of ExclaimWiggle markers with the marker's own path."""
    here = at + "/" + o["name"]
    for c in o["components"]:
        if c["type"] == "ExclaimWiggle":
            c["fields"]["rectTransform"] = here
    for child in o.get("children", []):
        self_paths(child, here)
    return o


# --- the top bar ---------------------------------------------------------------------------------

def tab(i, name, kind, icon, colour):
    at = JOURNAL + "/" + name
    fields = {"image": at, "baseObject": at, "selectedColor": colour, "unselectedColor": UNSELECTED_TAB,
              "icon": at + "/Icon", "exclaimation": at + "/Exclaim",
              "selectedIconColor": WHITE, "unselectedIconColor": "#9C8B70FF"}
    if kind == "DeductionTopBarButton":
        fields["deductionListMenu"] = LIST
    return node(name, [rect((150, 96), (740 + i * 170, -24), anchor=(0, 1), pivot=(0.5, 0)),
                       image("UI/topbar_tab", color=UNSELECTED_TAB, sliced=True, raycast=True),
                       {"type": kind, "fields": fields}], [
        node("Icon", [rect((64, 64), (0, 8)), image(icon, color="#9C8B70FF")]),
        exclaim(position=(-4, -4)),
    ])


def banner():
    return node("Banner", [rect((520, 92), (40, -40), anchor=(0, 1), pivot=(0, 1)),
                           image("UI/Journal/banner", color=TABS[0][3], sliced=True)], [
        node("Title", [rect((440, 80), (-20, 0)), text(48, color=DARK, auto=(26, 48)), localised("")])])


def arrow(name, x, flip):
    at = JOURNAL + "/" + name
    o = node(name, [rect((80, 80), (x, -20), anchor=(0.5, 1), pivot=(0.5, 0)),
                    image("UI/topbar_arrow", raycast=True), {"type": "BaseButton", "fields": {"image": at}}])
    if flip:
        o["scale"] = [-1, 1, 1]
    return o


# --- page 0: the deduction list beside the sheet ---------------------------------------------------

def deduction_page():
    at = BOOK + "/DeductionPage"
    menu = {"type": "DeductionListMenu", "fields": {
        "baseObject": LIST, "IgnoreFocusHeirachy": True, "content": LIST + "/View/Content", "scrollView": LIST + "/View",
        "slotTemplate": "DeductionListRow", "rowLength": 1, "xOffset": 10, "yOffset": 14, "xPadding": 0,
        "yPadding": 14, "wordMenu": at + "/Sheet", "closedLine": LIST + "/View/Content/Divider",
        "deductions": DEDUCTIONS}}
    listing = node("List", [rect((600, 740), (50, -150), anchor=(0, 1), pivot=(0, 1)), menu], [
        node("View", [stretch(), image("UI/Deduction/word_slot", color="#FFFFFF00"),
                      {"type": "Mask", "fields": {"showMaskGraphic": False}}], [
            node("Content", [rect((600, 0), anchor=(0, 1), pivot=(0, 1))], [
                node("Divider", [rect((540, 12), anchor=(0, 1), pivot=(0, 1)), image("UI/Journal/divider")],
                     active=False)])])])
    return [
        listing,
        node("Gutter", [rect((6, 720), (680, -160), anchor=(0, 1), pivot=(0.5, 1)), image("", color="#D9C9A8FF")]),
        sheet(at + "/Sheet", OVERLAY + "/Picker", size=(1040, 740), position=(340, -150)),
    ]


def list_row_template():
    button = {"type": "DeductionListButton", "fields": {
        "image": "", "label": "Name", "nameLabel": "Name", "wordNumberText": "Count", "tick": "Tick",
        "allClueArea": "Clues", "clueWordTemplate": "DeductionListClueWord",
        "normalColor": "#FBF4E4FF", "enteredColor": "#A3CDEBFF", "clickedColor": "#82B5DCFF",
        "disabledColor": "#D9C9A8FF", "normalColorLabel": DARK, "enteredColorLabel": DARK,
        "clickedColorLabel": DARK, "disabledColorLabel": DARK,
        "allWordColor": "#3F7D2CFF", "someWordColor": "#8F8572FF",
        "completeColorEntered": "#CDE6B8FF", "completeColorClicked": "#B5D89AFF"}}
    return {"type": "Template", "fields": {"object": node("DeductionRow", [
        rect((560, 80), anchor=(0, 1), pivot=(0, 1)), image("UI/Journal/list_row", sliced=True, raycast=True), button], [
        node("Name", [rect((420, 70), (24, 0), anchor=(0, 0.5), pivot=(0, 0.5)), text(34, "Left", auto=(20, 34)),
                      localised("")]),
        node("Count", [rect((90, 60), (-20, 0), anchor=(1, 0.5), pivot=(1, 0.5)), text(34, "Right")]),
        node("Tick", [rect((48, 48), (-24, 0), anchor=(1, 0.5), pivot=(1, 0.5)), image("UI/Journal/tick")], active=False),
        node("Clues", [rect((560, 0), anchor=(0, 0), pivot=(0, 1)), image("UI/Journal/list_row", color="#FFFFFF99",
                                                                          sliced=True)], active=False),
    ])}}


def clue_word_template():
    return {"type": "Template", "fields": {"object": node("ClueWord", [
        rect((180, 34), anchor=(0, 1), pivot=(0, 1)), text(26, "Left", auto=(16, 26)), localised("")])}}


# --- pages 1 and 2: their own modules ------------------------------------------------------------

def page_from_module(module_name, at):
    try:
        module = importlib.import_module(module_name)
    except ModuleNotFoundError as missing:
        if missing.name != module_name:
            raise
        return []
    return module.page(at)


def enlarged_view():
    """The enlarged picture over the whole book, shared by the evidence and the suspect pages."""
    try:
        module = importlib.import_module("journal_evidence")
    except ModuleNotFoundError as missing:
        if missing.name != "journal_evidence":
            raise
        return []
    return [module.enlarged(BOOK)]


# --- page 3: the camp map ------------------------------------------------------------------------

def map_area(name, position, area, key, sprite, inspections, conversations):
    at = BOOK + "/MapPage/Map/" + name
    return node(name, [rect((220, 170), position), image("UI/Journal/Map/" + sprite + "_hidden"),
                       {"type": "MapArea", "fields": {
                           "areaImage": at, "label": at + "/Label", "area": area, "nameKey": key,
                           "showSprite": "UI/Journal/Map/" + sprite, "hiddenSprite": "UI/Journal/Map/" + sprite + "_hidden"}},
                       {"type": "MapAreaCheck", "fields": {
                           "area": at, "inspections": inspections, "exclaimation": at + "/Exclaim",
                           "conversations": conversations}}], [
        node("Label", [rect((260, 50), (0, -110)), text(30, color=DARK, auto=(18, 30)), localised("???")]),
        exclaim(position=(-10, -6)),
    ])


def map_portrait(name, position, character, picture, conversation="", inspection="", interrogation=""):
    at = BOOK + "/MapPage/Map/" + name
    fields = {"character": character, "portrait": at + "/Portrait", "question": at + "/Question",
              "exclaimation": at + "/Exclaim", "inspection": inspection}
    if conversation:
        fields["conversation"] = conversation
    if interrogation:
        fields["interrogation"] = interrogation
    return node(name, [rect((96, 96), position), image("UI/Journal/portrait_ring"), {"type": "MapPortrait", "fields": fields}], [
        node("Portrait", [rect((72, 96), (0, 4)), image(picture)], active=False),
        node("Question", [rect((96, 96)), image("UI/Journal/question")]),
        exclaim(size=40, position=(6, 6)),
    ])


def map_acts():
    at = BOOK + "/MapPage/Map/Acts"
    drawings = [("Act2", "act2_boat", (180, 120), (140, 50)), ("Act3", "act3_tent", (180, 140), (-110, 230)),
                ("Act4", "act4_lantern", (120, 150), (150, 110)), ("Act5", "act5_stars", (240, 120), (0, 280))]
    fields = {"selectPrompt": at + "/SelectPrompt", "act3Check": "c_velt2_act3", "act4Check": "c_velt2_act4",
              "act5Check": "c_velt2_end_game"}
    for name, _, _, _ in drawings:
        fields[name[0].lower() + name[1:]] = at + "/" + name
    return node("Acts", [rect((1500, 720)), {"type": "MapActCheck", "fields": fields}], [
        node(name, [rect(size, position), image("UI/Journal/Map/" + sprite)], active=False)
        for name, sprite, size, position in drawings] + [
        node("SelectPrompt", [rect((420, 56), (0, -330)), text(30, color=DARK), localised("PlayerMenu.Select")])])


def map_page():
    return [node("Map", [rect((1500, 720), (0, -40)), image("UI/Journal/Map/camp_map")], [
        map_acts(),
        map_area("Reception", (-330, -120), "Reception", "Map.Reception", "area_reception",
                 ["velt2_InspectionObject_GuestBook"], ["ACT1_reception_beavers"]),
        map_area("StaffHut", (-430, 180), "DuckApartment", "Map.StaffHut", "area_staffhut", [], []),
        map_portrait("BeaverMom", (-160, -170), "Velt2_CharBeaverMom", "Portraits/BeaverMomPortrait",
                     conversation="ACT1_reception_beavers"),
        map_portrait("BeaverSon", (-55, -170), "Velt2_CharBeaverSon", "Portraits/BeaverSonPortrait",
                     conversation="ACT1_reception_beavers"),
        map_portrait("Pigeon", (200, 10), "Velt2_CharPigeon", "Portraits/PigeonPortrait",
                     conversation="velt2_ACT1_pigeon_ghostTour"),
        map_portrait("Croc", (-60, 200), "Velt2_CharCroc", "UI/Journal/croc_face", inspection="InspectionObject_Croc"),
        # The office cat sits behind the reception desk; its mark stays while a question is left.
        map_portrait("Cat", (50, -170), "Velt2_CharCat", "Portraits/CatPortrait", conversation="ACT2_office_cat",
                     interrogation="Velt2_Interrogate_Cat"),
    ])]


# --- the journal ---------------------------------------------------------------------------------

def page(index, children):
    name = PAGES[index]
    return node(name, [stretch(), {"type": "CanvasGroup", "fields": {"alpha": 0}}], children, active=False)


def journal():
    menu = {"type": "JournalMenu", "fields": {
        "baseObject": JOURNAL, "IgnoreFocusHeirachy": True, "canvasGroup": JOURNAL, "rectTransform": JOURNAL,
        "closeOnTab": True, "subMenuButtons": [JOURNAL + "/" + t[0] for t in TABS],
        "leftButton": JOURNAL + "/LeftArrow", "rightButton": JOURNAL + "/RightArrow",
        "bannerImage": BOOK + "/Banner", "leftBannerTitle": BOOK + "/Banner/Title",
        "deductionPage": BOOK + "/DeductionPage", "suspectsPage": BOOK + "/SuspectsPage",
        "evidencePage": BOOK + "/EvidencePage", "mapPage": BOOK + "/MapPage",
        "prompts": JOURNAL + "/Prompts", "closeBorderButton": CANVAS + "/CloseBorder",
        "deductionListMenu": LIST, "mobileClosePrompt": BOOK + "/CloseButton"}}
    book = node("Book", [stretch(), image("UI/Journal/journal_book", sliced=True, raycast=True)], [
        banner(),
        page(0, deduction_page()),
        page(1, page_from_module("journal_suspects", BOOK + "/SuspectsPage")),
        page(2, page_from_module("journal_evidence", BOOK + "/EvidencePage")),
        page(3, map_page()),
        node("CloseButton", [rect((96, 96), (-30, -30), anchor=(1, 1), pivot=(1, 1)),
                             image("UI/settings_close", raycast=True),
                             {"type": "BaseButton", "fields": {"image": BOOK + "/CloseButton"}}], [
            # The key that closes the journal: "X" on a keyboard, the pad's back button's glyph.
            node("CloseMobile", [rect((96, 40), (0, -70)), text(28, color=DARK),
                                 {"type": "KeybindText", "fields": {"text": BOOK + "/CloseButton/CloseMobile",
                                                                    "inputKey": "Decline"}}]),
        ]),
        *enlarged_view(),
    ])
    return node("Journal", [rect((1800, 940), (0, -1100), anchor=(0.5, 1), pivot=(0.5, 1)),
                            {"type": "CanvasGroup", "fields": {"alpha": 0}}, menu,
                            {"type": "MobileHudScaler", "fields": {"newScale": 1}}], [
        book,
        *[tab(i, *t) for i, t in enumerate(TABS)],
        arrow("LeftArrow", -760, True),
        arrow("RightArrow", 760, False),
        node("Prompts", [rect((300, 50), (0, 30), anchor=(0.5, 0), pivot=(0.5, 1)), text(28, value="Esc")]),
        *page_from_module("journal_guidance", JOURNAL),
        # The picker places itself by the middle of a parent that fills the journal.
        node("Overlay", [stretch()], [
            click_blocker(OVERLAY + "/ClickBlocker"),
            picker(OVERLAY + "/Picker", OVERLAY + "/ClickBlocker"),
        ]),
    ], active=False)


def journal_canvas():
    border = node("CloseBorder", [stretch(), image("", color="#00000000", raycast=True),
                                  {"type": "BaseButton", "fields": {"image": CANVAS + "/CloseBorder"}}], active=False)
    return node("JournalCanvas", [{"type": "Canvas", "fields": {"sortingOrder": 60}},
                                  {"type": "WordButtonColorsService", "fields": COLOURS}], [border, journal()])


# --- the HUD's journal button --------------------------------------------------------------------

def journal_button():
    at = ROOT + "/HudCanvas/JournalButton"
    return node("JournalButton", [
        rect((100, 100), (-550, -30), anchor=(0, 1), pivot=(0, 1)), image("UI/Hud/hud_journal", raycast=True),
        {"type": "HudElement", "fields": {"rectTransform": at, "hidePosition": [-550, -30], "showPosition": [50.8, -30],
                                          "HideInDialogue": True}},
        {"type": "ExclaimHudCheck", "fields": {"deductionListMenu": LIST, "exclaimation": at + "/Exclaim"}},
        {"type": "JournalOpenButton", "fields": {"image": at, "exclaimCheck": at, "prompt": at + "/Prompt",
                                                 "hudElement": at, "rectTransform": at}}], [
        node("Prompt", [rect((90, 36), (0, -18), anchor=(0.5, 0)), text(26, value="Tab")]),
        exclaim(size=40, position=(4, 4)),
    ])


def main():
    scene = load_scene()
    services = scene["objects"][0]
    replace_child(services, self_paths(journal_canvas(), ROOT))
    for child in services["children"]:
        if child["name"] == "HudCanvas":
            replace_child(child, self_paths(journal_button(), ROOT + "/HudCanvas"))
        if child["name"] == "MenuService":
            child["components"][0]["fields"]["playerMenu"] = JOURNAL
    save_scene(scene, (("DeductionListRow", list_row_template()), ("DeductionListClueWord", clue_word_template())))


if __name__ == "__main__":
    main()
