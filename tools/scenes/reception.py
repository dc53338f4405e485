#!/usr/bin/env python3
"""Writes content/scenes/Reception.json: the reception hall and the back office of the camp.

The hall (south) holds the counter with the guest book, a sofa, a plant and the welcome rug; a
doorway in its north wall leads to the office, where the beaver who runs the reception works.
Run from the repository root: python3 tools/scenes/reception.py
"""
import json

TILT = [45, 0, 0]          # pictures stand square to the camera
CHARACTER_TILT = [25, 0, 0]  # characters lean back like the detective


def box(name, position, size, color, layer=0, sorting=0):
    return {"name": name, "layer": layer, "position": position, "components": [
        {"type": "BoxCollider", "fields": {"size": size}},
        {"type": "ShapeRenderer", "fields": {"shape": "Box", "size": size, "color": color, "sortingOrder": sorting}}]}


def picture(name, position, sprite, size, pivot=(0.5, 0.0), rotation=TILT, sorting=0):
    return {"name": name, "position": position, "rotation": rotation, "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": sprite, "size": list(size), "pivot": list(pivot),
                                              "sortingOrder": sorting}}]}


def rect(size, position=(0, 0)):
    return {"type": "RectTransform", "fields": {"sizeDelta": list(size), "anchoredPosition": list(position)}}


def big_dot(name, icon, interact_type):
    return {"name": name, "components": [
        rect((46, 46)),
        {"type": "CanvasGroup", "fields": {"alpha": 0, "blocksRaycasts": False, "interactable": False}},
        {"type": "Image", "fields": {"sprite": "dot_big"}},
        {"type": "InteractDotButton", "fields": {"interactType": interact_type, "extraAction": 0}}],
        "children": [{"name": "Icon", "components": [
            rect((28, 28)), {"type": "Image", "fields": {"sprite": icon, "raycastTarget": False}}]}]}


def prompt(path, height, npc=None, extra_action=1):
    small_button = {"interactType": "Talk", "extraAction": extra_action}
    if npc:
        small_button["npc"] = npc
    # A rectangle's place is its anchored position: the prompt stands `height` above its object.
    return {"name": "Prompt", "rotation": TILT, "components": [
        rect((300, 120), (0, height)),
        {"type": "Canvas", "fields": {"renderMode": "WorldSpace"}},
        {"type": "InteractDot", "fields": {"smallDot": path + "/Prompt/SmallDot", "bigDot1": path + "/Prompt/Talk",
                                           "bigDot2": path + "/Prompt/Inspect",
                                           "bigDot3": path + "/Prompt/Interrogate"}}],
        "children": [
            big_dot("Inspect", "icon_inspect", "Inspect"),
            big_dot("Talk", "icon_talk", "Talk"),
            big_dot("Interrogate", "icon_interrogate", "Evidence"),
            {"name": "SmallDot", "components": [
                rect((30, 30)), {"type": "Image", "fields": {"sprite": "dot_small"}},
                {"type": "InteractDotButton", "fields": small_button}]}]}


def interact_fields(path, extra):
    fields = {"interactDot": path + "/Prompt", "smallDotButton": path + "/Prompt/SmallDot",
              "smallDotImage": path + "/Prompt/SmallDot", "smallDot": "dot_small",
              "smallDotGrey": "dot_small_grey", "bigDotInspect": path + "/Prompt/Inspect",
              "bigDotTalk": path + "/Prompt/Talk", "bigDotInterrogate": path + "/Prompt/Interrogate",
              "bigDot": "dot_big", "bigDotGrey": "dot_big_grey"}
    fields.update(extra)
    return fields


HALL_FLOOR = [0.30, 0.52, 0.58, 1]
OFFICE_FLOOR = [0.71, 0.53, 0.35, 1]
WALL = [0.93, 0.86, 0.72, 1]
WALL_LOW = [0.85, 0.76, 0.60, 1]

objects = [
    {"name": "Hall"},
    {"name": "SAVE_POSITION", "position": [0, 0.5, -3]},
    # The camera rig: the rig follows the detective; the shake parent carries the shake offset;
    # the camera looks down at 45 degrees.
    {"name": "CameraRig", "position": [0, 0.5, -3], "components": [
        {"type": "CameraFollow", "fields": {
            "target": "Detective", "cam": "CameraRig/ShakeParent/Main Camera",
            "screenshakeParent": "CameraRig/ShakeParent", "Size": 10,
            "cameraRooms": {"Rooms": [
                {"ID": "Hall", "Dimensions": [0, 0, 26, 12], "CameraSize": 11},
                {"ID": "Office", "Dimensions": [0, 11, 12, 10], "CameraSize": 12}]}}}],
     "children": [{"name": "ShakeParent", "children": [
         {"name": "Main Camera", "tag": "MainCamera", "position": [0, 14, -14], "rotation": [45, 0, 0],
          "components": [
              {"type": "Camera", "fields": {"orthographicSize": 5.84, "backgroundColor": [0.16, 0.13, 0.17, 1]}},
              {"type": "PostProcessVolume",
               "fields": {"vignette": {"intensity": {"overrideState": True, "value": 0.245}}}},
              {"type": "CameraSepia"}, {"type": "CameraVignette"}]}]}]},
    {"name": "CameraOverlay", "components": [{"type": "OverlayCameraFollow"}]},
    {"name": "Controls", "components": [{"type": "SetInputOnStart", "fields": {"dropdown": "Gameplay"}}]},

    # Floors (layer 6: their names give the footstep surface) and walls.
    box("Floor_Carpet_Hall", [0, -0.1, 0], [26, 0.2, 12], HALL_FLOOR, layer=6, sorting=-10),
    box("Floor_Wood_Office", [0, -0.1, 11], [12, 0.2, 10], OFFICE_FLOOR, layer=6, sorting=-10),
    box("Wall_Hall_South", [0, 0.25, -6.2], [26.8, 0.5, 0.4], WALL_LOW),
    box("Wall_Hall_West", [-13.2, 0.75, 0], [0.4, 1.5, 12.8], WALL),
    box("Wall_Hall_East", [13.2, 0.75, 0], [0.4, 1.5, 12.8], WALL),
    box("Wall_Hall_North_West", [-7.5, 1.0, 6.2], [11.8, 2.0, 0.4], WALL),
    box("Wall_Hall_North_East", [7.5, 1.0, 6.2], [11.8, 2.0, 0.4], WALL),
    box("Wall_Office_West", [-6.2, 1.0, 11], [0.4, 2.0, 10.4], WALL),
    box("Wall_Office_East", [6.2, 1.0, 11], [0.4, 2.0, 10.4], WALL),
    box("Wall_Office_North", [0, 1.0, 16.2], [12.8, 2.0, 0.4], WALL),

    # Furniture of the hall.
    picture("Rug", [3.5, 0.01, -3], "Props/Rug", (4.5, 3.0), pivot=(0.5, 0.5), rotation=[90, 0, 0], sorting=-5),
    {"name": "ReceptionDesk", "position": [-5, 0.6, 2.5], "components": [
        {"type": "BoxCollider", "fields": {"size": [5, 1.2, 1.2]}}],
     "children": [picture("Picture", [0, -0.6, -0.6], "Props/ReceptionDesk", (5.2, 2.3))]},
    {"name": "Sofa", "position": [3.5, 0.45, 0.5], "components": [
        {"type": "BoxCollider", "fields": {"size": [4, 0.9, 1.4]}}],
     "children": [picture("Picture", [0, -0.45, -0.7], "Props/Sofa", (4.2, 2.1))]},
    {"name": "Plant", "position": [-11.5, 0.5, 4.8], "components": [
        {"type": "BoxCollider", "fields": {"size": [0.9, 1.0, 0.9]}}],
     "children": [picture("Picture", [0, -0.5, -0.45], "Props/Plant", (1.2, 1.8))]},
    {"name": "Plant_Office", "position": [5.2, 0.5, 15.2], "components": [
        {"type": "BoxCollider", "fields": {"size": [0.9, 1.0, 0.9]}}],
     "children": [picture("Picture", [0, -0.5, -0.45], "Props/Plant", (1.2, 1.8))]},

    # The guest book on the counter: inspect is offered (the inspection opens later).
    {"name": "velt2_InspectionObject_GuestBook", "position": [-3.6, 1.2, 2.3], "components": [
        {"type": "SphereCollider", "fields": {"isTrigger": True, "radius": 2.2}},
        {"type": "InteractObject", "fields": interact_fields("velt2_InspectionObject_GuestBook", {
            "inspectionObject": "velt2_InspectionObject_GuestBook", "inspectStateCheck": "c_always"})}],
     "children": [
         prompt("velt2_InspectionObject_GuestBook", 1.3),
         picture("Picture", [0, 0, 0], "Props/GuestBook", (1.0, 0.67), pivot=(0.5, 0.2)),
         {"name": "Click", "tag": "InteractableObject", "components": [
             {"type": "BoxCollider", "fields": {"size": [1.0, 0.3, 0.7]}},
             {"type": "InteractObjectClickCollider", "fields": {"interactObject": "velt2_InspectionObject_GuestBook"}}]}]},

    # The room volumes: each covers its room up to the doorway, so walking through the doorway
    # leaves one and enters the other, and the camera changes room smoothly.
    {"name": "RoomVolume_Hall", "position": [0, 0.75, -0.3], "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [26, 1.5, 11.4]}},
        {"type": "OnEnterChangeRoom", "fields": {"RoomID": "Hall"}}]},
    {"name": "RoomVolume_Office", "position": [0, 0.75, 11.3], "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [12, 1.5, 9.4]}},
        {"type": "OnEnterChangeRoom", "fields": {"RoomID": "Office"}}]},

    # The beaver who runs the reception, at work in the office.
    {"name": "NPC_BeaverMom", "position": [2.5, 0, 12.5], "components": [
        {"type": "CapsuleCollider", "fields": {"radius": 0.5, "height": 1.9, "center": [0, 0.95, 0]}},
        {"type": "NPCUnit", "fields": {"interact": "NPC_BeaverMom/Interact", "dialogueCharacter": "Velt2_CharBeaverMom",
                                       "PlayerWalkPosition": "NPC_BeaverMom/WalkTo", "currentDirection": "Left"}}],
     "children": [
         {"name": "Sprite", "position": [0, 0, 0], "rotation": CHARACTER_TILT, "components": [
             {"type": "SpriteRenderer", "fields": {"sprite": "BeaverMom", "size": [1.3, 1.73], "pivot": [0.5, 0.05]}},
             {"type": "CharacterAnimator"}, {"type": "SpriteAnimator"}]},
         {"name": "Interact", "position": [0, 0.5, 0], "components": [
             {"type": "SphereCollider", "fields": {"isTrigger": True, "radius": 2.0}},
             {"type": "InteractObject", "fields": interact_fields("NPC_BeaverMom/Interact", {
                 "conversationAsset": "ACT1_reception_beavers", "dialogueCharacter": "Velt2_CharBeaverMom"})}],
          "children": [prompt("NPC_BeaverMom/Interact", 2.5, npc="NPC_BeaverMom")]},
         {"name": "WalkTo", "position": [-1.6, 0.5, -0.8]}]},

    # The detective, the marker of the finger and the follower.
    {"name": "Detective", "tag": "Player", "position": [0, 0.5, -3], "components": [
        {"type": "CharacterController", "fields": {"radius": 0.35, "height": 1.0, "stepOffset": 0.3, "slopeLimit": 45}},
        {"type": "InteractionChecker"},
        {"type": "PlayerUnit", "fields": {"normalSprite": "DetectiveDuck", "idleSprite": "DetectiveDuckIdle",
                                          "quackSprite": "DetectiveDuckQuack"}},
        {"type": "Seeker"}, {"type": "CustomPather"}, {"type": "AudioListener"}],
     "children": [{"name": "Sprite", "position": [0, -0.5, 0], "rotation": CHARACTER_TILT, "components": [
         {"type": "SpriteRenderer", "fields": {"sprite": "DetectiveDuck", "size": [1.1, 1.375], "pivot": [0.5, 0.05]}},
         {"type": "CharacterAnimator"}, {"type": "SpriteAnimator"}]}]},
    {"name": "MouseFollower", "components": [{"type": "FollowMousePos", "fields": {"pather": "Detective"}}]},
    {"name": "velt2_NPC_Croc_Follower", "tag": "Freddy", "position": [1, 0, -3.5],
     "components": [{"type": "CrocUnit"}]},
    {"name": "PathGrid", "components": [{"type": "NavGrid", "fields": {
        "center": [0, 0, 5], "width": 28, "depth": 24, "nodeSize": 0.5, "clearance": 0.35, "maxClimb": 0.3}}]},

    # The way back to the detective's apartment.
    {"name": "Doors", "components": [{"type": "DoorService", "fields": {"Positions": [
        {"TeleportName": "Reception_FromApartment", "Position": [11.5, 0.5, -2], "FollowerPosition": [11.5, 0.5, -1]}]}}]},
    {"name": "Door_ToApartment", "position": [12.9, 0, -2], "components": [
        {"type": "DoorObject", "fields": {"Locked": False}}]},
    {"name": "ReceptionArrival", "tag": "Trigger", "components": [
        {"type": "SetObjectActiveOnSceneStart",
         "fields": {"stateCheck": "c_reception_arrival_seen", "negate": True, "destroyOnFail": True}},
        {"type": "SequenceTrigger", "fields": {"Commands": ["ReceptionArrival/MarkSeen"]}}],
     "children": [{"name": "MarkSeen", "components": [
         {"type": "ChangeBoolCommand", "fields": {"stateBool": "b_reception_arrival_seen", "newValue": True}}]}]},
]

with open("content/scenes/Reception.json", "w") as out:
    json.dump({"objects": objects}, out, indent=1)
    out.write("\n")
