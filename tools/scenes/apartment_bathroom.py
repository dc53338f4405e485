#!/usr/bin/env python3
"""The jammed bathroom door of the detective's apartment, written into content/scenes/DuckApartment.json.

The first time the detective walks up to it, the door bursts open in a cloud of dust: a scripted
sequence that turns the detective, pans the camera under the letterbox bars, swings the door, shakes
the screen, startles the crocodile, walks the detective over, sets the story flag, saves, and waits
for the crocodile to catch up. Once the flag is set the scene starts with the door standing open.
Run it again after changing anything here; it replaces its own objects and leaves the rest alone.
"""
import json
from pathlib import Path

SCENE = Path(__file__).resolve().parents[2] / "content/scenes/DuckApartment.json"
SEQUENCE = "apartment_bathroom_door_bursts"
DOOR_X, DOOR_Z = 1.0, 4.48
OWNED = ("BathroomDoor", "BathroomDust", "BathroomNoticeVolume", SEQUENCE)


def door_picture():
    return {"name": "Picture", "position": [0.7, 0, 0], "components": [{"type": "SpriteRenderer", "fields": {
        "sprite": "Props/BathroomDoor", "size": [1.4, 2.52], "pivot": [0.5, 0.0], "sortingOrder": 0}}]}


def hinge(name, angle, shown_when_burst):
    return {"name": name, "position": [-0.7, 0, 0], "rotation": [0, angle, 0], "components": [
        {"type": "SetObjectActiveOnSceneStart", "fields": {
            "stateCheck": "c_velt2_apartment_door_burst", "negate": not shown_when_burst, "destroyOnFail": False}}],
        "children": [door_picture()]}


def bathroom_door():
    return {"name": "BathroomDoor", "position": [DOOR_X, 0, DOOR_Z], "components": [
        {"type": "BoxCollider", "fields": {"size": [1.4, 2.5, 0.2], "center": [0, 1.25, 0]}}],
        "children": [hinge("Hinge", 0, False), hinge("OpenHinge", -135, True)]}


def dust():
    return {"name": "BathroomDust", "position": [DOOR_X, 0.05, DOOR_Z - 0.8], "components": [
        {"type": "ParticleSystem", "fields": {"duration": 1.2, "count": 14, "spread": 1.4, "size": 0.16,
                                              "color": [0.86, 0.82, 0.74, 0.9]}}]}


def volume():
    return {"name": "BathroomNoticeVolume", "position": [DOOR_X, 0.75, 2.6], "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [2.6, 1.5, 2.0]}},
        {"type": "OnEnterTriggerSequence", "fields": {
            "On": True, "TriggerOnce": True, "sequence": SEQUENCE, "overridePlay": True}}]}


def command(name, type_, fields=None):
    return {"name": name, "components": [{"type": type_, "fields": fields or {}}]}


def custom(name, type_, fields=None):
    """A custom command beside the PlayCustomCommand that runs it."""
    return {"name": name, "components": [
        {"type": "PlayCustomCommand", "fields": {"customCommand": f"{SEQUENCE}/{name}"}},
        {"type": type_, "fields": fields or {}}]}


def sequence():
    at = f"{SEQUENCE}/"
    steps = [
        command("FaceTheDoor", "SetFacingDirectionCommand", {"unit": "Detective", "facingDirection": "Right"}),
        command("LookAtTheDoor", "MoveCameraCommand", {"ShowBars": True, "Targets": [
            {"Position": [DOOR_X, 0.5, 2.2], "TravelTime": 0.8, "HoldTime": 2.6, "TravelEase": "OutSine", "Height": 6.5}]}),
        command("Beat", "DelayCommand", {"DelayLength": 0.9}),
        custom("DoorBursts", "BrokenToiletDoorOpenCommand", {"door": "BathroomDoor/Hinge"}),
        command("Bang", "ScreenshakeCommand", {"time": 0.5, "amplitude": 0.12}),
        command("Dust", "PlayParticleSystemCommand", {"particles": "BathroomDust"}),
        command("CrocStartled", "ChangeSpriteCommand", {"character": "velt2_NPC_Croc_Follower/Sprite", "sprite": "CrocSurprised"}),
        command("Settle", "DelayCommand", {"DelayLength": 1.2}),
        custom("LookAtCroc", "TurnToCroc", {"turnAway": False}),
        command("CrocCalms", "ChangeSpriteCommand", {"character": "velt2_NPC_Croc_Follower/Sprite", "sprite": "Croc"}),
        command("BarsAway", "MoveCameraCommand", {"ShowBars": False}),
        command("WalkOver", "MoveUnitCommand", {"unit": "Detective", "IsWalking": True, "endFacingDirection": "Right",
                                                "Positions": [{"Position": [DOOR_X - 0.4, 0.5, 3.0]}]}),
        # The swung door gives way to the open one, which a skip shows as well.
        command("ClosedDoorAway", "SetObjectActiveCommand", {"target": "BathroomDoor/Hinge", "On": False}),
        command("OpenDoorStays", "SetObjectActiveCommand", {"target": "BathroomDoor/OpenHinge", "On": True}),
        custom("NotAPrettySight", "UnlockAchievementCommand", {"achievementKey": "Achievement.Ugly"}),
        command("Remember", "ChangeBoolCommand", {"stateBool": "b_velt2_apartment_door_burst", "newValue": True}),
        command("Save", "ForceAutoSaveCommand"),
        custom("WaitForTheCrocodile", "WaitForCroc"),
    ]
    return {"name": SEQUENCE, "tag": "Trigger", "components": [{"type": "SequenceTrigger", "enabled": False, "fields": {
        "EndsOnSequenceFinish": False, "DisableInputOnStart": True,
        "Commands": [at + step["name"] for step in steps]}}], "children": steps}


def main():
    scene = json.loads(SCENE.read_text())
    objects = [o for o in scene["objects"] if o["name"] not in OWNED]
    objects += [bathroom_door(), dust(), volume(), sequence()]
    scene["objects"] = objects
    SCENE.write_text(json.dumps(scene, indent=2) + "\n")


if __name__ == "__main__":
    main()
