#!/usr/bin/env python3
"""Writes the scenes of the end of the case: content/scenes/FinaleStage.json (the arrest finale
on the jetty at night, with the ghost-tour video beside it), EndScreen.json (the three suspect
profiles) and EndCredits.json (the credits that close the game).

FinaleStage plays its "velt2_finale" sequence when it loads, with the accused that the arrest
flags name (set by the accusation in the story). FinaleStageAllAccused is the same stage for
trying the finale: its sequence first accuses all three; the debug boot scene Scene_Boot_Finale
jumps straight to it.
Run from the repository root: python3 tools/scenes/finale.py
"""
import json


def rect(anchor_min, anchor_max, pivot=(0.5, 0.5), position=(0, 0), size=(0, 0)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
                                                "pivot": list(pivot), "anchoredPosition": list(position),
                                                "sizeDelta": list(size)}}


def full():
    return rect((0, 0), (1, 1))


def image(sprite=None, color=None, ray=False):
    fields = {"raycastTarget": ray}
    if sprite:
        fields["sprite"] = sprite
    if color:
        fields["color"] = color
    return {"type": "Image", "fields": fields}


def sliced(sprite):
    return {"type": "Image", "fields": {"sprite": sprite, "type": "Sliced", "raycastTarget": False}}


def label(key, size, color, font="UI"):
    return [{"type": "RichText", "fields": {"text": key, "font": font, "fontSize": size, "alignment": "Center",
                                            "color": color, "raycastTarget": False}},
            {"type": "LocalizableTMPText", "fields": {"_key": key, "fontType": "UIRegular"}}]


def player(name, clip):
    return {"name": name, "active": False, "components": [{"type": "VideoPlayer", "fields": {"clip": clip}}]}


def stage(accuse_all=False):
    finale = "Finale"
    arrest = {"name": finale, "active": False, "components": [
        {"type": "Canvas", "fields": {"sortingOrder": 20}},
        {"type": "ArrestVideoPlayer", "fields": {
            "policeVideoPlayer": f"{finale}/Police", "manfredVideoPlayer": f"{finale}/Katja",
            "sophieVideoPlayer": f"{finale}/Matilda", "borisVideoPlayer": f"{finale}/Arnaud",
            "duckVideoPlayer": f"{finale}/Duck", "arrestStillShot": f"{finale}/Still",
            "rainImage": f"{finale}/Still/Rain", "videoImage": f"{finale}/Video",
            "manfredSprite": "Finale/ArrestKatja", "sophieSprite": "Finale/ArrestMatilda",
            "borisSprite": "Finale/ArrestArnaud", "manfredSohpieSprite": "Finale/ArrestKatjaMatilda",
            "manfredBorisSprite": "Finale/ArrestKatjaArnaud", "sophieBorisSprite": "Finale/ArrestMatildaArnaud",
            "allSprite": "Finale/ArrestAll"}}],
        "children": [
            {"name": "Black", "components": [full(), image(color=[0, 0, 0, 1])]},
            {"name": "Video", "components": [full(), image()]},
            {"name": "Still", "active": False, "components": [full(), image()],
             "children": [{"name": "Rain", "components": [full(), image("Finale/Rain")]}]},
            player("Police", "ArrestPoliceVideo"), player("Katja", "ArrestKatjaVideo"),
            player("Matilda", "ArrestMatildaVideo"), player("Arnaud", "ArrestArnaudVideo"),
            player("Duck", "ArrestDuckVideo")]}
    ghost = {"name": "GhostTour", "components": [
        {"type": "Canvas", "fields": {"sortingOrder": 20}},
        {"type": "VideoPlay", "fields": {
            "videoPlayer": "GhostTour/Player", "screen": "GhostTour/Screen", "GhostCutscene": True,
            "introVideoSubtitles": [{"Frame": 15, "SubtitleKey": "velt2_GhostTour_sub01"},
                                    {"Frame": 75, "SubtitleKey": "velt2_GhostTour_sub02"}]}}],
        "children": [{"name": "Screen", "active": False, "components": [full(), image()]},
                     player("Player", "GhostTourVideo")]}

    def accuse(name, flag):
        return {"name": name, "components": [{"type": "ChangeBoolCommand",
                                              "fields": {"stateBool": flag, "newValue": True}}]}
    accusations = [accuse("AccuseKatja", "b_velt2_arrest_katja"), accuse("AccuseMatilda", "b_velt2_arrest_matilda"),
                   accuse("AccuseArnaud", "b_velt2_arrest_arnaud")] if accuse_all else []
    sequence = {"name": "velt2_finale", "tag": "Trigger", "components": [
        {"type": "SequenceTrigger", "fields": {
            "EndsOnSequenceFinish": False, "DisableInputOnStart": True,
            "Commands": [f"velt2_finale/{each['name']}" for each in accusations] + ["velt2_finale/PlayFinale"]}},
        {"type": "PlayArrestCommand", "fields": {"videoPlay": finale, "sequenceTrigger": "velt2_finale"}}],
        "children": accusations + [{"name": "PlayFinale", "components": [
            {"type": "PlayCustomCommand", "fields": {"customCommand": "velt2_finale"}}]}]}
    ghost_sequence = {"name": "velt2_ghost_video", "tag": "Trigger", "components": [
        {"type": "SequenceTrigger", "enabled": False, "fields": {
            "EndsOnSequenceFinish": False, "Commands": ["velt2_ghost_video/PlayVideo"]}},
        {"type": "PlayVideoCommand", "fields": {"videoPlay": "GhostTour", "sequenceTrigger": "velt2_ghost_video"}}],
        "children": [{"name": "PlayVideo", "components": [
            {"type": "PlayCustomCommand", "fields": {"customCommand": "velt2_ghost_video"}}]}]}
    return {"objects": [
        {"name": "Room"},
        {"name": "SAVE_POSITION", "position": [0, 0, 1]},
        {"name": "Detective", "tag": "Player", "position": [0, 0, 0],
         "components": [{"type": "InteractionChecker"}, {"type": "PlayerUnit"}, {"type": "AudioListener"}]},
        arrest, ghost, sequence, ghost_sequence]}


def end_screen():
    root = "EndScreenCanvas/EndStats"

    def profile(slot, x, sprite, name_key):
        return {"name": f"{slot}Profile", "components": [
            rect((0.5, 0.5), (0.5, 0.5), position=(x, -60), size=(430, 500)),
            sliced("UI/pause_panel")],
            "children": [
                {"name": "Picture", "components": [rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -34), (360, 203)),
                                                   image(sprite)]},
                {"name": "Name", "components": [rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 130), (380, 70))]
                 + label(name_key, 46, "#3A2E28FF")},
                {"name": "Verdict", "components": [rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 50), (360, 80))]
                 + label("EndStats.Verdict", 28, "#5B4A3FFF")},
                {"name": "Cover", "components": [full(), {"type": "CanvasGroup"}, sliced("UI/pause_panel")],
                 "children": [{"name": "Mark", "components": [rect((0.5, 0.5), (0.5, 0.5), size=(300, 120))]
                               + label("EndStats.Unknown", 120, "#8A7A6EFF")}]}]}
    stats = {"name": "EndStats", "active": True, "components": [
        full(),
        {"type": "EndStatsMenu", "fields": {
            "creditsArea": "EndCredits", "continueButton": f"{root}/Prompt/Continue",
            "manfredText": f"{root}/KatjaProfile/Name", "sophieText": f"{root}/MatildaProfile/Name",
            "borisText": f"{root}/ArnaudProfile/Name",
            "manfredProfile": f"{root}/KatjaProfile", "sophieProfile": f"{root}/MatildaProfile",
            "borisProfile": f"{root}/ArnaudProfile",
            "manfredGroup": f"{root}/KatjaProfile/Cover", "sophieGroup": f"{root}/MatildaProfile/Cover",
            "borisGroup": f"{root}/ArnaudProfile/Cover", "promptGroup": f"{root}/Prompt"}}],
        "children": [
            {"name": "Backdrop", "components": [full(), image("UI/mainmenu_bg")]},
            {"name": "Title", "components": [rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -14), (1200, 100))]
             + label("EndStats.Title", 72, "#FBF4E4FF", font="Title")},
            profile("Katja", -520, "Finale/ArrestKatja", "EndStats.Katja"),
            profile("Matilda", 0, "Finale/ArrestMatilda", "EndStats.Matilda"),
            profile("Arnaud", 520, "Finale/ArrestArnaud", "EndStats.Arnaud"),
            {"name": "Prompt", "components": [rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 40), (600, 110)),
                                              {"type": "CanvasGroup", "fields": {"alpha": 0}}],
             "children": [{"name": "Continue", "components": [
                 full(), image("UI/mainmenu_entry", ray=True), {"type": "BaseButton"}],
                 "children": [{"name": "Label", "components": [full()] + label("EndStats.Continue", 48, "#3A2E28FF")}]}]}]}
    return {"objects": [
        {"name": "Room"},
        {"name": "SAVE_POSITION", "position": [0, 0, 0]},
        {"name": "EndScreenCanvas", "components": [{"type": "Canvas", "fields": {"sortingOrder": 5}}],
         "children": [stats]}]}


def end_credits():
    root = "CreditsCanvas/Credits"
    return {"objects": [
        {"name": "Room"},
        {"name": "SAVE_POSITION", "position": [0, 0, 0]},
        {"name": "CreditsCanvas", "components": [{"type": "Canvas", "fields": {"sortingOrder": 5}}],
         "children": [{"name": "Credits", "components": [
             full(),
             {"type": "CreditsScroll", "fields": {"content": f"{root}/View/Content", "isMainMenu": False,
                                                  "endArea": "MainMenuArea", "scrollRect": f"{root}/View"}}],
             "children": [
                 {"name": "Dim", "components": [full(), image(color="#1F3D45FF")]},
                 {"name": "View", "components": [
                     rect((0.5, 0.5), (0.5, 0.5), size=(1000, 1000)),
                     image(color="#00000000"), {"type": "Mask", "fields": {"showMaskGraphic": False}},
                     {"type": "ScrollRect", "fields": {"content": f"{root}/View/Content", "viewport": f"{root}/View",
                                                       "inertia": False}}],
                  "children": [{"name": "Content", "components": [
                      rect((0, 1), (1, 1), (0.5, 1), size=(0, 3000))],
                      "children": [{"name": "Text", "components": [
                          rect((0.5, 1), (0.5, 1), position=(0, -1500), size=(900, 2900))]
                          + label("Credits.Text", 40, "#FBF4E4FF")}]}]}]}]}]}


def write(name, scene):
    with open(f"content/scenes/{name}.json", "w") as out:
        json.dump(scene, out, indent=2)
        out.write("\n")


write("FinaleStage", stage())
write("FinaleStageAllAccused", stage(accuse_all=True))
write("EndScreen", end_screen())
write("EndCredits", end_credits())
