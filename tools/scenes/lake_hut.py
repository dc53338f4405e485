"""The old boat hut and its hut lock, for the Lake (tools/scenes/lake_act2.py places them): the
hut's padlocked door opens the hut lock, a letter lock of three wheels whose answer depends on
the language (the lock knows it); opening it plays "ACT2_lake_hut_opened".

The hut's prompt is taken from the Reception's Mrs Beaver, so it looks and acts the same.
"""
import copy
import json

from casebook_screens import image, localised, node, rect, stretch, text

CANVAS = "HutLockCanvas"
LOCK = CANVAS + "/HutLock"
PANEL = LOCK + "/Panel"
HUT = "LakeHut"
# Every language shows the same letters; the word they must spell is the language's own.
WHEELS = (("S", "B", "O", "R"), ("A", "U", "E", "O"), ("E", "N", "T", "R"))
TILT = [45, 0, 0]


def renamed(value, old, new):
    if isinstance(value, str):
        return value.replace(old, new)
    if isinstance(value, list):
        return [renamed(v, old, new) for v in value]
    if isinstance(value, dict):
        return {k: renamed(v, old, new) for k, v in value.items()}
    return value


def reception_objects():
    with open("content/scenes/Reception.json", encoding="utf-8") as f:
        return {o["name"]: o for o in json.load(f)["objects"]}


def wheel(index, x):
    path = "%s/Wheel%d" % (PANEL, index)
    return node("Wheel%d" % index, [
        rect((160, 200), (x, -10)), image("UI/Lock/wheel", raycast=True),
        {"type": "PasswordButton", "fields": {
            "image": path, "subMenu": path + "/Nav", "arrows": path + "/Arrows",
            "upArrow": path + "/Arrows/Up", "downArrow": path + "/Arrows/Down", "text": path + "/Label",
            "wordKeys": ["Lock.Letter." + letter for letter in WHEELS[index]],
            "strokeImage": path + "/Stroke", "strokeSprite": "UI/Lock/wheel_outline",
            "stripeyStrokeSprite": "UI/Lock/wheel_outline_stripey"}}], [
        node("Stroke", [rect((180, 220)), image("UI/Lock/wheel_outline")], active=False),
        node("Label", [rect((140, 110)), text(96), localised("Lock.Letter." + WHEELS[index][0])]),
        node("Nav", [{"type": "PasswordSubMenu"}]),
        node("Arrows", [rect((160, 200))], [
            node("Up", [rect((90, 64), (0, 140)), image("UI/Lock/arrow_up", raycast=True),
                        {"type": "PasswordArrowButton", "fields": {"image": path + "/Arrows/Up"}}]),
            node("Down", [rect((90, 64), (0, -140)), image("UI/Lock/arrow_down", raycast=True),
                          {"type": "PasswordArrowButton", "fields": {"image": path + "/Arrows/Down"}}])])])


def stars(at):
    burst = node("Stars", [rect((10, 10)), {"type": "InvestigateStarEffect", "fields": {
        "starsParent": at, "starImages": ["%s/S%d" % (at, i) for i in range(6)]}}],
        [node("S%d" % i, [rect((46, 46), position), image("Inspections/star")])
         for i, position in enumerate(((-300, 60), (300, 60), (-300, -60), (300, -60), (0, 150), (0, -150)))])
    burst["scale"] = [0, 0, 0]  # the burst grows from nothing when it plays
    return burst


def lock_canvas():
    wheels = ["%s/Wheel%d" % (PANEL, i) for i in range(3)]
    panel = node("Panel", [rect((820, 600)), image("UI/Lock/lock_panel")], [
        node("Padlock", [rect((120, 140), (0, 225)), image("UI/Lock/padlock")]),
        *[wheel(i, x) for i, x in enumerate((-220, 0, 220))],
        node("Wrong", [rect((600, 60), (0, -340)), {"type": "CanvasGroup", "fields": {"alpha": 0}},
                       text(44, color="#DE4756FF"), localised("Lock.Wrong")]),
        node("Accept", [rect((280, 96), (0, -235)), image("UI/Lock/accept_button", raycast=True),
                        {"type": "BaseButton", "fields": {"image": PANEL + "/Accept"}}], [
            node("Label", [rect((260, 80)), text(44, color="#F6EEDCFF"), localised("Lock.Accept")])]),
        node("Close", [rect((72, 72), (380, 270)), image("Inspections/close_button", raycast=True),
                       {"type": "BaseButton", "fields": {"image": PANEL + "/Close"}}]),
        node("Help", [rect((780, 70), (0, -400)), text(38, auto=(20, 38)), localised("Deduction.MobileWrongHelp")],
             active=False),
        stars(PANEL + "/Stars")])
    lock = node("HutLock", [
        stretch(),
        {"type": "PasswordMenu", "fields": {
            "baseObject": LOCK, "buttons": wheels, "isHutLock": True,
            "correctAfterConvo": "ACT2_lake_hut_opened",
            "closeButton": PANEL + "/Close", "acceptButton": PANEL + "/Accept",
            "wrongMessageCanvasGroup": PANEL + "/Wrong", "starEffect": PANEL + "/Stars",
            "lockImage": PANEL + "/Padlock", "tick": "Inspections/icon_tick", "wrongLabelText": PANEL + "/Help"}}],
        [node("Backdrop", [stretch(), image("UI/Lock/backdrop", color="#1F1A17B0", raycast=True)]), panel],
        active=False)
    return node(CANVAS, [{"type": "Canvas", "fields": {"sortingOrder": 50}}], [lock])


def box(name, position, size, color, layer=0, sorting=0):
    return {"name": name, "layer": layer, "position": position, "components": [
        {"type": "BoxCollider", "fields": {"size": size}},
        {"type": "ShapeRenderer", "fields": {"shape": "Box", "size": size, "color": color, "sortingOrder": sorting}}]}


def hut(reception):
    beaver = reception["NPC_BeaverMom"]
    interact = next(c for c in beaver["children"] if c["name"] == "Interact")
    prompt = renamed(copy.deepcopy(interact["children"][0]), "NPC_BeaverMom/Interact", HUT)
    for dot in prompt["children"]:
        for component in dot["components"]:
            component.get("fields", {}).pop("npc", None)  # the hut is no character to walk up to
    fields = renamed(copy.deepcopy(next(c for c in interact["components"] if c["type"] == "InteractObject")["fields"]),
                     "NPC_BeaverMom/Interact", HUT)
    for talk_only in ("conversationAsset", "dialogueCharacter"):
        fields.pop(talk_only, None)
    fields["specialPasswordMenu"] = LOCK
    return {"name": HUT, "position": [0, 0.5, 3.2], "components": [
        {"type": "SphereCollider", "fields": {"isTrigger": True, "radius": 2.4}},
        {"type": "InteractObject", "fields": fields}], "children": [
        prompt,
        {"name": "Picture", "position": [0, -0.5, 0.6], "rotation": TILT, "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": "UI/Lock/hut", "size": [6.0, 4.5], "pivot": [0.5, 0.0]}}]},
        {"name": "Walls", "position": [0, 0.5, 1.6], "components": [{"type": "BoxCollider", "fields": {"size": [5.6, 2, 1.4]}}]}]}
