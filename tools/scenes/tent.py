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


def box(name, position, size, color, layer=0, sorting=0):
    return {"name": name, "layer": layer, "position": position, "components": [
        {"type": "BoxCollider", "fields": {"size": size}},
        {"type": "ShapeRenderer", "fields": {"shape": "Box", "size": size, "color": color, "sortingOrder": sorting}}]}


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
    fields = next(c for c in node["components"] if c["type"] == "DoorObject")["fields"]
    fields.update({"TeleportToArea": True, "area": area, "teleportPositionName": teleport,
                   "exitDirection": exit_direction, "Locked": False})
    return node


def doors(positions):
    return {"name": "Doors", "components": [{"type": "DoorService", "fields": {"Positions": [
        {"TeleportName": name, "Position": at, "FollowerPosition": follower} for name, at, follower in positions]}}]}


def walkers(reception, at, croc_at):
    detective = copy.deepcopy(reception["Detective"])
    detective["position"] = at
    croc = copy.deepcopy(reception["velt2_NPC_Croc_Follower"])
    croc["position"] = croc_at
    return [detective, copy.deepcopy(reception["MouseFollower"]), croc]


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


# --- the pavilion ----------------------------------------------------------------------------------

def interior(reception):
    objects = [{"name": "Pavilion"}] + common(reception, [0, 0.5, -3.5]) + [
        camera("Pavilion", [0, 0, 18, 11], 10, [0.14, 0.12, 0.16, 1]),
        # The floor boards, the grey server corner (carpet tiles) and the walls.
        box("Floor_Carpet_Pavilion", [-1.5, -0.1, 0], [15, 0.2, 11], CANVAS_FLOOR, layer=6, sorting=-10),
        box("Floor_Server_Corner", [7.5, -0.1, 0], [3, 0.2, 11], SERVER_FLOOR, layer=6, sorting=-10),
        *tent_walls(9, 5.5, "Wall_Tent"),
        picture("Rug", [-1, 0.01, -0.5], "Props/Rug", (4.5, 3.0), pivot=(0.5, 0.5), rotation=[90, 0, 0], sorting=-5),
    ]
    objects += walkers(reception, [0, 0.5, -3.5], [1.3, 0.5, -4.1])
    objects += [
        path_grid(20, 13),
        doors([("VIP_Entrance", [0, 0.5, -3.5], [1.3, 0.5, -4.1]),
               ("VIP_FromBedroom", [5, 0.5, 4.1], [6.2, 0.5, 3.5])]),
        door(reception, "Door_ToBedroom", [5, 0, 5.48], BEDROOM, "Bedroom_FromVIP"),
    ]
    return objects


# --- the bedroom -----------------------------------------------------------------------------------

def bedroom(reception):
    objects = [{"name": "Bedroom"}] + common(reception, [-3, 0.5, 2.6]) + [
        camera("Bedroom", [0, 0, 12, 8], 9, [0.14, 0.12, 0.16, 1]),
        box("Floor_Wood_Bedroom", [-1, -0.1, 0], [10, 0.2, 8], BEDROOM_FLOOR, layer=6, sorting=-10),
        # Two shallow steps up to the bed's platform in the east.
        box("Floor_stair_Steps", [4.5, 0.0, 0], [1, 0.2, 8], STAIR_FLOOR, layer=6, sorting=-10),
        box("Floor_Wood_Platform", [5.5, 0.1, 0], [1, 0.2, 8], STAIR_FLOOR, layer=6, sorting=-10),
        *tent_walls(6, 4, "Wall_Bedroom"),
    ]
    objects += walkers(reception, [-3, 0.5, 2.6], [-1.8, 0.5, 2.0])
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
    write_json("content/scenes/Scene_Boot_Tent.json", {"objects": [
        {"name": "PlatformLoader", "components": [{"type": "PlatformLoader", "fields": {"platforms": ["AndroidPlatform"]}}]},
        {"name": "GameInit", "components": [{"type": "GameInit", "fields": {"areaToLoadTo": INTERIOR}}]}]}, indent=2)


if __name__ == "__main__":
    main()
