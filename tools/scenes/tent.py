#!/usr/bin/env python3
"""Writes the VIP tent of act 3: content/scenes/Velt2_VIP_Interior.json (the deer's canvas
pavilion) and content/scenes/Velt2_Bedroom.json (its little sleeping room behind a door), their
area records and the boot scene Scene_Boot_Tent.json that loads the act-3 preset save.

The pavilion: a rug on the floor boards, a desk with the laptop in the west, the painting on the
north wall with the safe behind it, the deer's suitcase, a server corner with the camp's router
in the east and the door to the bedroom in the north-east. The bedroom: the bed on a raised
platform reached by two steps and the box of scarves.
The detective, the crocodile, the finger marker and the prompts are the Reception's own, copied
from there, so that they look and act the same.
Run from the repository root: python3 tools/scenes/tent.py
"""
import copy
import json

from casebook_screens import image, localised, node, rect, stretch, text
from world_parts import box, lock_stars, lock_wheel, reception_objects, renamed

TILT = [45, 0, 0]              # pictures stand square to the camera
CHARACTER_TILT = [25, 0, 0]    # characters lean back like the detective

CANVAS_FLOOR = [0.55, 0.42, 0.30, 1]
SERVER_FLOOR = [0.30, 0.34, 0.42, 1]
STAIR_FLOOR = [0.66, 0.50, 0.34, 1]
BEDROOM_FLOOR = [0.60, 0.46, 0.33, 1]
CANVAS_WALL = [0.93, 0.89, 0.78, 1]
CANVAS_STRIPE = [0.78, 0.30, 0.32, 1]

INTERIOR = "Velt2_VIP_Interior"
BEDROOM = "Velt2_Bedroom"
PRESET_STAGE = "TentPresetStage"
# The act-4 arrival point in the Reception.
RECEPTION_ACT4 = "Reception_Act4"


def picture(name, position, sprite, size, pivot=(0.5, 0.0), rotation=TILT, sorting=0):
    return {"name": name, "position": position, "rotation": rotation, "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": sprite, "size": list(size), "pivot": list(pivot),
                                              "sortingOrder": sorting}}]}


def solid(name, position, size, sprite, picture_size):
    """Furniture: a collider the paths go round and its picture standing at its front edge."""
    return {"name": name, "position": position, "components": [
        {"type": "BoxCollider", "fields": {"size": size}}],
        "children": [picture("Picture", [0, -size[1] / 2, -size[2] / 2], sprite, picture_size)]}


def camera(room, dimensions, size, background):
    return {"name": "CameraRig", "position": [0, 0.5, -2], "components": [
        {"type": "CameraFollow", "fields": {
            "target": "Detective", "cam": "CameraRig/ShakeParent/Main Camera",
            "screenshakeParent": "CameraRig/ShakeParent", "Size": 10,
            "cameraRooms": {"Rooms": [{"ID": room, "Dimensions": dimensions, "CameraSize": size}]}}}],
        "children": [{"name": "ShakeParent", "children": [
            {"name": "Main Camera", "tag": "MainCamera", "position": [0, 14, -14], "rotation": [45, 0, 0],
             "components": [
                 {"type": "Camera", "fields": {"orthographicSize": 5.84, "backgroundColor": background}},
                 {"type": "PostProcessVolume",
                  "fields": {"vignette": {"intensity": {"overrideState": True, "value": 0.245}}}},
                 {"type": "CameraSepia"}, {"type": "CameraVignette"}]}]}]}


def door(reception, name, position, area, teleport, exit_direction="Left"):
    node = renamed(copy.deepcopy(reception["Door_ToApartment"]), "Door_ToApartment", name)
    node["position"] = position
    for child in node["children"]:
        if child["name"] == "Door3D":
            child["children"][0]["components"][0]["fields"]["sortingOrder"] = 1  # over the canvas wall
    fields = next(c for c in node["components"] if c["type"] == "DoorObject")["fields"]
    fields.update({"TeleportToArea": True, "area": area, "teleportPositionName": teleport,
                   "exitDirection": exit_direction, "Locked": False})
    return node


def doors(positions):
    return {"name": "Doors", "components": [{"type": "DoorService", "fields": {"Positions": [
        {"TeleportName": name, "Position": at, "FollowerPosition": follower} for name, at, follower in positions]}}]}


def path_grid(width, depth):
    return {"name": "PathGrid", "components": [{"type": "NavGrid", "fields": {
        "center": [0, 0, 0], "width": width, "depth": depth, "nodeSize": 0.5, "clearance": 0.35, "maxClimb": 0.3}}]}


def common(reception, save_position):
    return [
        {"name": "SAVE_POSITION", "position": save_position},
        copy.deepcopy(reception["CameraOverlay"]),
        copy.deepcopy(reception["Controls"]),
    ]


def tent_walls(half_width, half_depth, name_prefix):
    """The canvas walls: white canvas with a red stripe along the low south side."""
    return [
        box(name_prefix + "_South", [0, 0.25, -half_depth - 0.2], [2 * half_width + 0.8, 0.5, 0.4], CANVAS_STRIPE),
        box(name_prefix + "_West", [-half_width - 0.2, 1.0, 0], [0.4, 2.0, 2 * half_depth + 0.8], CANVAS_WALL),
        box(name_prefix + "_East", [half_width + 0.2, 1.0, 0], [0.4, 2.0, 2 * half_depth + 0.8], CANVAS_WALL),
        box(name_prefix + "_North", [0, 1.25, half_depth + 0.2], [2 * half_width + 0.8, 2.5, 0.4], CANVAS_WALL),
    ]


# --- things to talk to and look at -----------------------------------------------------------------

def npc(reception, name, position, character, sprite, size, conversation, facing="Left"):
    """A character copied from the Reception's beaver: the same prompt, anchors and emotions."""
    node = renamed(copy.deepcopy(reception["NPC_BeaverMom"]), "NPC_BeaverMom", name)
    node["position"] = position
    for component in node["components"]:
        if component["type"] == "NPCUnit":
            component["fields"].update({"dialogueCharacter": character, "currentDirection": facing})
    for child in node["children"]:
        if child["name"] == "Sprite":
            child["components"][0]["fields"].update({"sprite": sprite, "size": list(size)})
        if child["name"] == "Interact":
            fields = next(c for c in child["components"] if c["type"] == "InteractObject")["fields"]
            fields.update({"conversationAsset": conversation, "dialogueCharacter": character})
    return node


def interactable(reception, name, position, radius, extra, prompt_height, children=(), components=()):
    """An object offering the prompt's dots: its InteractObject and prompt are the guest book's."""
    book = reception["velt2_InspectionObject_GuestBook"]
    fields = renamed(copy.deepcopy(next(c for c in book["components"] if c["type"] == "InteractObject")["fields"]),
                     "velt2_InspectionObject_GuestBook", name)
    for only_the_book in ("inspectionObject", "inspectStateCheck"):
        fields.pop(only_the_book, None)
    fields.update(extra)
    prompt = renamed(copy.deepcopy(next(c for c in book["children"] if c["name"] == "Prompt")),
                     "velt2_InspectionObject_GuestBook", name)
    prompt["components"][0]["fields"]["anchoredPosition"] = [0, prompt_height]
    return {"name": name, "position": position, "components": [
        {"type": "SphereCollider", "fields": {"isTrigger": True, "radius": radius}},
        {"type": "InteractObject", "fields": fields}] + list(components),
        "children": [prompt] + list(children)}


def click(target, size, center=(0, 0, 0)):
    return {"name": "Click", "tag": "InteractableObject", "components": [
        {"type": "BoxCollider", "fields": {"size": list(size), "center": list(center)}},
        {"type": "InteractObjectClickCollider", "fields": {"interactObject": target}}]}


def sequence(name, steps, enabled=False):
    """A story sequence run by name from a conversation; each step is (name, components)."""
    return {"name": name, "tag": "Trigger", "components": [
        {"type": "SequenceTrigger", "enabled": enabled, "fields": {"Commands": ["%s/%s" % (name, n) for n, _ in steps]}}],
        "children": [{"name": n, "components": c} for n, c in steps]}


def custom(path, component):
    return [{"type": "PlayCustomCommand", "fields": {"customCommand": path}}, component]


def give(item, notify=False):
    fields = {"item": item}
    if notify:
        fields["showNotificationNow"] = True
    return [{"type": "AddRemoveItemCommand", "fields": fields}]


def set_bool(name, value=True):
    return [{"type": "ChangeBoolCommand", "fields": {"stateBool": name, "newValue": value}}]


def met(path, character):
    return custom(path, {"type": "SetMetCommand", "fields": {"character": character}})


def croc_with_talk(reception, position, conversation, inspection=None):
    """The follower, with talk (and in the pavilion, inspect) on his talk volume."""
    croc = copy.deepcopy(reception["velt2_NPC_Croc_Follower"])
    croc["position"] = position
    name = "velt2_NPC_Croc_Follower/TalkVolume"
    extra = {"conversationAsset": conversation, "dialogueCharacter": "Velt2_CharCroc"}
    if inspection:
        extra.update({"inspectionObject": inspection, "inspectStateCheck": "c_always"})
    volume = interactable(reception, name, [0, 0, 0], 1.5, extra, 2.2)
    talk = next(c for c in croc["children"] if c["name"] == "TalkVolume")
    talk["components"] = volume["components"]
    talk["children"] = [renamed(volume["children"][0], name + "/Prompt", name + "/Prompt")]
    return croc


# --- the laptop's lock -----------------------------------------------------------------------------

LOCK_CANVAS = "LaptopLockCanvas"
LOCK = LOCK_CANVAS + "/LaptopLock"
PANEL = LOCK + "/Panel"
DIGITS = ("0", "1", "2", "3")
# The lantern turns a hundred: one, zero, zero.
LAPTOP_CODE = [1, 0, 0]


def laptop_lock():
    """The laptop's screen: three number wheels; the right number plays the computer's unlock sound."""
    wheels = ["%s/Wheel%d" % (PANEL, i) for i in range(3)]
    panel = node("Panel", [rect((900, 640)), image("UI/Lock/laptop_screen")], [
        node("Padlock", [rect((110, 130), (0, 235)), image("UI/Lock/laptop_padlock")]),
        *[lock_wheel(PANEL, i, x, ["Lock.Digit." + digit for digit in DIGITS]) for i, x in enumerate((-220, 0, 220))],
        node("Wrong", [rect((600, 60), (0, -350)), {"type": "CanvasGroup", "fields": {"alpha": 0}},
                       text(44, color="#DE4756FF"), localised("Lock.Wrong")]),
        node("Accept", [rect((280, 96), (0, -240)), image("UI/Lock/accept_button", raycast=True),
                        {"type": "BaseButton", "fields": {"image": PANEL + "/Accept"}}], [
            node("Label", [rect((260, 80)), text(44, color="#F6EEDCFF"), localised("Lock.Accept")])]),
        node("Close", [rect((72, 72), (420, 290)), image("Inspections/close_button", raycast=True),
                       {"type": "BaseButton", "fields": {"image": PANEL + "/Close"}}]),
        node("Help", [rect((820, 70), (0, -410)), text(38, color="#F6EEDCFF", auto=(20, 38)),
                      localised("Lock.Laptop.Help")], active=False),
        lock_stars(PANEL + "/Stars")])
    lock = node("LaptopLock", [
        stretch(),
        {"type": "PasswordMenu", "fields": {
            "baseObject": LOCK, "buttons": wheels, "isSheepScreen": True, "correctIndicies": LAPTOP_CODE,
            "correctAfterConvo": "velt2_ACT3_tent_laptop_opened",
            "closeButton": PANEL + "/Close", "acceptButton": PANEL + "/Accept",
            "wrongMessageCanvasGroup": PANEL + "/Wrong", "starEffect": PANEL + "/Stars",
            "lockImage": PANEL + "/Padlock", "tick": "Inspections/icon_tick", "wrongLabelText": PANEL + "/Help"}}],
        [node("Backdrop", [stretch(), image("UI/Lock/backdrop", color="#1F1A17B0", raycast=True)]), panel],
        active=False)
    return node(LOCK_CANVAS, [{"type": "Canvas", "fields": {"sortingOrder": 50}}], [lock])


# --- the pavilion ----------------------------------------------------------------------------------

def laptop(reception):
    """The desk with the laptop. Its lid opens the other way round (it faces the wall); locked, the
    laptop offers its lock, and once open it offers the mail to read again."""
    desk = solid("Desk", [-6.5, 0.5, 2.5], [2.6, 1.0, 1.2], "Props/TentDesk", (2.8, 1.6))
    locked = interactable(reception, "Laptop_Locked", [-6.5, 1.0, 2.4], 2.0,
                          {"specialPasswordMenu": LOCK}, 1.6,
                          children=[click("Laptop_Locked", (1.0, 0.8, 0.8), (0, 0.3, -0.3))],
                          components=[{"type": "SetObjectActiveOnSceneStart", "fields": {
                              "stateCheck": "c_velt2_laptop_open", "negate": True, "destroyOnFail": False}}])
    opened = interactable(reception, "Laptop_Open", [-6.5, 1.0, 2.4], 2.0,
                          {"conversationAsset": "velt2_ACT3_tent_laptop_mail"}, 1.6,
                          children=[click("Laptop_Open", (1.0, 0.8, 0.8), (0, 0.3, -0.3))],
                          components=[{"type": "SetObjectActiveOnSceneStart", "fields": {
                              "stateCheck": "c_velt2_laptop_open", "destroyOnFail": False}}])
    machine = {"name": "Laptop", "position": [-6.5, 1.0, 2.4], "children": [
        picture("Base", [0, 0, -0.1], "Props/LaptopBase", (0.9, 0.35), pivot=(0.5, 0.5), rotation=[80, 0, 0]),
        {"name": "Lid", "position": [0, 0, 0.15], "children": [
            picture("Picture", [0, 0, 0], "Props/LaptopLid", (0.9, 0.6), pivot=(0.5, 0.0), rotation=[0, 0, 0])]}]}
    lid_volume = {"name": "LaptopLidVolume", "position": [-6.5, 0.75, 1.4], "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [2.6, 1.5, 1.6]}},
        {"type": "OnEnterLaptopOpen", "fields": {"On": True, "door": "Laptop/Lid", "VIPRoom": True}}]}
    return [desk, machine, lid_volume, locked, opened, laptop_lock(),
            sequence("give_laptop_words", [
                ("Open", set_bool("b_velt2_laptop_open")),
                ("Swap", [{"type": "SetObjectActiveCommand", "fields": {"target": "Laptop_Locked", "On": False}}]),
                ("Mail", [{"type": "SetObjectActiveCommand", "fields": {"target": "Laptop_Open", "On": True}}]),
                ("Client", give("Word_Client", notify=True)),
                ("DeerLast", give("Word_LastName_Deer")),
                ("BunnyLast", give("Word_LastName_Bunny"))])]


def painting(reception):
    """The painting on its hinge, with the safe behind it: swung aside, it stays aside."""
    frame = {"name": "Painting", "position": [0.9, 1.2, 5.25], "components": [
        {"type": "PaintingSavable", "fields": {"isMovedCheck": "c_velt2_painting_moved", "yRotation": 115,
                                               "rotateLock": "Safe/Dial"}}],
        "children": [picture("Picture", [-0.9, -0.6, 0], "Props/PaintingLake", (1.8, 1.3), rotation=[0, 0, 0], sorting=3)]}
    safe = {"name": "Safe", "position": [0, 1.2, 5.3], "children": [
        picture("Picture", [0, -0.5, 0], "Props/SafeOpen", (1.2, 1.0), rotation=[0, 0, 0], sorting=1),
        {"name": "Dial", "position": [0.35, 0.1, -0.05], "children": [
            picture("Picture", [0, 0, 0], "Props/SafeDial", (0.26, 0.26), pivot=(0.5, 0.5), rotation=[0, 0, 0], sorting=2)]}]}
    look = interactable(reception, "PaintingLook", [0, 1.0, 4.3], 2.2,
                        {"conversationAsset": "velt2_ACT3_tent_painting"}, 2.2,
                        children=[click("PaintingLook", (1.8, 1.4, 0.3), (0, 0.6, 0.9))])
    return [safe, frame, look,
            sequence("swing_painting", [
                ("Swing", custom("swing_painting/Swing", {"type": "PaintingSwingCommand", "fields": {"painting": "Painting"}})),
                ("Moved", set_bool("b_velt2_painting_moved"))]),
            sequence("give_safe_word", [("SafeBox", give("Word_SafeBox", notify=True))])]


def suitcase(reception):
    """Arnaud's suitcase: the lid turns back sideways as the detective comes near."""
    case = {"name": "Suitcase", "position": [-3.5, 0.3, 3.6], "components": [
        {"type": "BoxCollider", "fields": {"size": [1.4, 0.6, 0.9]}}], "children": [
        picture("Picture", [0, -0.3, -0.45], "Props/SuitcaseBase", (1.5, 0.9)),
        {"name": "Lid", "position": [-0.7, 0.3, 0], "children": [
            picture("Picture", [0.7, 0, 0], "Props/SuitcaseLid", (1.5, 0.5), pivot=(0.5, 0.0))]}]}
    volume = {"name": "SuitcaseVolume", "position": [-3.5, 0.75, 2.6], "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [2.4, 1.5, 1.6]}},
        {"type": "OnEnterSuitcaseOpen", "fields": {"On": True, "door": "Suitcase/Lid", "isTobiSuitcase": True}}]}
    look = interactable(reception, "SuitcaseLook", [-3.5, 0.8, 3.2], 2.0,
                        {"conversationAsset": "velt2_ACT3_tent_suitcase"}, 1.4,
                        children=[click("SuitcaseLook", (1.4, 0.8, 0.9), (0, -0.2, 0.3))])
    return [case, volume, look, sequence("give_birthday_word", [("Birthday", give("Word_Birthday", notify=True))])]


def characters(reception):
    deer = npc(reception, "NPC_Deer", [4.0, 0, 1.5], "Velt2_CharDeer", "Deer", (1.4, 2.1), "velt2_ACT3_deer_tent")
    bunny = npc(reception, "NPC_Bunny", [-2.0, 0, -1.0], "Velt2_CharBunny", "Bunny", (1.2, 1.75),
                "velt2_ACT3_bunny_souvenirs", facing="Right")
    for who in (deer, bunny):
        walk = next(c for c in who["children"] if c["name"] == "WalkTo")
        walk["position"] = [-1.4, 0.5, -0.6] if who is deer else [1.4, 0.5, -0.6]
    stand = solid("SouvenirTray", [-3.3, 0.4, -1.0], [1.0, 0.8, 0.8], "Props/SouvenirTray", (1.1, 1.0))
    return [deer, bunny, stand,
            {"name": "SceneCharacters", "components": [{"type": "SceneDialogueCharacters", "fields": {"SceneCharacters": [
                {"character": "Velt2_CharDeer", "objects": ["NPC_Deer/DialogueAnchor"]},
                {"character": "Velt2_CharBunny", "objects": ["NPC_Bunny/DialogueAnchor"]}]}}]},
            sequence("deer_met", [
                ("Met", met("deer_met/Met", "Velt2_CharDeer")),
                ("Seen", set_bool("b_velt2_met_deer")),
                ("Name", give("Word_FirstName_Deer")),
                ("Guest", give("Word_FirstName_Bunny"))]),
            sequence("bunny_met", [("Met", met("bunny_met/Met", "Velt2_CharBunny"))]),
            sequence("write_bunny_note", [("Hats", give("Word_LanternHats", notify=True))])]


def croc_story():
    """The crocodile counts as searched once his inspection is done; a draught in the server
    corner swings the bedroom door open and shut."""
    door_path = "Door_ToBedroom"
    return [
        sequence("croc_unlocked", [
            ("Unlock", custom("croc_unlocked/Unlock", {"type": "UnlockCrocForVelt2", "fields": {"crocChar": "Velt2_CharCroc"}}))]),
        {"name": "DraughtVolume", "position": [7.5, 0.75, -2.5], "components": [
            {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [3, 1.5, 3]}},
            {"type": "OnEnterTriggerSequence", "fields": {"On": True, "TriggerOnce": True, "sequence": "bedroom_door_draught",
                                                          "overridePlay": True}}]},
        sequence("bedroom_door_draught", [
            ("Open", custom("bedroom_door_draught/Open", {"type": "DoorAnimationCommand", "fields": {"door": door_path, "Open": True}})),
            ("Wait", [{"type": "DelayCommand", "fields": {"DelayLength": 1.2}}]),
            ("Shut", custom("bedroom_door_draught/Shut", {"type": "DoorAnimationCommand", "fields": {"door": door_path, "Open": False}}))]),
    ]


def act_end(reception):
    """Once the tent's four deductions are solved, act 4 begins at the reception: the tent's flap
    opens and the detective leaves through it."""
    flap = door(reception, "Act3End_TentFlap", [0, 0, -5.48], "Reception", RECEPTION_ACT4, exit_direction="Right")
    flap["active"] = False
    for child in flap["children"]:
        if child["name"] == "Threshold":
            child["position"] = [0, 0.5, 0.7]
        if child["name"] == "Door3D":
            child["children"][0]["components"][0]["fields"]["sprite"] = "Props/TentFlap"
    return [flap, sequence("act3_ends", [
        ("Act4", set_bool("b_velt2_act4")),
        ("Act4Start", set_bool("b_velt2_act4_start")),
        ("LeftTent", set_bool("b_velt2_act3_still_in_tent", False)),
        ("Flap", [{"type": "SetObjectActiveCommand", "fields": {"target": "Act3End_TentFlap", "On": True}}]),
        ("Leave", [{"type": "EnterDoorCommand", "fields": {"door": "Act3End_TentFlap"}}])])]


def interior(reception):
    objects = [{"name": "Pavilion"}] + common(reception, [0, 0.5, -3.5]) + [
        camera("Pavilion", [0, 0, 18, 11], 10, [0.14, 0.12, 0.16, 1]),
        # The floor boards, the grey server corner (carpet tiles) and the walls.
        box("Floor_Carpet_Pavilion", [-1.5, -0.1, 0], [15, 0.2, 11], CANVAS_FLOOR, layer=6, sorting=-10),
        box("Floor_Server_Corner", [7.5, -0.1, 0], [3, 0.2, 11], SERVER_FLOOR, layer=6, sorting=-10),
        *tent_walls(9, 5.5, "Wall_Tent"),
        picture("Rug", [-1, 0.01, -0.5], "Props/Rug", (4.5, 3.0), pivot=(0.5, 0.5), rotation=[90, 0, 0], sorting=-5),
        solid("ServerRack", [8.0, 0.8, 3.5], [1.2, 1.6, 1.0], "Props/ServerRack", (1.2, 2.0)),
        solid("Armchair", [6.0, 0.45, 0.2], [1.3, 0.9, 1.1], "Props/Armchair", (1.4, 1.4)),
    ]
    objects += laptop(reception) + painting(reception) + suitcase(reception) + characters(reception)
    detective = copy.deepcopy(reception["Detective"])
    detective["position"] = [0, 0.5, -3.5]
    objects += [detective, copy.deepcopy(reception["MouseFollower"]),
                croc_with_talk(reception, [1.3, 0.5, -4.1], "velt2_ACT3_croc_tent", inspection="InspectionObject_Croc")]
    objects += croc_story() + act_end(reception)
    objects += [
        path_grid(20, 13),
        doors([("VIP_Entrance", [0, 0.5, -3.5], [1.3, 0.5, -4.1]),
               ("VIP_FromBedroom", [5, 0.5, 4.1], [6.2, 0.5, 3.5])]),
        door(reception, "Door_ToBedroom", [5, 0, 5.48], BEDROOM, "Bedroom_FromVIP"),
    ]
    return objects


# --- the bedroom -----------------------------------------------------------------------------------

def scarf_box(reception):
    """The wooden box of scarves at the foot of the bed, with the presents under the scarves."""
    chest = {"name": "ScarfBox", "position": [2.5, 0.35, 1.5], "components": [
        {"type": "BoxCollider", "fields": {"size": [1.2, 0.7, 0.8]}}], "children": [
        picture("Picture", [0, -0.35, -0.4], "Props/ScarfBoxBase", (1.3, 0.9)),
        {"name": "Lid", "position": [0, 0.35, 0.4], "children": [
            picture("Picture", [0, 0, -0.4], "Props/ScarfBoxLid", (1.3, 0.35), pivot=(0.5, 0.0))]}]}
    volume = {"name": "ScarfBoxVolume", "position": [2.5, 0.75, 0.5], "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [2.2, 1.5, 1.6]}},
        {"type": "OnEnterSuitcaseOpen", "fields": {"On": True, "door": "ScarfBox/Lid", "isScarfBox": True}}]}
    look = interactable(reception, "ScarfBoxLook", [2.5, 0.8, 1.1], 1.9,
                        {"conversationAsset": "velt2_ACT3_bedroom_scarfbox"}, 1.4,
                        children=[click("ScarfBoxLook", (1.2, 0.8, 0.8), (0, -0.2, 0.4))])
    return [chest, volume, look, sequence("give_presents_word", [("Presents", give("Word_Presents", notify=True))])]


def bedroom(reception):
    objects = [{"name": "Bedroom"}] + common(reception, [-3, 0.5, 2.6]) + [
        camera("Bedroom", [0, 0, 12, 8], 9, [0.10, 0.09, 0.13, 1]),
        box("Floor_Wood_Bedroom", [-1, -0.1, 0], [10, 0.2, 8], BEDROOM_FLOOR, layer=6, sorting=-10),
        # A shallow step up to the bed's platform in the east.
        box("Floor_stair_Step", [4.5, 0.0, 0], [1, 0.2, 8], STAIR_FLOOR, layer=6, sorting=-10),
        box("Floor_Wood_Platform", [5.5, 0.1, 0], [1, 0.2, 8], STAIR_FLOOR, layer=6, sorting=-10),
        *tent_walls(6, 4, "Wall_Bedroom"),
        solid("Bed", [5.0, 0.6, 2.6], [2.0, 0.8, 2.4], "Props/Bed", (2.2, 1.8)),
        solid("Nightstand", [-5.2, 0.4, 3.2], [0.8, 0.8, 0.8], "Props/Nightstand", (0.9, 1.2)),
    ]
    objects += scarf_box(reception)
    detective = copy.deepcopy(reception["Detective"])
    detective["position"] = [-3, 0.5, 2.6]
    objects += [detective, copy.deepcopy(reception["MouseFollower"]),
                croc_with_talk(reception, [-1.8, 0.5, 2.0], "velt2_ACT3_bedroom_dark")]
    objects += [
        path_grid(14, 10),
        doors([("Bedroom_FromVIP", [-3, 0.5, 2.6], [-1.8, 0.5, 2.0])]),
        door(reception, "Door_ToPavilion", [-3, 0, 3.98], INTERIOR, "VIP_FromBedroom"),
    ]
    return objects


def write_json(path, data, indent=1):
    with open(path, "w", encoding="utf-8") as out:
        out.write(json.dumps(data, indent=indent, ensure_ascii=False) + "\n")


def main():
    reception = reception_objects()
    write_json("content/scenes/%s.json" % INTERIOR, {"objects": interior(reception)})
    write_json("content/scenes/%s.json" % BEDROOM, {"objects": bedroom(reception)})
    write_json("content/resources/Areas/%s.json" % INTERIOR, {"type": "InstanceArea", "fields": {
        "sceneName": INTERIOR, "musicType": "GP_VIPTent", "Outside": False}}, indent=None)
    write_json("content/resources/Areas/%s.json" % BEDROOM, {"type": "InstanceArea", "fields": {
        "sceneName": BEDROOM, "musicType": "GP_TinyHouse", "Outside": False}}, indent=None)
    # The boot scene for working on act 3 alone: a bare stage that loads the act-3 preset save,
    # which puts the detective at the tent's entrance in the state acts 1 and 2 leave.
    write_json("content/scenes/%s.json" % PRESET_STAGE, {"objects": [
        {"name": "SAVE_POSITION"},
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 14, -14], "rotation": [45, 0, 0],
         "components": [{"type": "Camera", "fields": {"orthographicSize": 5.84, "backgroundColor": [0.14, 0.12, 0.16, 1]}}]},
        sequence("LoadAct3Preset", [("Load", custom("LoadAct3Preset/Load", {
            "type": "LoadSaveCommand", "fields": {"saveName": "act3_tent"}}))], enabled=True)]}, indent=2)
    write_json("content/resources/Areas/%s.json" % PRESET_STAGE, {"type": "InstanceArea", "fields": {
        "sceneName": PRESET_STAGE, "musicType": "GP_VIPTent", "Outside": False}}, indent=None)
    write_json("content/scenes/Scene_Boot_Tent.json", {"objects": [
        {"name": "PlatformLoader", "components": [{"type": "PlatformLoader", "fields": {"platforms": ["AndroidPlatform"]}}]},
        {"name": "GameInit", "components": [{"type": "GameInit", "fields": {"areaToLoadTo": PRESET_STAGE}}]}]}, indent=2)

if __name__ == "__main__":
    main()
