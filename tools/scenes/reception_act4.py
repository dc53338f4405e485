#!/usr/bin/env python3
"""Adds act 4 to content/scenes/Reception.json: the reception at night, where the case is closed.

The detective comes back from the VIP tent to the teleport point "Reception_Act4" in the hall.
While "b_velt2_act4" is set the hall is dark; Mrs Dammsworth paces by the desk instead of working
in the office, Matilda waits by the sofa with her lantern hats, the answering machine on the desk
holds two messages and the police officer stands at the door. Once the culprit is written down in
the journal, the officer takes in whoever the detective names; the arrest flags are set, nothing
is saved any more and the hidden door to the finale stage is passed.

Everything this script adds is named "Act4_*" (and the conversation triggers "act4_*"); each run
removes those objects first and inserts them again, so it can be re-run after other scripts have
patched the reception.
Run from the repository root: python3 tools/scenes/reception_act4.py
"""
import ast
import json
from pathlib import Path

SCENE = "content/scenes/Reception.json"
TELEPORT = {"TeleportName": "Reception_Act4", "Position": [-1, 0.5, -2.5], "FollowerPosition": [0.4, 0.5, -3.1]}
ACT4 = "c_velt2_act4"
SUSPECT_FLAGS = {"katja": "b_velt2_arrest_katja", "matilda": "b_velt2_arrest_matilda",
                 "arnaud": "b_velt2_arrest_arnaud"}
# The accusation's choices: the trigger's name and who it names.
ACCUSATIONS = {"act4_arrest_katja": ["katja"], "act4_arrest_matilda": ["matilda"],
               "act4_arrest_arnaud": ["arnaud"], "act4_arrest_katja_matilda": ["katja", "matilda"],
               "act4_arrest_katja_arnaud": ["katja", "arnaud"],
               "act4_arrest_matilda_arnaud": ["matilda", "arnaud"],
               "act4_arrest_all": ["katja", "matilda", "arnaud"]}


def reception_parts():
    """The reception's scene parts (pictures, prompts), without writing its scene."""
    tree = ast.parse(Path(__file__).with_name("reception.py").read_text())
    kept = [node for node in tree.body if isinstance(node, (ast.Import, ast.FunctionDef)) or (
        isinstance(node, ast.Assign) and all(isinstance(t, ast.Name) and t.id.isupper() for t in node.targets))]
    parts = {}
    exec(compile(ast.Module(body=kept, type_ignores=[]), "reception.py", "exec"), parts)
    return parts


PARTS = reception_parts()


def only_in_act4(node):
    """The object exists only at night in act 4: it is destroyed on load at any other time."""
    node["components"].insert(0, {"type": "SetObjectActiveOnSceneStart",
                                  "fields": {"stateCheck": ACT4, "negate": False, "destroyOnFail": True}})
    return node


def npc(name, position, character, sprite, size, conversation, facing="Left"):
    interact = f"{name}/Interact"
    return only_in_act4({"name": name, "position": position, "components": [
        {"type": "CapsuleCollider", "fields": {"radius": 0.5, "height": 1.8, "center": [0, 0.9, 0]}},
        {"type": "NPCUnit", "fields": {"interact": interact, "dialogueCharacter": character,
                                       "PlayerWalkPosition": f"{name}/WalkTo", "currentDirection": facing}}],
        "children": [
            {"name": "Sprite", "rotation": PARTS["CHARACTER_TILT"], "components": [
                {"type": "SpriteRenderer", "fields": {"sprite": sprite, "size": list(size), "pivot": [0.5, 0.05]}},
                {"type": "CharacterAnimator"}, {"type": "SpriteAnimator"}]},
            {"name": "DialogueAnchor", "position": [0, size[1] + 0.2, 0.2]},
            {"name": "Interact", "position": [0, 0.5, 0], "components": [
                {"type": "SphereCollider", "fields": {"isTrigger": True, "radius": 2.0}},
                {"type": "InteractObject", "fields": PARTS["interact_fields"](interact, {
                    "conversationAsset": conversation, "dialogueCharacter": character})}],
             "children": [PARTS["prompt"](interact, size[1] + 0.6, npc=name)]},
            {"name": "WalkTo", "position": [-1.5 if facing == "Left" else 1.5, 0.5, -0.8]}]})


def answering_machine():
    name = "Act4_Phone"
    return only_in_act4({"name": name, "position": [-6.4, 1.2, 2.3], "components": [
        {"type": "SphereCollider", "fields": {"isTrigger": True, "radius": 2.2}},
        {"type": "InteractObject", "fields": PARTS["interact_fields"](name, {
            "conversationAsset": "velt2_ACT4_voicemail", "dialogueCharacter": "Velt2_CharVoicemail"})}],
        "children": [
            PARTS["prompt"](name, 1.2),
            PARTS["picture"]("Picture", [0, 0, 0], "Props/Act4/AnsweringMachine", (0.9, 0.6), pivot=(0.5, 0.2)),
            {"name": "Click", "tag": "InteractableObject", "components": [
                {"type": "BoxCollider", "fields": {"size": [0.9, 0.4, 0.6]}},
                {"type": "InteractObjectClickCollider", "fields": {"interactObject": name}}]}]})


def night_shade():
    """The hall at night: a blue veil over the world, under the HUD and the dialogue boxes."""
    return only_in_act4({"name": "Act4_NightShade", "components": [
        {"type": "Canvas", "fields": {"sortingOrder": 1}}],
        "children": [{"name": "Veil", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
            {"type": "Image", "fields": {"color": [0.05, 0.08, 0.24, 0.38], "raycastTarget": False}}]}]})


def finale_door():
    """No picture and no prompt: the accusation passes it to leave for the finale stage."""
    return only_in_act4({"name": "Act4_ToFinale", "position": [12.9, 0, -4], "components": [
        {"type": "DoorObject", "fields": {"TeleportToArea": True, "area": "FinaleStage", "canAutoSave": False,
                                          "exitDirection": "Right", "Locked": False}}]})


def trigger(name, steps):
    """A scene trigger run by a conversation: `steps` are (child name, components) in order."""
    return {"name": name, "tag": "Trigger", "components": [
        {"type": "SequenceTrigger", "enabled": False, "fields": {"Commands": [f"{name}/{step}" for step, _ in steps]}}],
        "children": [{"name": step, "components": components} for step, components in steps]}


def give_words(name, words):
    return trigger(name, [(word, [{"type": "AddRemoveItemCommand",
                                   "fields": {"item": word, "showNotificationNow": i == 0}}])
                          for i, word in enumerate(words)])


def accusation(name, accused):
    def flag(suspect):
        return (f"Arrest_{suspect}", [{"type": "ChangeBoolCommand", "fields": {
            "stateBool": SUSPECT_FLAGS[suspect], "newValue": suspect in accused}}])
    steps = [flag(suspect) for suspect in SUSPECT_FLAGS]
    steps.append(("EndOfGame", [{"type": "ChangeBoolCommand",
                                 "fields": {"stateBool": "b_velt2_end_game_state", "newValue": True}}]))
    steps.append(("ToFinale", [{"type": "EnterDoorCommand", "fields": {"door": "Act4_ToFinale"}}]))
    node = trigger(name, steps)
    node["components"][0]["fields"]["DisableInputOnStart"] = True
    return node


def day_office_hidden():
    """At night Mrs Dammsworth paces the hall, so her place in the office stays empty."""
    return only_in_act4({"name": "Act4_NightBegins", "tag": "Trigger", "components": [
        {"type": "SequenceTrigger", "fields": {"Commands": ["Act4_NightBegins/OfficeEmpty"]}}],
        "children": [{"name": "OfficeEmpty", "components": [
            {"type": "SetObjectActiveCommand", "fields": {"target": "NPC_BeaverMom", "On": False}}]}]})


def act4_objects():
    return [
        night_shade(),
        day_office_hidden(),
        npc("Act4_BeaverMom", [-8.5, 0, 0.5], "Velt2_CharBeaverMom", "BeaverMom", (1.3, 1.73),
            "velt2_ACT4_beavermom_pacing", facing="Right"),
        npc("Act4_Bunny", [6.5, 0, -1.5], "Velt2_CharBunny", "Units/Act4/Bunny", (1.1, 1.6),
            "velt2_ACT4_bunny_ghost"),
        npc("Act4_Skunk", [10.5, 0, -3.5], "Velt2_CharSkunk", "Units/Act4/Skunk", (1.2, 1.7),
            "velt2_ACT4_officer"),
        answering_machine(),
        finale_door(),
        give_words("act4_beavermom_words", ["Word_Act4_Desk"]),
        give_words("act4_voicemail_words", ["Word_Act4_Katja", "Word_Act4_Boat", "Word_Act4_Matilda",
                                            "Word_Act4_Hats"]),
        give_words("act4_bunny_words", ["Word_Act4_Arnaud"]),
    ] + [accusation(name, accused) for name, accused in ACCUSATIONS.items()]


def is_ours(node):
    return node["name"].startswith("Act4_") or node["name"].startswith("act4_")


def add_teleport(objects):
    doors = next(o for o in objects if o["name"] == "Doors")["components"][0]["fields"]["Positions"]
    doors[:] = [p for p in doors if p["TeleportName"] != TELEPORT["TeleportName"]]
    doors.append(TELEPORT)


def main():
    with open(SCENE) as scene_file:
        scene = json.load(scene_file)
    objects = scene["objects"]
    objects[:] = [o for o in objects if not is_ours(o)]
    add_teleport(objects)
    objects.extend(act4_objects())
    with open(SCENE, "w") as out:
        json.dump(scene, out, indent=2, ensure_ascii=False)
        out.write("\n")


main()
