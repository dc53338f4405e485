"""The Lake's act-2 parts, added to content/scenes/Lake.json by tools/scenes/lake.py.

While the ghost is the talk of the camp (act 2 begun, act 3 not yet) the lake lies at night and
the pigeon waits on the jetty with the ghost tour, which ends in the ghost video and gives the
detective a fright ("Scared"). The jetty's post shows the empty lantern hook with a green thread;
Katja the lifeguard sits by her chair; the old hut east of her opens with the hut lock; the old
sanatorium stands across the water, its window lit late in the story. Solving the lake's four
deductions ends act 2: the flags of act 3 are set and the detective goes on to the VIP tent.
"""
import copy

from lake_hut import hut, lock_canvas
from world_parts import renamed

TILT = [45, 0, 0]
CHARACTER_TILT = [25, 0, 0]
FLAT = [90, 0, 0]
ACT2 = "c_act2_lake_tour"  # act 2 begun, act 3 not yet


def picture(name, position, sprite, size, pivot=(0.5, 0.0), rotation=TILT, sorting=0, active=True):
    node = {"name": name, "position": position, "rotation": rotation, "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": sprite, "size": list(size), "pivot": list(pivot),
                                              "sortingOrder": sorting}}]}
    if not active:
        node["active"] = False
    return node


def interact(reception, path, radius, height, fields):
    """An Interact child like Mrs Beaver's: her prompt and dot fields, renamed to `path`."""
    beaver = reception["NPC_BeaverMom"]
    source = next(c for c in beaver["children"] if c["name"] == "Interact")
    node = renamed(copy.deepcopy(source), "NPC_BeaverMom/Interact", path)
    node["name"] = path.split("/")[-1]
    prompt = node["children"][0]
    prompt["components"][0]["fields"]["anchoredPosition"] = [0, height]
    npc = path.split("/")[0] if "/" in path else None
    for dot in prompt["children"]:
        for component in dot["components"]:
            button = component.get("fields", {})
            if "npc" in button:
                if npc:
                    button["npc"] = npc
                else:
                    button.pop("npc")
    for component in node["components"]:
        if component["type"] == "SphereCollider":
            component["fields"]["radius"] = radius
        if component["type"] == "InteractObject":
            for talk_only in ("conversationAsset", "dialogueCharacter", "interrogationSO"):
                component["fields"].pop(talk_only, None)
            component["fields"].update(fields)
    return node


def npc(reception, name, position, character, sprite, size, conversation, walk_to, extra=None, radius=2.0):
    fields = {"conversationAsset": conversation, "dialogueCharacter": character}
    fields.update(extra or {})
    return {"name": name, "position": position, "components": [
        {"type": "CapsuleCollider", "fields": {"radius": 0.45, "height": 1.5, "center": [0, 0.75, 0]}},
        {"type": "NPCUnit", "fields": {"interact": name + "/Interact", "dialogueCharacter": character,
                                       "PlayerWalkPosition": name + "/WalkTo", "currentDirection": "Left"}}],
        "children": [
            {"name": "Sprite", "rotation": CHARACTER_TILT, "components": [
                {"type": "SpriteRenderer", "fields": {"sprite": sprite, "size": list(size), "pivot": [0.5, 0.05]}},
                {"type": "CharacterAnimator"}, {"type": "SpriteAnimator"}]},
            {"name": "DialogueAnchor", "position": [0, size[1] + 0.2, 0]},
            interact(reception, name + "/Interact", radius, size[1] + 0.45, fields),
            {"name": "WalkTo", "position": walk_to}]}


def look_point(reception, name, position, conversation, height=1.4, radius=1.8):
    """A spot the detective looks at and thinks aloud about (its talk dot plays `conversation`)."""
    node = interact(reception, name, radius, height, {"conversationAsset": conversation})
    node["position"] = position
    return node


def only_in_act2(node):
    node["components"].insert(0, {"type": "SetObjectActiveOnSceneStart",
                                  "fields": {"stateCheck": ACT2, "destroyOnFail": True}})
    return node


def trigger(name, commands, ends_on_finish=True, extra_components=()):
    """A named scene trigger started by a conversation's [name]; each command is a child."""
    fields = {"Commands": [name + "/" + child["name"] for child in commands]}
    if not ends_on_finish:
        fields["EndsOnSequenceFinish"] = False
    return {"name": name, "tag": "Trigger", "components": [
        {"type": "SequenceTrigger", "enabled": False, "fields": fields}] + list(extra_components),
        "children": commands}


def give(name, item, notify=False):
    fields = {"item": item}
    if notify:
        fields["showNotificationNow"] = True
    return {"name": name, "components": [{"type": "AddRemoveItemCommand", "fields": fields}]}


def flag(name, state_bool):
    return {"name": name, "components": [{"type": "ChangeBoolCommand", "fields": {"stateBool": state_bool, "newValue": True}}]}


def custom(name, owner, component):
    return {"name": name, "components": [{"type": "PlayCustomCommand", "fields": {"customCommand": owner + "/" + name}},
                                         component]}


def rect_full():
    return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                                "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}}


def ghost_video():
    return {"name": "GhostTour", "components": [
        {"type": "Canvas", "fields": {"sortingOrder": 20}},
        {"type": "VideoPlay", "fields": {
            "videoPlayer": "GhostTour/Player", "screen": "GhostTour/Screen", "GhostCutscene": True,
            "introVideoSubtitles": [{"Frame": 15, "SubtitleKey": "velt2_GhostTour_sub01"},
                                    {"Frame": 75, "SubtitleKey": "velt2_GhostTour_sub02"}]}}],
        "children": [{"name": "Screen", "active": False, "components": [
            rect_full(), {"type": "Image", "fields": {"raycastTarget": False}}]},
            {"name": "Player", "active": False, "components": [{"type": "VideoPlayer", "fields": {"clip": "GhostTourVideo"}}]}]}


def ghost_tour(reception):
    """The pigeon on the jetty and the tour's commands: the lights dim as it begins, its patter
    hands over the clue words, and it ends in the ghost video with the detective's fright."""
    pigeon = only_in_act2(npc(reception, "NPC_Pigeon", [-3.2, 0, 6.2], "Velt2_CharPigeon", "Pigeon", (1.1, 1.375),
                              "velt2_ACT1_pigeon_ghostTour", [-0.2, 0.5, -1.3]))
    lights_up = trigger("tour_lights_up", [
        custom("Scared", "tour_lights_up", {"type": "UnlockAchievementCommand",
                                            "fields": {"achievementKey": "Achievement.Scared"}}),
        {"name": "PlayVideo", "components": [{"type": "PlayCustomCommand", "fields": {"customCommand": "tour_lights_up"}}]}],
        ends_on_finish=False,
        extra_components=[{"type": "PlayVideoCommand", "fields": {"videoPlay": "GhostTour", "sequenceTrigger": "tour_lights_up"}}])
    return [
        pigeon,
        trigger("tour_lights_dim", []),
        trigger("tour_give_words", [give("Show", "Word_Show"), give("Haunting", "Word_Haunting")]),
        lights_up,
        ghost_video(),
    ]


def katja(reception):
    return [
        picture("LifeguardChair", [8.0, 0, 3.3], "Props/LifeguardChair", (1.2, 2.0)),
        npc(reception, "NPC_Capy", [6.8, 0, 2.6], "Velt2_CharCapy", "Units/Capy", (1.3, 1.73), "ACT2_lake_katja",
            [-1.5, 0.5, -0.7], {"inspectionObject": "InspectionObject_Capy", "inspectStateCheck": "c_always"}),
        trigger("katja_gives_name", [give("FirstName", "Word_FirstName_Capy"),
                                     give("LastName", "Word_LastName_Capy")]),
        trigger("katja_gives_rower", [give("Rower", "Word_Rower")]),
        trigger("katja_gives_hut", [give("Hut", "Word_Hut")]),
    ]


def jetty(reception):
    return [
        picture("Jetty", [-3.5, 0.02, 5.9], "Props/Jetty", (1.6, 3.0), pivot=(0.5, 0.5), rotation=FLAT, sorting=-8),
        {"name": "Floor_Wood_Jetty", "layer": 6, "position": [-3.5, -0.05, 5.9], "components": [
            {"type": "BoxCollider", "fields": {"size": [1.6, 0.2, 3.0]}}]},
        picture("LanternHook", [-1.1, 0, 4.7], "Props/LanternHook", (0.6, 1.35)),
        look_point(reception, "velt2_JettyHook", [-1.1, 0.5, 4.7], "ACT2_lake_jetty_hook", height=1.6, radius=1.2),
        trigger("jetty_gives_cloak", [give("Cloak", "Word_Cloak")]),
    ]


def old_hut(reception):
    node = hut(reception)
    node["position"] = [10.2, 0.5, 4.3]
    for child in node["children"]:
        if child["name"] == "Picture":
            child["position"] = [0, -0.5, 0.5]
            child["components"][0]["fields"]["size"] = [3.6, 2.7]
        if child["name"] == "Walls":
            child["position"] = [0, 0.5, 1.0]
            child["components"][0]["fields"]["size"] = [3.2, 2, 0.8]
    node["components"][0]["fields"]["radius"] = 2.0
    return [
        node,
        picture("RowingBoat", [5.9, -0.05, 6.5], "Props/RowingBoat", (2.2, 0.9)),
        trigger("hut_gives_oars", [give("Oars", "Word_Oars")]),
        lock_canvas(),
    ]


def sanatorium(reception):
    window = "Sanatorium/Window"
    return [
        {"name": "Sanatorium", "position": [2.5, 0, 7.7], "rotation": TILT, "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": "Props/Sanatorium", "size": [4.6, 3.0], "pivot": [0.5, 0.0],
                                                  "sortingOrder": -9}}],
         "children": [
             {"name": "Window", "position": [0.0, 2.15, -0.02], "components": [
                 {"type": "SpriteRenderer", "fields": {"sprite": "Props/SanatoriumWindowDark", "size": [0.45, 0.54],
                                                       "pivot": [0.5, 0.5], "sortingOrder": -8}},
                 {"type": "ChangeSanatoriumWindow", "fields": {
                     "meshRenderer": window, "lightWindowMat": "Props/SanatoriumWindowLit", "rays": window + "/Rays"}}],
              "children": [{"name": "Rays", "active": False, "position": [0, 0, -0.01], "components": [
                  {"type": "SpriteRenderer", "fields": {"sprite": "Props/SanatoriumRays", "size": [1.6, 1.6],
                                                        "pivot": [0.5, 0.5], "sortingOrder": -7}}]}]}]},
        look_point(reception, "SanatoriumView", [3.4, 0.5, 5.0], "sanatorium_rope", height=1.2, radius=1.4),
    ]


def night():
    """Act 2 at the lake is a night: a dark blue veil over the shore."""
    return only_in_act2({"name": "NightVeil", "components": [{"type": "Canvas", "fields": {"sortingOrder": -5}}],
                         "children": [{"name": "Dark", "components": [
                             rect_full(), {"type": "Image", "fields": {"color": "#0A1238", "raycastTarget": False}},
                             {"type": "CanvasGroup", "fields": {"alpha": 0.45, "blocksRaycasts": False,
                                                                "interactable": False}}]}]})


def act_end():
    """After the last of the lake's deductions: act 3 begins and the detective goes to the tent."""
    door = {"name": "Door_ToTent", "position": [0, 0, -6.5], "components": [
        {"type": "DoorObject", "fields": {"TeleportToArea": True, "area": "Velt2_VIP_Interior",
                                          "teleportPositionName": "VIP_Entrance", "exitDirection": "Right",
                                          "Locked": False}}]}
    end = trigger("act2_end", [flag("Act3", "b_velt2_act3"), flag("Act3Start", "b_velt2_act3_start"),
                               flag("InTent", "b_velt2_act3_still_in_tent"),
                               # The door is taken inside this sequence, where no autosave happens:
                               # the act begun is saved here.
                               {"name": "Save", "components": [{"type": "ForceAutoSaveCommand", "fields": {}}]},
                               {"name": "ToTent", "components": [{"type": "EnterDoorCommand", "fields": {"door": "Door_ToTent"}}]}])
    return [door, end]


def scene_characters():
    return {"name": "SceneCharacters", "components": [{"type": "SceneDialogueCharacters", "fields": {
        "SceneCharacters": [{"character": "Velt2_CharPigeon", "objects": ["NPC_Pigeon/DialogueAnchor"]},
                            {"character": "Velt2_CharCapy", "objects": ["NPC_Capy/DialogueAnchor"]}]}}]}


def act2_objects(reception_list):
    reception = {o["name"]: o for o in reception_list["objects"]}
    return (jetty(reception) + ghost_tour(reception) + katja(reception) + old_hut(reception) +
            sanatorium(reception) + [night()] + act_end() + [scene_characters()])
