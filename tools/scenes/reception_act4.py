#!/usr/bin/env python3
"""Adds act 4 to content/scenes/Reception.json: the reception at night, where the case is closed.

The detective comes back from the VIP tent to the teleport point "Reception_Act4" in the hall.
Everything this script adds is named "Act4_*" (and the conversation triggers "act4_*"); each run
removes those objects first and inserts them again, so it can be re-run after other scripts have
patched the reception.
Run from the repository root: python3 tools/scenes/reception_act4.py
"""
import json

SCENE = "content/scenes/Reception.json"
TELEPORT = {"TeleportName": "Reception_Act4", "Position": [-1, 0.5, -2.5], "FollowerPosition": [0.4, 0.5, -3.1]}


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
    with open(SCENE, "w") as out:
        json.dump(scene, out, indent=2, ensure_ascii=False)
        out.write("\n")


main()
