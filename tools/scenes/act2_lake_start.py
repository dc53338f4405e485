#!/usr/bin/env python3
"""Writes the start of the lake's act-2 segment: the boot scene Scene_Boot_Act2Lake, which boots
into the bare stage Act2LakeStart (content/scenes/Act2LakeStart.json and its area record); the
stage loads the preset save act2Lake (tools/presets/act2Lake.json) as soon as it starts, which
puts the detective at the Lake by the boathouse door, as the Reception's act 2 leaves him.
Run from the repository root: python3 tools/scenes/act2_lake_start.py
"""
import json


def write(path, value):
    with open(path, "w", encoding="utf-8") as out:
        out.write(json.dumps(value, indent=2) + "\n")


def stage():
    return {"objects": [
        {"name": "Room"},
        {"name": "SAVE_POSITION", "position": [0, 0, 0]},
        {"name": "Detective", "tag": "Player", "position": [0, 0, 0],
         "components": [{"type": "InteractionChecker"}, {"type": "PlayerUnit"}, {"type": "AudioListener"}]},
        {"name": "load_act2_lake", "tag": "Trigger", "components": [
            {"type": "SequenceTrigger", "fields": {"DisableInputOnStart": True, "Commands": ["load_act2_lake/Load"]}}],
         "children": [{"name": "Load", "components": [
             {"type": "PlayCustomCommand", "fields": {"customCommand": "load_act2_lake/Load"}},
             {"type": "LoadSaveCommand", "fields": {"saveName": "act2Lake"}}]}]}]}


write("content/scenes/Act2LakeStart.json", stage())
write("content/resources/Areas/Act2LakeStart.json", {"type": "InstanceArea", "fields": {"sceneName": "Act2LakeStart"}})
write("content/scenes/Scene_Boot_Act2Lake.json", {"objects": [
    {"name": "PlatformLoader", "components": [{"type": "PlatformLoader", "fields": {"platforms": ["AndroidPlatform"]}}]},
    {"name": "GameInit", "components": [{"type": "GameInit", "fields": {"areaToLoadTo": "Act2LakeStart"}}]}]})
