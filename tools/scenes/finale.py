#!/usr/bin/env python3
"""Writes the stages of the cutscenes at the end of the case: content/scenes/GhostTourStage.json
(the pigeon's ghost tour on the jetty, talked through in the cutscene box, ending in the ghost
video), FinaleStage.json (the arrest finale), EndScreen.json (the three suspect profiles) and
EndCredits.json (the credits that close the game).

FinaleStage plays its "velt2_finale" sequence when it loads, with the accused that the arrest
flags name (set by the accusation in the story). When the finale is over the game goes on to
FinaleJetty, the jetty at night with the lantern back on its hook, where the detective's closing
monologue plays and leads to the end screen. FinaleStageAllAccused is the same stage for trying
the finale: its sequence first accuses all three; the debug boot scene Scene_Boot_Finale jumps
straight to it.
Run from the repository root: python3 tools/scenes/finale.py
"""
import ast
import json
from pathlib import Path


def reception_parts():
    """The reception's scene parts (boxes, pictures, prompts), without writing its scene."""
    tree = ast.parse(Path(__file__).with_name("reception.py").read_text())
    kept = [node for node in tree.body if isinstance(node, (ast.Import, ast.FunctionDef)) or (
        isinstance(node, ast.Assign) and all(isinstance(t, ast.Name) and t.id.isupper() for t in node.targets))]
    parts = {}
    exec(compile(ast.Module(body=kept, type_ignores=[]), "reception.py", "exec"), parts)
    return parts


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


def finale_player():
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
    return finale, arrest


def ghost_video():
    return {"name": "GhostTour", "components": [
        {"type": "Canvas", "fields": {"sortingOrder": 20}},
        {"type": "VideoPlay", "fields": {
            "videoPlayer": "GhostTour/Player", "screen": "GhostTour/Screen", "GhostCutscene": True,
            "introVideoSubtitles": [{"Frame": 15, "SubtitleKey": "velt2_GhostTour_sub01"},
                                    {"Frame": 75, "SubtitleKey": "velt2_GhostTour_sub02"}]}}],
        "children": [{"name": "Screen", "active": False, "components": [full(), image()]},
                     player("Player", "GhostTourVideo")]}


def stage(accuse_all=False):
    finale, arrest = finale_player()

    def accuse(name, flag):
        return {"name": name, "components": [{"type": "ChangeBoolCommand",
                                              "fields": {"stateBool": flag, "newValue": True}}]}
    accusations = [accuse("AccuseKatja", "b_velt2_arrest_katja"), accuse("AccuseMatilda", "b_velt2_arrest_matilda"),
                   accuse("AccuseArnaud", "b_velt2_arrest_arnaud")] if accuse_all else []
    # The sequence ends with the finale; its end (or a skip) changes to the jetty.
    onward = {"name": "ToJetty", "components": [
        {"type": "PlayCustomCommand", "fields": {"customCommand": "velt2_finale/ToJetty"}},
        {"type": "GoToCreditsOnEndCommand", "fields": {"trigger": "velt2_finale", "creditsArea": "FinaleJetty"}}]}
    sequence = {"name": "velt2_finale", "tag": "Trigger", "components": [
        {"type": "SequenceTrigger", "fields": {
            "EndsOnSequenceFinish": False, "DisableInputOnStart": True,
            "Commands": [f"velt2_finale/{each['name']}" for each in accusations] +
                        ["velt2_finale/ToJetty", "velt2_finale/PlayFinale"]}},
        {"type": "PlayArrestCommand", "fields": {"videoPlay": finale, "sequenceTrigger": "velt2_finale"}}],
        "children": accusations + [onward, {"name": "PlayFinale", "components": [
            {"type": "PlayCustomCommand", "fields": {"customCommand": "velt2_finale"}}]}]}
    return {"objects": [
        {"name": "Room"},
        {"name": "SAVE_POSITION", "position": [0, 0, 1]},
        {"name": "Detective", "tag": "Player", "position": [0, 0, 0],
         "components": [{"type": "InteractionChecker"}, {"type": "PlayerUnit"}, {"type": "AudioListener"}]},
        arrest, sequence]}


def ghost_tour_stage():
    parts = reception_parts()
    box, picture, prompt, interact_fields = parts["box"], parts["picture"], parts["prompt"], parts["interact_fields"]
    tilt = parts["CHARACTER_TILT"]
    # The conversation's commands: the lights dim as the tour begins (a pause), and the tour ends
    # in the ghost video, after which the conversation goes on.
    lights_dim = {"name": "tour_lights_dim", "tag": "Trigger", "components": [
        {"type": "SequenceTrigger", "enabled": False, "fields": {"Commands": []}}]}
    lights_up = {"name": "tour_lights_up", "tag": "Trigger", "components": [
        {"type": "SequenceTrigger", "enabled": False, "fields": {
            "EndsOnSequenceFinish": False, "Commands": ["tour_lights_up/PlayVideo"]}},
        {"type": "PlayVideoCommand", "fields": {"videoPlay": "GhostTour", "sequenceTrigger": "tour_lights_up"}}],
        "children": [{"name": "PlayVideo", "components": [
            {"type": "PlayCustomCommand", "fields": {"customCommand": "tour_lights_up"}}]}]}
    return {"objects": [
        {"name": "Jetty"},
        {"name": "SAVE_POSITION", "position": [0, 0.5, -2]},
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 12, -13], "rotation": [45, 0, 0], "components": [
            {"type": "Camera", "fields": {"orthographicSize": 5.4, "backgroundColor": [0.05, 0.09, 0.17, 1]}},
            {"type": "PostProcessVolume", "fields": {"vignette": {"intensity": {"overrideState": True, "value": 0.3}}}},
            {"type": "CameraSepia"}]},
        {"name": "Controls", "components": [{"type": "SetInputOnStart", "fields": {"dropdown": "Gameplay"}}]},
        box("Floor_Water_Lake", [0, -0.3, 4], [30, 0.2, 16], [0.08, 0.2, 0.33, 1], layer=0, sorting=-20),
        box("Floor_Wood_Jetty", [0, -0.1, 0], [6, 0.2, 12], [0.55, 0.38, 0.22, 1], layer=6, sorting=-10),
        {"name": "NPC_Pigeon", "position": [1.4, 0, 1.5], "components": [
            {"type": "CapsuleCollider", "fields": {"radius": 0.4, "height": 1.4, "center": [0, 0.7, 0]}},
            {"type": "NPCUnit", "fields": {"interact": "NPC_Pigeon/Interact", "dialogueCharacter": "Velt2_CharPigeon",
                                           "PlayerWalkPosition": "NPC_Pigeon/WalkTo", "currentDirection": "Left"}}],
         "children": [
             {"name": "Sprite", "rotation": tilt, "components": [
                 {"type": "SpriteRenderer", "fields": {"sprite": "Pigeon", "size": [1.1, 1.375], "pivot": [0.5, 0.05]}},
                 {"type": "CharacterAnimator"}, {"type": "SpriteAnimator"}]},
             {"name": "DialogueAnchor", "position": [0, 1.6, 0]},
             {"name": "Interact", "position": [0, 0.5, 0], "components": [
                 {"type": "SphereCollider", "fields": {"isTrigger": True, "radius": 2.0}},
                 {"type": "InteractObject", "fields": interact_fields("NPC_Pigeon/Interact", {
                     "conversationAsset": "velt2_ACT1_pigeon_ghostTour", "dialogueCharacter": "Velt2_CharPigeon"})}],
              "children": [prompt("NPC_Pigeon/Interact", 2.2, npc="NPC_Pigeon")]},
             {"name": "WalkTo", "position": [-1.3, 0.5, -0.6]}]},
        {"name": "Detective", "tag": "Player", "position": [-0.5, 0.5, -2.5], "components": [
            {"type": "CharacterController", "fields": {"radius": 0.35, "height": 1.0, "stepOffset": 0.3, "slopeLimit": 45}},
            {"type": "InteractionChecker"},
            {"type": "PlayerUnit", "fields": {"normalSprite": "DetectiveDuck", "idleSprite": "DetectiveDuckIdle",
                                              "quackSprite": "DetectiveDuckQuack"}},
            {"type": "Seeker"}, {"type": "CustomPather"}, {"type": "AudioListener"}],
         "children": [{"name": "Sprite", "position": [0, -0.5, 0], "rotation": tilt, "components": [
             {"type": "SpriteRenderer", "fields": {"sprite": "DetectiveDuck", "size": [1.1, 1.375], "pivot": [0.5, 0.05]}},
             {"type": "CharacterAnimator"}, {"type": "SpriteAnimator"}]}]},
        {"name": "MouseFollower", "components": [{"type": "FollowMousePos", "fields": {"pather": "Detective"}}]},
        {"name": "PathGrid", "components": [{"type": "NavGrid", "fields": {
            "center": [0, 0, 0], "width": 6, "depth": 12, "nodeSize": 0.5, "clearance": 0.35, "maxClimb": 0.3}}]},
        {"name": "SceneCharacters", "components": [{"type": "SceneDialogueCharacters", "fields": {
            "SceneCharacters": [{"character": "Velt2_CharPigeon", "objects": ["NPC_Pigeon/DialogueAnchor"]}]}}]},
        ghost_video(), lights_dim, lights_up]}


def finale_jetty():
    """The jetty at night after the arrest: the detective stands in the volume that starts the
    closing monologue; its first line lights the lantern, its end passes the door to the end
    screen (a door without a picture)."""
    parts = reception_parts()
    box, picture = parts["box"], parts["picture"]
    tilt = parts["CHARACTER_TILT"]

    def trigger(name, step, component):
        return {"name": name, "tag": "Trigger", "components": [
            {"type": "SequenceTrigger", "enabled": False, "fields": {"Commands": [f"{name}/{step}"]}}],
            "children": [{"name": step, "components": [component]}]}
    lantern = {"name": "Lantern", "position": [1.6, 0, 3.5], "children": [
        picture("Post", [0, 0, 0], "Props/Act4/JettyLantern", (1.0, 2.6)),
        {"name": "Glow", "active": False, "children": [
            picture("Picture", [0.26, 1.17, 1.12], "Props/Act4/LanternGlow", (1.6, 1.6), pivot=(0.5, 0.5),
                    sorting=1)]}]}
    return {"objects": [
        {"name": "Jetty"},
        {"name": "SAVE_POSITION", "position": [0, 0.5, 1]},
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 12, -11], "rotation": [45, 0, 0], "components": [
            {"type": "Camera", "fields": {"orthographicSize": 5.4, "backgroundColor": [0.05, 0.09, 0.17, 1]}},
            {"type": "PostProcessVolume", "fields": {"vignette": {"intensity": {"overrideState": True, "value": 0.3}}}}]},
        {"name": "Controls", "components": [{"type": "SetInputOnStart", "fields": {"dropdown": "Gameplay"}}]},
        box("Floor_Water_Lake", [0, -0.3, 4], [30, 0.2, 16], [0.08, 0.2, 0.33, 1], layer=0, sorting=-20),
        box("Floor_Wood_Jetty", [0, -0.1, 0], [6, 0.2, 12], [0.55, 0.38, 0.22, 1], layer=6, sorting=-10),
        lantern,
        {"name": "Detective", "tag": "Player", "position": [0, 0.5, 1], "components": [
            {"type": "CharacterController", "fields": {"radius": 0.35, "height": 1.0, "stepOffset": 0.3, "slopeLimit": 45}},
            {"type": "InteractionChecker"},
            {"type": "PlayerUnit", "fields": {"normalSprite": "DetectiveDuck", "idleSprite": "DetectiveDuckIdle",
                                              "quackSprite": "DetectiveDuckQuack"}},
            {"type": "Seeker"}, {"type": "CustomPather"}, {"type": "AudioListener"}],
         "children": [{"name": "Sprite", "position": [0, -0.5, 0], "rotation": tilt, "components": [
             {"type": "SpriteRenderer", "fields": {"sprite": "DetectiveDuck", "size": [1.1, 1.375], "pivot": [0.5, 0.05]}},
             {"type": "CharacterAnimator"}, {"type": "SpriteAnimator"}]}]},
        {"name": "PathGrid", "components": [{"type": "NavGrid", "fields": {
            "center": [0, 0, 0], "width": 6, "depth": 12, "nodeSize": 0.5, "clearance": 0.35, "maxClimb": 0.3}}]},
        {"name": "MonologueVolume", "position": [0, 0.75, 1], "components": [
            {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [3, 1.5, 3]}},
            {"type": "OnEnterStartConversation", "fields": {
                "On": True, "TriggerOnce": True, "conversation": "velt2_ACT4_after_arrest_monologue"}}]},
        {"name": "ToEndScreen", "components": [{"type": "DoorObject", "fields": {
            "TeleportToArea": True, "area": "EndScreen", "canAutoSave": False, "Locked": False}}]},
        trigger("lantern_lights_up", "Glow", {"type": "SetObjectActiveCommand",
                                              "fields": {"target": "Lantern/Glow", "On": True}}),
        trigger("to_end_screen", "Leave", {"type": "EnterDoorCommand", "fields": {"door": "ToEndScreen"}})]}


# The end screen and the end credits fill the screen: their canvases draw above the HUD's (20),
# so its buttons do not float over them, and below the toasts (60), which still show.
END_CANVAS_ORDER = 25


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
                 + label(f"EndStats.Verdict.{slot}", 26, "#5B4A3FFF")},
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
        {"name": "EndScreenCanvas", "components": [{"type": "Canvas", "fields": {"sortingOrder": END_CANVAS_ORDER}}],
         "children": [stats]}]}


def end_credits():
    root = "CreditsCanvas/Credits"
    return {"objects": [
        {"name": "Room"},
        {"name": "SAVE_POSITION", "position": [0, 0, 0]},
        {"name": "CreditsCanvas", "components": [{"type": "Canvas", "fields": {"sortingOrder": END_CANVAS_ORDER}}],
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


write("GhostTourStage", ghost_tour_stage())
write("FinaleStage", stage())
write("FinaleStageAllAccused", stage(accuse_all=True))
write("FinaleJetty", finale_jetty())
write("EndScreen", end_screen())
write("EndCredits", end_credits())
