#!/usr/bin/env python3
"""Writes the lake hut's stage: content/scenes/LakeHutStage.json (a strip of beach before the old
boat hut, whose padlocked door opens the hut lock), its area record and its boot scene
Scene_Boot_LakeHut.json. The hut lock is a letter lock of three wheels; its answer depends on the
language (the lock knows it), and opening it plays "ACT2_lake_hut_opened".

The detective, his finger marker and the hut's prompt are taken from the Reception, so they look
and act the same. Run from the repository root: python3 tools/scenes/lake_hut.py
"""
import copy
import json

from casebook_screens import image, localised, node, rect, stretch, text

SCENE = "content/scenes/LakeHutStage.json"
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


def scene():
    reception = reception_objects()
    detective = copy.deepcopy(reception["Detective"])
    detective["position"] = [0, 0.5, -1]
    return {"objects": [
        {"name": "SAVE_POSITION", "position": [0, 0.5, -1]},
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 13, -10.5], "rotation": [45, 0, 0],
         "components": [{"type": "Camera", "fields": {"orthographicSize": 5.6, "backgroundColor": [0.25, 0.44, 0.55, 1]}}]},
        {"name": "Controls", "components": [{"type": "SetInputOnStart", "fields": {"dropdown": "Gameplay"}}]},
        box("Floor_Sand_Beach", [0, -0.1, 0], [18, 0.2, 10], [0.91, 0.82, 0.6, 1], layer=6, sorting=-10),
        box("Water_Lake", [0, -0.15, -7], [30, 0.2, 4], [0.25, 0.44, 0.55, 1], sorting=-11),
        box("Wall_West", [-9.2, 0.5, 0], [0.4, 1, 10], [0.55, 0.5, 0.42, 1]),
        box("Wall_East", [9.2, 0.5, 0], [0.4, 1, 10], [0.55, 0.5, 0.42, 1]),
        hut(reception),
        detective,
        copy.deepcopy(reception["MouseFollower"]),
        {"name": "PathGrid", "components": [{"type": "NavGrid", "fields": {
            "center": [0, 0, 0], "width": 20, "depth": 12, "nodeSize": 0.5, "clearance": 0.35, "maxClimb": 0.3}}]},
        lock_canvas()]}


def main():
    with open(SCENE, "w", encoding="utf-8") as f:
        f.write(json.dumps(scene(), indent=2, ensure_ascii=False) + "\n")
    with open("content/resources/Areas/LakeHutStage.json", "w", encoding="utf-8") as f:
        f.write(json.dumps({"type": "InstanceArea", "fields": {
            "sceneName": "LakeHutStage", "musicType": "GP_SpookyLake", "Outside": True}}) + "\n")
    with open("content/scenes/Scene_Boot_LakeHut.json", "w", encoding="utf-8") as f:
        f.write(json.dumps({"objects": [
            {"name": "PlatformLoader", "components": [{"type": "PlatformLoader", "fields": {"platforms": ["AndroidPlatform"]}}]},
            {"name": "GameInit", "components": [{"type": "GameInit", "fields": {"areaToLoadTo": "LakeHutStage"}}]}]},
            indent=2) + "\n")


if __name__ == "__main__":
    main()
