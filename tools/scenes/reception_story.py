#!/usr/bin/env python3
"""Puts the Reception's story of acts 1 and 2 into content/scenes/Reception.json, and the hint-book
tutorial into content/scenes/Scene_Services2.json.

Act 1: the beavers' answers hand out the words of the closing and the rooms deductions, and once
the reception's case is written up Mrs Beaver tells of tonight's ghost tour: act 2 begins with an
area change to the teleport point "Reception_Act2Start" (a door without a body, passed by the
story alone).
Act 2: the cat hands over the birthday letter, the crocodile plants himself in front of the
manager's office for a moment, and the kitchen corner of the hall has its tiles and its fridge,
whose door swings open as the detective comes near.

Run from the repository root: python3 tools/scenes/reception_story.py
Running it again replaces what it wrote before; it touches only its own objects (listed in OWN),
its teleport point and its speaker entry. Run tools/scenes/reception_act4.py after it.
"""
import copy
import json

RECEPTION = "content/scenes/Reception.json"
SERVICES = "content/scenes/Scene_Services2.json"
TILT = [45, 0, 0]  # pictures stand square to the camera
KITCHEN_TILES = [0.86, 0.89, 0.90, 1]
COUNTER = [0.62, 0.45, 0.30, 1]

ACT2_POINT = {"TeleportName": "Reception_Act2Start", "Position": [1.5, 0.5, -1.5],
              "FollowerPosition": [2.7, 0.5, -2.1]}
CROC = "velt2_NPC_Croc_Follower"
OFFICE_DOOR = [-4, 0, 5.98]


def picture(name, position, sprite, size, pivot=(0.5, 0.0), rotation=TILT, sorting=0):
    return {"name": name, "position": position, "rotation": rotation, "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": sprite, "size": list(size), "pivot": list(pivot),
                                              "sortingOrder": sorting}}]}


def trigger(name, commands):
    """A sequence run by a conversation's command: one child per step, in order."""
    return {"name": name, "tag": "Trigger", "components": [{"type": "SequenceTrigger", "enabled": False, "fields": {
        "Commands": [name + "/" + step for step, _ in commands]}}],
        "children": [{"name": step, "components": components} for step, components in commands]}


def give(item, notify=False):
    fields = {"item": item}
    if notify:
        fields["showNotificationNow"] = True
    return [{"type": "AddRemoveItemCommand", "fields": fields}]


def set_bool(flag):
    return [{"type": "ChangeBoolCommand", "fields": {"stateBool": flag, "newValue": True}}]


def walk_croc(to, facing):
    return [{"type": "MoveUnitCommand", "fields": {
        "unit": CROC, "Positions": [{"Position": to}], "endFacingDirection": facing, "IsWalking": True,
        "dontTeleportToStart": True}}]


def act2_start_door(reception):
    """The passage into act 2: a door of the Reception into the Reception itself, with neither a
    body nor a volume, so only the story passes it; the area change saves the new act."""
    text = json.dumps(next(o for o in reception["objects"] if o["name"] == "Door_ToApartment"))
    door = json.loads(text.replace("Door_ToApartment", "Act2_StartDoor"))
    door["position"] = [0, 0, -20]
    door["components"] = [c for c in door["components"] if c["type"] == "DoorObject"]
    fields = door["components"][0]["fields"]
    for key in ("door3D", "doorHandle", "duckEnterPosition"):
        fields.pop(key, None)
    fields.update({"TeleportToArea": True, "area": "Reception", "teleportPositionName": ACT2_POINT["TeleportName"],
                   "exitDirection": "Right", "Locked": False})
    door["children"] = [c for c in door["children"] if c["name"] == "Prompt"]
    return door


def story_objects(reception):
    return [
        # Act 1: the beavers' answers.
        trigger("give_closing_word", [("Reception", give("Word_Reception", notify=True))]),
        trigger("give_rooms_words", [("Deer", give("Word_Deer", notify=True)), ("StaffHut", give("Word_StaffHut"))]),
        # Act 1 ends: the ghost tour is tonight.
        # The door is taken inside this sequence, where no autosave happens: the save is forced first, so
        # the slot holds act 2 begun.
        trigger("start_act2", [("Act2", set_bool("b_act2_start")), ("Velt2Act2", set_bool("b_velt2_act2_start")),
                               ("Save", [{"type": "ForceAutoSaveCommand", "fields": {}}]),
                               ("Leave", [{"type": "EnterDoorCommand", "fields": {"door": "Act2_StartDoor"}}])]),
        act2_start_door(reception),

        # Act 2: the cat's letter.
        trigger("cat_gives_letter", [("Letter", give("Item_BirthdayLetter"))]),

        # Act 2: the crocodile in front of the manager's office, once, by day.
        {"name": "Act2_OfficeBlockVolume", "position": [OFFICE_DOOR[0], 0.75, 3.9], "components": [
            {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [3.4, 1.5, 1.4]}},
            {"type": "OnEnterStartConversation", "fields": {
                "On": True, "TriggerOnce": True, "UseCheck": True, "stateCheck": "c_office_block_due",
                "conversation": "velt2_ACT2_manager_block"}}]},
        trigger("croc_blocks_office", [("Walk", walk_croc([OFFICE_DOOR[0], 0.5, 5.0], "Left"))]),
        trigger("croc_steps_aside", [("Done", set_bool("b_velt2_act2_office_blocked")),
                                     ("Walk", walk_croc([OFFICE_DOOR[0] + 1.8, 0.5, 4.2], "Left"))]),

        # Act 2: the kitchen corner in the south-east of the hall, with the staff fridge.
        {"name": "Floor_Tiles_Kitchen", "layer": 6, "position": [10.5, -0.09, -3.6], "components": [
            {"type": "BoxCollider", "fields": {"size": [5, 0.2, 4.8]}},
            {"type": "ShapeRenderer", "fields": {"shape": "Box", "size": [5, 0.2, 4.8], "color": KITCHEN_TILES,
                                                 "sortingOrder": -9}}]},
        {"name": "Kitchen_Counter", "position": [12.2, 0.5, -3.0], "components": [
            {"type": "BoxCollider", "fields": {"size": [1.2, 1.0, 2.4]}},
            {"type": "ShapeRenderer", "fields": {"shape": "Box", "size": [1.2, 1.0, 2.4], "color": COUNTER}}]},
        {"name": "Kitchen_Fridge", "position": [10.2, 0.9, -0.9], "components": [
            {"type": "BoxCollider", "fields": {"size": [1.2, 1.8, 0.8]}}],
         "children": [
             picture("Picture", [0, -0.9, -0.4], "Props/Fridge", (1.3, 2.3)),
             {"name": "DoorHinge", "position": [-0.6, -0.9, -0.45], "children": [
                 picture("Picture", [0, 0, 0], "Props/FridgeDoor", (1.2, 2.14), pivot=(0.0, 0.0), sorting=1)]}]},
        {"name": "Kitchen_FridgeVolume", "position": [10.2, 0.75, -2.2], "components": [
            {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [2.2, 1.5, 1.6]}},
            {"type": "OnEnterFridgeDoor", "fields": {"On": True, "door": "Kitchen_Fridge/DoorHinge"}}]},
    ]


OWN = ["give_closing_word", "give_rooms_words", "start_act2", "Act2_StartDoor", "cat_gives_letter",
       "Act2_OfficeBlockVolume", "croc_blocks_office", "croc_steps_aside", "Floor_Tiles_Kitchen",
       "Kitchen_Counter", "Kitchen_Fridge", "Kitchen_FridgeVolume"]


def fields(obj, component):
    return next(c for c in obj["components"] if c["type"] == component)["fields"]


def patch_reception():
    with open(RECEPTION, encoding="utf-8") as f:
        scene = json.load(f)
    objects = [o for o in scene["objects"] if o["name"] not in OWN]
    doors = fields(next(o for o in objects if o["name"] == "Doors"), "DoorService")["Positions"]
    doors[:] = [p for p in doors if p["TeleportName"] != ACT2_POINT["TeleportName"]] + [copy.deepcopy(ACT2_POINT)]
    speakers = fields(next(o for o in objects if o["name"] == "SceneCharacters"), "SceneDialogueCharacters")
    entries = speakers["SceneCharacters"]
    entries[:] = [e for e in entries if e["character"] != "Velt2_CharCroc"] + [
        {"character": "Velt2_CharCroc", "objects": [CROC]}]
    scene["objects"] = objects + story_objects(scene)
    with open(RECEPTION, "w", encoding="utf-8") as f:
        f.write(json.dumps(scene, indent=2, ensure_ascii=False) + "\n")


def find(obj, name):
    return next(c for c in obj.get("children", []) if c["name"] == name)


def patch_services():
    """The menu service shows the hint book's tutorial when the journal closes in act 2."""
    with open(SERVICES, encoding="utf-8") as f:
        scene = json.load(f)
    fields(find(scene["objects"][0], "MenuService"), "MenuService")["hintsTutorial"] = "tutorial_hints"
    with open(SERVICES, "w", encoding="utf-8") as f:
        f.write(json.dumps(scene, indent=2, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    patch_reception()
    patch_services()
