#!/usr/bin/env python3
"""The furniture that comes alive in the detective's apartment, written into
content/scenes/DuckApartment.json.

The writing corner by the south wall: the desk with the swivel chair that spins when the detective
bumps it, the desk toy with its five swinging balls, the phone that buzzes on the desk until the
ghost story starts, the pen holder that topples off the desk's end, and the bin in the corner. The wash
corner in the east: the basin whose tap runs while the detective stands at it. The shower in the
north-west corner, whose glass door swings open. A heap of leaves swept in by the door bursts when walked
through. Run it again after changing anything here; it replaces its own objects and leaves the
rest alone (the bathroom door is tools/scenes/apartment_bathroom.py's).
"""
import json
from pathlib import Path

SCENE = Path(__file__).resolve().parents[2] / "content/scenes/DuckApartment.json"
TILT = [45, 0, 0]
PROPS_LAYER = 8
# The path grid walks through loose props (they are pushed aside), as in the other areas.
OBSTACLES = 0xFFFFFFFF & ~((1 << 6) | (1 << PROPS_LAYER))
OWNED = ("Desk", "SwivelChair", "DeskToy", "DeskPhone", "PenHolder", "PenHolderVolume", "DeskBin",
         "DeskBinVolume", "Basin", "BasinTap", "ShowerCorner", "ShowerDoorVolume", "LeafPile")


def picture(name, position, sprite, size, rotation=TILT, pivot=(0.5, 0.0), sorting=0):
    return {"name": name, "position": position, "rotation": rotation, "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": sprite, "size": list(size), "pivot": list(pivot),
                                              "sortingOrder": sorting}}]}


def solid(name, position, size, children, layer=0, extra=()):
    node = {"name": name, "position": position,
            "components": [{"type": "BoxCollider", "fields": {"size": size}}] + list(extra), "children": children}
    if layer:
        node["layer"] = layer
    return node


def volume(name, position, size, component, fields, children=()):
    on = {"On": True}
    on.update(fields)
    return {"name": name, "position": position, "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": True, "size": size}},
        {"type": component, "fields": on}], "children": list(children)}


def desk():
    return solid("Desk", [-4.0, 0.4, -3.6], [2.6, 0.8, 1.0],
                 [picture("Picture", [0, -0.4, -0.5], "Props/Desk", (2.7, 1.35))])


def swivel_chair():
    # The chair is a child of the volume, so the spin turns only the picture about the vertical.
    return volume("SwivelChair", [-4.6, 0.75, -2.5], [1.0, 1.5, 1.0], "OnEnterSpinChair",
                  {"chair": "SwivelChair/Chair", "angleToAdd": [0, 720, 0]},
                  [{"name": "Chair", "position": [0, -0.75, 0], "children": [
                      picture("Picture", [0, 0, 0], "Props/SpinChair", (0.85, 1.25))]}])


def cradle_ball(index):
    # Each ball hangs from a pivot that swings about its own x axis; the row is turned a quarter
    # so that axis points into the screen and the balls swing sideways, and each picture is turned
    # back to face the camera.
    return {"name": "Ball%d" % index, "position": [0, 0, (index - 3) * 0.1], "children": [
        picture("Picture", [0, 0, 0], "Props/CradleBall", (0.1, 0.3), rotation=[45, -90, 0], pivot=(0.5, 1.0))]}


def desk_toy():
    balls = ["DeskToy/Row/Ball%d" % i for i in range(1, 6)]
    return volume("DeskToy", [-3.4, 0.75, -2.6], [0.8, 1.5, 0.7], "OnEnterNewtonsCradle",
                  {"ball1": balls[0], "ball2": balls[1], "ball3": balls[2], "ball4": balls[3], "ball5": balls[4]},
                  [picture("Frame", [0, 0.05, -1.0], "Props/CradleFrame", (0.6, 0.45)),
                   {"name": "Row", "position": [0, 0.5, -1.05], "rotation": [0, 90, 0],
                    "children": [cradle_ball(i) for i in range(1, 6)]}])


def desk_phone():
    # It buzzes on the desk through the first day, until the ghost story starts.
    return {"name": "DeskPhone", "position": [-4.9, 0.82, -3.6], "components": [
        {"type": "SetObjectActiveOnSceneStart", "fields": {"stateCheck": "c_act2_not_started", "destroyOnFail": False}},
        {"type": "PhoneVibrate", "fields": {"phoneVibrateClip": "audio_velt2_phone_buzz"}}],
        "children": [picture("Picture", [0, 0, 0], "Props/Phone", (0.22, 0.35))]}


def pen_holder():
    holder = {"name": "PenHolder", "position": [-2.85, 0.98, -3.5], "components": [
        {"type": "BoxCollider", "fields": {"size": [0.25, 0.35, 0.25]}},
        {"type": "ScriptedPushUnit", "fields": {
            "endPosition": [-2.3, 0.15, -3.0], "endRotation": [0, 0, -90], "isBin": False}}],
        "children": [picture("Picture", [0, -0.17, 0], "Props/PenHolder", (0.25, 0.38))]}
    return [holder, volume("PenHolderVolume", [-2.2, 0.75, -2.7], [0.6, 1.5, 0.8], "OnEnterPushable",
                           {"TriggerOnce": True, "pushableUnit": "PenHolder"})]


def desk_bin():
    # A bin that topples in this apartment is not counted toward the bin achievement.
    bin_ = {"name": "DeskBin", "position": [-6.5, 0.5, -4.0], "components": [
        {"type": "BoxCollider", "fields": {"size": [0.6, 1.0, 0.6]}},
        {"type": "ScriptedPushUnit", "fields": {"endPosition": [-6.0, 0.35, -4.0], "endRotation": [0, 0, -80]}}],
        "children": [picture("Picture", [0, -0.5, 0], "Props/Bin", (0.7, 0.88))]}
    return [bin_, volume("DeskBinVolume", [-6.5, 0.75, -3.2], [0.5, 1.5, 0.8], "OnEnterPushable",
                         {"TriggerOnce": True, "pushableUnit": "DeskBin"})]


def basin():
    stand = solid("Basin", [6.6, 0.5, -1.4], [0.9, 1.0, 0.8],
                  [picture("Picture", [0, -0.5, 0.1], "Props/Basin", (1.1, 1.2))])
    tap = volume("BasinTap", [5.8, 0.75, -1.4], [0.9, 1.5, 1.2], "OnEnterWaterFaucet",
                 {"lever": "BasinTap/Lever", "PS": "BasinTap/Water"},
                 [{"name": "Lever", "position": [0.8, 0.35, 0.45], "children": [
                     picture("Picture", [0, 0, 0], "Props/Faucet", (0.3, 0.24))]},
                  {"name": "Water", "position": [0.8, -0.1, 0.45], "components": [
                      {"type": "ParticleSystem", "fields": {"duration": 0.6, "loop": True, "count": 6, "spread": 0.25,
                                                            "size": 0.05, "color": [0.55, 0.78, 0.92, 1]}}]}])
    return [stand, tap]


def shower():
    cabin = solid("ShowerCorner", [-6.3, 1.1, 4.5], [1.4, 2.2, 0.2],
                  [picture("Picture", [0, -1.1, -0.1], "Props/ShowerCabin", (1.3, 2.4), rotation=[0, 0, 0])])
    door = volume("ShowerDoorVolume", [-6.3, 0.75, 3.4], [1.2, 1.5, 1.0], "OnEnterShowerDoor",
                  {"TriggerOnce": True, "door": "ShowerDoorVolume/Hinge", "doorCollider": "ShowerDoorVolume/Hinge",
                   "otherSideDoor": "ShowerDoorVolume/BackOfTheDoor"},
                  [{"name": "Hinge", "position": [0.6, -0.75, 0.85], "components": [
                      {"type": "BoxCollider", "fields": {"size": [0.1, 1.5, 0.1]}}],
                    "children": [picture("Picture", [-0.6, 0, 0], "Props/ShowerDoor", (1.2, 2.2), rotation=[0, 0, 0])]},
                   {"name": "BackOfTheDoor", "position": [0, -0.75, 0.9], "children": [
                       picture("Picture", [0, 0, 0], "Props/ShowerDoor", (1.2, 2.2), rotation=[0, 0, 0], sorting=-1)]}])
    return [cabin, door]


def leaf_pile():
    return volume("LeafPile", [-2.6, 0.75, 2.2], [1.2, 1.5, 0.8], "OnEnterLeafPile", {"FreddyCanEnter": True},
                  [picture("Picture", [0, -0.75, 0], "Props/LeafPile", (1.2, 0.6))])


def props():
    return [desk(), swivel_chair(), desk_toy(), desk_phone(), *pen_holder(), *desk_bin(), *basin(), *shower(),
            leaf_pile()]


def main():
    scene = json.loads(SCENE.read_text(encoding="utf-8"))
    objects = [o for o in scene["objects"] if o["name"] not in OWNED]
    at = next(i for i, o in enumerate(objects) if o["name"] == "Rug") + 1
    objects[at:at] = props()
    for o in objects:
        if o["name"] == "PathGrid":
            o["components"][0]["fields"]["obstacleMask"] = OBSTACLES
    scene["objects"] = objects
    SCENE.write_text(json.dumps(scene, indent=2) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
