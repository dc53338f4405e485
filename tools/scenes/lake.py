#!/usr/bin/env python3
"""Writes content/scenes/Lake.json: the lake shore behind the Reception, and adds the door that
leads there to content/scenes/Reception.json.

A meadow runs down to shallow water along the north edge, where reeds grow; the boathouse in the
north-west corner has the door back to the Reception. On the meadow lie the striped beach ball and
a lemonade bottle, a swing hangs from its frame, tall grass grows in the south-west, daisies by
the swing, a sandcastle stands on the shore and the children's goal posts wait in the east.
The detective, the crocodile and the finger marker are the Reception's own, copied from there.
The act-2 parts (the jetty and its ghost tour, Katja, the old hut and its lock, the sanatorium
across the water, the end of the act) come from tools/scenes/lake_act2.py.
Run from the repository root: python3 tools/scenes/lake.py
"""
import copy
import json

from lake_act2 import act2_objects
from world_parts import box

TILT = [45, 0, 0]            # pictures stand square to the camera
PROPS_LAYER = 8              # loose props: the path grid walks through them, so they can be pushed
OBSTACLES = 0xFFFFFFFF & ~((1 << 6) | (1 << PROPS_LAYER))

MEADOW = [0.44, 0.68, 0.34, 1]
WATER = [0.32, 0.58, 0.78, 1]
SHORE = [0.86, 0.78, 0.55, 1]
FENCE = [0.60, 0.43, 0.27, 1]
BOATHOUSE = [0.55, 0.36, 0.24, 1]


def picture(name, position, sprite, size, pivot=(0.5, 0.0), rotation=TILT, sorting=0, active=True):
    node = {"name": name, "position": position, "rotation": rotation, "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": sprite, "size": list(size), "pivot": list(pivot),
                                              "sortingOrder": sorting}}]}
    if not active:
        node["active"] = False
    return node


def volume(name, position, size, component, fields, children=()):
    on = {"On": True}
    on.update(fields)
    return {"name": name, "position": position, "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": True, "size": size}},
        {"type": component, "fields": on}], "children": list(children)}


def tall_grass(index, position):
    name = "TallGrass_%02d" % index
    return volume(name, position, [1.1, 1.5, 1.1], "OnEnterTallGrass",
                  {"pivot": name + "/Pivot", "petalMaterial": "Grass", "FreddyCanEnter": True},
                  [{"name": "Pivot", "position": [0, -0.75, 0], "children": [
                      picture("Picture", [0, 0, 0], "Props/TallGrass", (1.3, 1.56))]}])


def reed(index, position):
    name = "Reed_%02d" % index
    return {"name": name, "position": position, "components": [
        {"type": "ReedRotator", "fields": {"reedTransform": name + "/Stalk", "repelTransform": name + "/Repel"}}],
        "children": [{"name": "Stalk", "children": [picture("Picture", [0, 0, 0], "Props/Reed", (0.5, 1.6),
                                                             rotation=[60, 0, 0])]},
                     {"name": "Repel"}]}


def loose_prop(name, position, collider, body, pushables, sprite, size, rotation=(0, 0, 0)):
    return {"name": name, "layer": PROPS_LAYER, "position": position, "rotation": list(rotation),
            "components": [collider, {"type": "Rigidbody", "fields": body}] + pushables,
            "children": [picture("Picture", [0, -size[1] * 0.5, 0], sprite, size, pivot=(0.5, 0.0))]}


def copied(reception, name, moves=None):
    node = copy.deepcopy(next(o for o in reception["objects"] if o["name"] == name))
    if moves:
        node.update(moves)
    return node


def lake_door(reception):
    text = json.dumps(next(o for o in reception["objects"] if o["name"] == "Door_ToApartment"))
    door = json.loads(text.replace("Door_ToApartment", "Door_ToReception"))
    door["position"] = [-9, 0, 3.98]
    door["components"][2]["fields"].update({
        "area": "Reception", "teleportPositionName": "Reception_FromLake", "exitDirection": "Right"})
    return door


def reception_door(reception):
    text = json.dumps(next(o for o in reception["objects"] if o["name"] == "Door_ToApartment"))
    door = json.loads(text.replace("Door_ToApartment", "Door_ToLake"))
    door["position"] = [5, 0, 5.98]
    door["components"][2]["fields"].update({"area": "Lake", "teleportPositionName": "Lake_FromReception"})
    return door


def add_reception_door(reception):
    objects = reception["objects"]
    objects[:] = [o for o in objects if o["name"] != "Door_ToLake"]
    at = next(i for i, o in enumerate(objects) if o["name"] == "Door_ToApartment") + 1
    objects.insert(at, reception_door(reception))
    doors = next(o for o in objects if o["name"] == "Doors")["components"][0]["fields"]["Positions"]
    doors[:] = [p for p in doors if p["TeleportName"] != "Reception_FromLake"]
    doors.append({"TeleportName": "Reception_FromLake", "Position": [5, 0.5, 4.6], "FollowerPosition": [6.3, 0.5, 4.0]})


def lake_objects(reception):
    swing_sound = {"swingSound": "audio_velt2_swing_push", "squealSound": "audio_velt2_swing_squeal"}
    return [
        {"name": "Shore"},
        {"name": "SAVE_POSITION", "position": [-9, 0.5, 2.6]},
        {"name": "CameraRig", "position": [-9, 0.5, 2.6], "components": [
            {"type": "CameraFollow", "fields": {
                "target": "Detective", "cam": "CameraRig/ShakeParent/Main Camera",
                "screenshakeParent": "CameraRig/ShakeParent", "Size": 10,
                "cameraRooms": {"Rooms": [{"ID": "Shore", "Dimensions": [0, 0, 24, 14], "CameraSize": 11}]}}}],
         "children": [{"name": "ShakeParent", "children": [
             {"name": "Main Camera", "tag": "MainCamera", "position": [0, 14, -14], "rotation": [45, 0, 0],
              "components": [
                  {"type": "Camera", "fields": {"orthographicSize": 5.84, "backgroundColor": [0.20, 0.32, 0.30, 1]}},
                  {"type": "PostProcessVolume",
                   "fields": {"vignette": {"intensity": {"overrideState": True, "value": 0.245}}}},
                  {"type": "CameraSepia"}, {"type": "CameraVignette"}]}]}]},
        copied(reception, "CameraOverlay"),
        copied(reception, "Controls"),

        # The ground: the meadow, the sandy shore and the shallow water (both the water and the
        # shore count as shore underfoot), the fence round the rest and the boathouse wall.
        box("Floor_Grass_Meadow", [0, -0.1, -1.5], [24, 0.2, 11], MEADOW, layer=6, sorting=-10),
        box("Floor_Shore_Beach", [0, -0.1, 4.75], [24, 0.2, 1.5], SHORE, layer=6, sorting=-10),
        box("Floor_Shore_Water", [0, -0.15, 6.25], [24, 0.2, 1.5], WATER, layer=6, sorting=-10),
        box("Fence_South", [0, 0.25, -7.2], [24.8, 0.5, 0.4], FENCE),
        box("Fence_West", [-12.2, 0.25, 0], [0.4, 0.5, 14.8], FENCE),
        box("Fence_East", [12.2, 0.25, 0], [0.4, 0.5, 14.8], FENCE),
        box("Boathouse", [-9, 1.25, 5.5], [6, 2.5, 3], BOATHOUSE),
        {"name": "LakeEdge", "position": [0, 0.75, 7.2], "components": [
            {"type": "BoxCollider", "fields": {"size": [24.8, 1.5, 0.4]}},
            {"type": "InvisibleWall", "fields": {"boxCollider": "LakeEdge"}}]},
        volume("Water_Shallows", [1.5, 0.75, 6.25], [21, 1.5, 1.5], "OnEnterWater", {"FreddyCanEnter": True}),
        # The first paddle in the shallows makes waves: an achievement, once.
        volume("WetFeetVolume", [1.5, 0.75, 6.25], [21, 1.5, 1.5], "OnEnterTriggerSequence",
               {"TriggerOnce": True, "sequence": "lake_wet_feet", "overridePlay": True}),
        {"name": "lake_wet_feet", "tag": "Trigger", "components": [{"type": "SequenceTrigger", "enabled": False,
                                                                   "fields": {"Commands": ["lake_wet_feet/MakingWaves"]}}],
         "children": [{"name": "MakingWaves", "components": [
             {"type": "PlayCustomCommand", "fields": {"customCommand": "lake_wet_feet/MakingWaves"}},
             {"type": "UnlockAchievementCommand", "fields": {"achievementKey": "Achievement.Water"}}]}]},

        # The props to push and swing.
        loose_prop("velt2_lak_beachBall01", [2, 0.45, -0.5],
                   {"type": "SphereCollider", "fields": {"radius": 0.45}},
                   {"mass": 0.3, "drag": 0.4, "angularDrag": 1.0},
                   [{"type": "PushableBeachBall"}, {"type": "PushableUnit"}],
                   "Props/BeachBall", (0.9, 0.9)),
        loose_prop("LemonadeBottle", [6, 0.36, -3.5],
                   {"type": "CapsuleCollider", "fields": {"radius": 0.15, "height": 0.7}},
                   {"mass": 0.2, "drag": 0.6, "angularDrag": 1.0},
                   [{"type": "PushableUnit", "fields": {"isBottle": True}}],
                   "Props/Bottle", (0.4, 1.0), rotation=(0, 0, 0)),
        picture("SwingFrame", [-4.5, 0, 1.2], "Props/SwingFrame", (2.6, 3.1)),
        {"name": "Swing", "layer": PROPS_LAYER, "position": [-4.5, 0.55, 0.9], "components": [
            {"type": "BoxCollider", "fields": {"size": [1.1, 0.15, 0.55]}},
            {"type": "Rigidbody", "fields": {"mass": 0.6, "drag": 0.3, "angularDrag": 0.3}},
            {"type": "HingeJoint", "fields": {"anchor": [0, 2.0, 0], "axis": [1, 0, 0]}},
            {"type": "SwingableUnit", "fields": swing_sound}],
         "children": [picture("Picture", [0, -0.1, 0], "Props/Swing", (1.2, 2.2), rotation=[0, 0, 0])]},

        # The litter bin by the swing, which topples when walked into and spills its paper ball.
        {"name": "LitterBin", "position": [-2.2, 0.5, -1.2], "components": [
            {"type": "BoxCollider", "fields": {"size": [0.7, 1.0, 0.7]}},
            {"type": "ScriptedPushUnit", "fields": {
                "endPosition": [-1.7, 0.35, -1.2], "endRotation": [0, 0, -80],
                "rigidbodiesOnComplete": ["PaperBall"], "outsideBin": False}}],
         "children": [picture("Picture", [0, -0.5, 0], "Props/Bin", (0.8, 1.0))]},
        volume("LitterBinVolume", [-2.9, 0.75, -1.2], [0.6, 1.5, 1.0], "OnEnterPushable",
               {"TriggerOnce": True, "pushableUnit": "LitterBin"}),
        loose_prop("PaperBall", [-2.2, 0.3, -1.2],
                   {"type": "SphereCollider", "fields": {"radius": 0.18}},
                   {"mass": 0.05, "drag": 0.8, "angularDrag": 1.0, "isKinematic": True},
                   [{"type": "PushableUnit"}], "Props/PaperBall", (0.36, 0.36)),

        # The goal posts: the ball rolled between them wins an achievement.
        picture("GoalPosts", [9.5, 0, -0.1], "Props/GoalPosts", (2.6, 1.4)),
        {"name": "Goal", "position": [9.5, 0.75, -0.5], "components": [
            {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [1.0, 1.5, 2.2]}},
            {"type": "OnEnterBeachBallAchievement"}]},

        # The tall grass, the daisies, the sandcastle and the reeds.
        tall_grass(1, [-7.5, 0.75, -4.0]),
        tall_grass(2, [-6.4, 0.75, -4.6]),
        tall_grass(3, [-5.3, 0.75, -4.0]),
        tall_grass(4, [-6.9, 0.75, -5.6]),
        tall_grass(5, [-5.8, 0.75, -3.2]),
        volume("Daisies", [-2.5, 0.75, 1.8], [1.4, 1.5, 0.9], "OnEnterSmallFlowers", {},
               [picture("Flowers", [0, -0.75, 0], "Props/Flowers", (1.4, 0.8))]),
        volume("Sandcastle", [4.5, 0.75, 4.7], [1.2, 1.5, 1.0], "OnEnterSandcastle",
               {"TriggerOnce": True, "sandcastle": "Sandcastle/Castle", "broken": "Sandcastle/Broken"},
               [picture("Castle", [0, -0.75, 0], "Props/Sandcastle", (1.2, 1.0)),
                picture("Broken", [0, -0.75, 0], "Props/SandcastleBroken", (1.2, 1.0), active=False)]),
        reed(1, [0.5, 0, 5.6]), reed(2, [1.3, 0, 5.9]), reed(3, [2.4, 0, 5.5]),
        reed(4, [7.0, 0, 5.8]), reed(5, [7.8, 0, 5.5]), reed(6, [8.9, 0, 5.9]),

        copied(reception, "Detective", {"position": [-9, 0.5, 2.6]}),
        copied(reception, "MouseFollower"),
        copied(reception, "velt2_NPC_Croc_Follower", {"position": [-7.8, 0.5, 2.0]}),
        {"name": "PathGrid", "components": [{"type": "NavGrid", "fields": {
            "center": [0, 0, 0], "width": 52, "depth": 32, "nodeSize": 0.5, "clearance": 0.35, "maxClimb": 0.3,
            "obstacleMask": OBSTACLES}}]},
        {"name": "Doors", "components": [{"type": "DoorService", "fields": {"Positions": [
            {"TeleportName": "Lake_FromReception", "Position": [-9, 0.5, 2.6], "FollowerPosition": [-7.8, 0.5, 2.0]}]}}]},
        lake_door(reception),
    ]


with open("content/scenes/Reception.json") as source:
    reception = json.load(source)
add_reception_door(reception)
with open("content/scenes/Reception.json", "w") as out:
    json.dump(reception, out, indent=2)
    out.write("\n")
with open("content/scenes/Lake.json", "w") as out:
    json.dump({"objects": lake_objects(reception) + act2_objects(reception)}, out, indent=1)
    out.write("\n")
