#!/usr/bin/env python3
"""Writes the way into act 4 without playing acts 1-3: content/scenes/Act4StartStage.json, a bare
stage whose sequence loads the preset save "act4Start" (tools/presets/act4Start.json: what the
earlier acts leave, the detective back in the Reception at "Reception_Act4" at night), and the
boot scene content/scenes/Scene_Boot_Act4.json that boots the services into that stage.
Run from the repository root: python3 tools/scenes/act4_start.py
"""
import json


def stage():
    return {"objects": [
        {"name": "Room"},
        {"name": "SAVE_POSITION", "position": [0, 0, 0]},
        {"name": "Detective", "tag": "Player", "position": [0, 0, 0],
         "components": [{"type": "InteractionChecker"}, {"type": "PlayerUnit"}, {"type": "AudioListener"}]},
        {"name": "load_act4_start", "tag": "Trigger", "components": [
            {"type": "SequenceTrigger", "fields": {"DisableInputOnStart": True,
                                                   "Commands": ["load_act4_start/Load"]}}],
         "children": [{"name": "Load", "components": [
             {"type": "PlayCustomCommand", "fields": {"customCommand": "load_act4_start/Load"}},
             {"type": "LoadSaveCommand", "fields": {"saveName": "act4Start"}}]}]}]}


def boot():
    return {"objects": [
        {"name": "PlatformLoader", "components": [{"type": "PlatformLoader", "fields": {"platforms": ["AndroidPlatform"]}}]},
        {"name": "GameInit", "components": [{"type": "GameInit", "fields": {"areaToLoadTo": "Act4StartStage"}}]}]}


def write(name, scene):
    with open(f"content/scenes/{name}.json", "w") as out:
        json.dump(scene, out, indent=2)
        out.write("\n")


write("Act4StartStage", stage())
write("Scene_Boot_Act4", boot())
