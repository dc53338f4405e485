#!/usr/bin/env python3
"""Writes the interrogation menu into content/scenes/Scene_Services2.json ("InterrogateCanvas"):
a card of six question buttons in two rows of three, each a framed picture with its question mark
and tick, and the close button; points the menu service at it and lists the office cat, who is
questioned, among the dialogue characters.

Run from the repository root: python3 tools/scenes/interrogation.py
Running it again replaces what it wrote before.
"""
import json

from casebook_screens import SCENE, ROOT, image, node, rect, replace_child

MENU = ROOT + "/InterrogateCanvas/InterrogateMenu"
COLUMNS = (-170, 0, 170)
ROWS = (60, -110)
CELL = 140


def question(index, position):
    path = "%s/Question%d" % (MENU, index)
    return node("Question%d" % index, [
        rect((CELL, CELL), position), image("UI/Interrogate/question_frame", raycast=True),
        {"type": "InterrogateButton", "fields": {
            "image": path, "normalColor": "#FFFFFFFF", "enteredColor": "#F2C14EFF",
            "clickedColor": "#C98B55FF", "disabledColor": "#808080FF",
            "assetImage": path + "/Picture", "questionMark": path + "/QuestionMark", "tickImage": path + "/Tick"}}], [
        node("Picture", [rect((118, 118)), image("UI/Interrogate/question_lantern")]),
        node("QuestionMark", [rect((80, 80)), image("Inspections/icon_question", color="#3A2E28FF")], active=False),
        node("Tick", [rect((54, 54), (50, -50)), image("Inspections/icon_tick")], active=False)])


def interrogate_canvas():
    cells = [(COLUMNS[i % 3], ROWS[i // 3]) for i in range(6)]
    paths = ["%s/Question%d" % (MENU, i) for i in range(6)]
    menu = node("InterrogateMenu", [
        rect((540, 380)),
        {"type": "InterrogateMenu", "fields": {
            "baseObject": MENU, "buttons": paths,
            "buttonRows": [{"items": paths[:3]}, {"items": paths[3:]}],
            "closePromptButton": MENU + "/Close"}}],
        [node("Card", [rect((540, 380)), image("UI/Interrogate/question_panel")])] +
        [question(i, cells[i]) for i in range(6)] +
        [node("Close", [rect((56, 56), (250, 170)), image("Inspections/close_button", raycast=True),
                        {"type": "BaseButton", "fields": {"image": MENU + "/Close"}}])],
        active=False)
    return node("InterrogateCanvas", [{"type": "Canvas", "fields": {"sortingOrder": 55}}], [menu])


# The cast in the order of the suspect page: slot n shows character n, except that slot 6 stays
# hidden and slot 7 shows character 6, so the pigeon sits in slot 7 and the detective (character
# 7) is never shown. The rest speak but are no suspects.
CAST = ["Velt2_CharBeaverMom", "Velt2_CharBeaverSon", "Velt2_CharCapy", "Velt2_CharBunny", "Velt2_CharDeer",
        "Velt2_CharCroc", "Velt2_CharPigeon", "Velt2_CharDuck", "Velt2_CharCat", "Velt2_CharBusdriver",
        "Velt2_CharSkunk", "Velt2_CharVoicemail"]


def main():
    with open(SCENE, encoding="utf-8") as f:
        scene = json.load(f)
    services = scene["objects"][0]
    replace_child(services, interrogate_canvas())
    for child in services["children"]:
        if child["name"] == "MenuService":
            child["components"][0]["fields"]["interrogateMenu"] = MENU
        if child["name"] == "CharactersService":
            child["components"][0]["fields"]["DialogueCharacters"] = list(CAST)
    with open(SCENE, "w", encoding="utf-8") as f:
        f.write(json.dumps(scene, indent=2) + "\n")


if __name__ == "__main__":
    main()
