#!/usr/bin/env python3
"""Writes the arrival at Reedwater Camp: content/scenes/OpeningScene.json (the camp bus at its stop)
and content/scenes/IntroScene.json (the camp gate), adds the gate door and its arrival point to
content/scenes/Reception.json and lists the gate among the service's areas in
content/scenes/Scene_Services2.json. Every patch removes its own objects first, so running it
again changes nothing.

The bus is drawn opened up from above: the detective rides in the aisle, the driver sits at the
wheel in the east end, and the folding door in the south side opens onto the pavement. The
pavement runs west to the path up to the camp. At the gate the crocodile camper waits, runs to
the detective and appoints himself assistant; a feather lies by the path; the gate door opens
into the Reception.
The detective, the crocodile and the finger marker are the Reception's own, copied from there.
Run from the repository root: python3 tools/scenes/gate.py
"""
import copy
import json

TILT = [45, 0, 0]            # pictures stand square to the camera
CHARACTER_TILT = [25, 0, 0]
FLOORS_LAYER = 6
OBSTACLES = 0xFFFFFFFF & ~((1 << FLOORS_LAYER) | (1 << 8))

GRASS = [0.45, 0.68, 0.36, 1]
ROAD = [0.46, 0.45, 0.47, 1]
PAVEMENT = [0.78, 0.74, 0.66, 1]
PATH = [0.82, 0.70, 0.50, 1]
BUS_FLOOR = [0.36, 0.40, 0.44, 1]
BUS_BODY = [0.18, 0.54, 0.49, 1]
ROAD_LINE = [0.95, 0.90, 0.78, 1]
FENCE = [0.60, 0.43, 0.27, 1]

BUS_TALK = "ACT1_busdriver_arrival"
GATE_TALK = "ACT1_gate_welcome"
GATE_ARRIVAL = [0, 0.5, -6.5]


def box(name, position, size, color, layer=0, sorting=0, solid=True):
    components = [{"type": "ShapeRenderer", "fields": {"shape": "Box", "size": size, "color": color,
                                                       "sortingOrder": sorting}}]
    if solid:
        components.insert(0, {"type": "BoxCollider", "fields": {"size": size}})
    return {"name": name, "layer": layer, "position": position, "components": components}


def floor(name, position, size, color, sorting):
    """A floor the detective walks on; where floors overlap, the highest names the footsteps."""
    return box(name, position, size, color, layer=FLOORS_LAYER, sorting=sorting)


def wall(name, position, size):
    """An edge of the area the detective cannot cross, not drawn."""
    return {"name": name, "position": position, "components": [{"type": "BoxCollider", "fields": {"size": size}}]}


def picture(name, position, sprite, size, pivot=(0.5, 0.0), rotation=TILT, sorting=0):
    return {"name": name, "position": position, "rotation": list(rotation), "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": sprite, "size": list(size), "pivot": list(pivot),
                                              "sortingOrder": sorting}}]}


def solid_picture(name, position, collider, sprite, size, sorting=0):
    """A picture standing on the ground with a collider round its foot."""
    return {"name": name, "position": position, "components": [
        {"type": "BoxCollider", "fields": {"size": collider, "center": [0, collider[1] * 0.5, 0]}}],
        "children": [picture("Picture", [0, 0, 0], sprite, size, sorting=sorting)]}


def volume(name, position, size, component, fields):
    on = {"On": True}
    on.update(fields)
    return {"name": name, "position": position, "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": True, "size": size}},
        {"type": component, "fields": on}]}


def talk_on_arrival(name, position, size, conversation, extra=None):
    """A talk that starts where the detective arrives. Its volume wakes a moment after the area
    is playable: a talk begun during the reveal would keep the controls of the loading screen."""
    fields = {"TriggerOnce": True, "conversation": conversation}
    fields.update(extra or {})
    talk = volume(name, position, size, "OnEnterStartConversation", fields)
    talk["active"] = False
    wake = {"name": name + "_Wake", "tag": "Trigger", "components": [
        {"type": "SequenceTrigger", "fields": {"Commands": [name + "_Wake/Delay", name + "_Wake/Wake"]}}],
        "children": [
            {"name": "Delay", "components": [{"type": "DelayCommand", "fields": {"DelayLength": 1.0}}]},
            {"name": "Wake", "components": [{"type": "SetObjectActiveCommand", "fields": {"target": name, "On": True}}]}]}
    return [talk, wake]


def fixed_camera(background):
    return {"name": "Main Camera", "tag": "MainCamera", "position": [0, 14, -13], "rotation": [48, 0, 0],
            "components": [{"type": "Camera", "fields": {"orthographicSize": 7.2, "backgroundColor": background}}]}


def named(objects, name):
    return next(o for o in objects if o["name"] == name)


def copied(reception, name, moves=None):
    node = copy.deepcopy(named(reception["objects"], name))
    if moves:
        node.update(moves)
    return node


def renamed_door(reception, name, position, fields):
    """The Reception's apartment door with its prompt, renamed and sent elsewhere."""
    text = json.dumps(named(reception["objects"], "Door_ToApartment"))
    door = json.loads(text.replace("Door_ToApartment", name))
    door["position"] = position
    door["components"][2]["fields"].update(fields)
    return door


def path_grid():
    return {"name": "PathGrid", "components": [{"type": "NavGrid", "fields": {
        "center": [0, 0, 0], "width": 56, "depth": 40, "nodeSize": 0.5, "clearance": 0.35, "maxClimb": 0.3,
        "obstacleMask": OBSTACLES}}]}


# --- the bus at its stop ---------------------------------------------------------------------

def bus_driver(reception):
    return {"name": "NPC_Busdriver", "position": [4.3, 0, 3.8], "components": [
        {"type": "CapsuleCollider", "fields": {"radius": 0.45, "height": 1.6, "center": [0, 0.8, 0]}},
        {"type": "NPCUnit", "fields": {"interact": "NPC_Busdriver/Interact", "dialogueCharacter": "Velt2_CharBusdriver",
                                       "PlayerWalkPosition": "NPC_Busdriver/WalkTo", "currentDirection": "Left"}}],
        "children": [
            {"name": "Sprite", "rotation": CHARACTER_TILT, "components": [
                {"type": "SpriteRenderer", "fields": {"sprite": "Busdriver", "size": [1.3, 1.73], "pivot": [0.5, 0.05]}},
                {"type": "CharacterAnimator"}, {"type": "SpriteAnimator"}]},
            {"name": "DialogueAnchor", "position": [0, 1.7, 0]},
            bus_driver_prompt(reception),
            {"name": "WalkTo", "position": [-1.3, 0.5, -0.5]}]}


def bus_driver_prompt(reception):
    """The talk prompt of the driver: the beaver's, copied with its paths renamed."""
    beaver = json.dumps(named(named(reception["objects"], "NPC_BeaverMom")["children"], "Interact"))
    interact = json.loads(beaver.replace("NPC_BeaverMom", "NPC_Busdriver"))
    fields = interact["components"][1]["fields"]
    fields.update({"conversationAsset": BUS_TALK, "dialogueCharacter": "Velt2_CharBusdriver"})
    return interact


def bus():
    """The bus opened up from above: its floor, its low sides, the seats and the driver's end."""
    seats = [solid_picture("Bus_Seat_North_%d" % i, [x, 0, 4.4], [1.2, 0.6, 0.6], "Props/BusSeat", (1.3, 1.2))
             for i, x in enumerate([-5.0, -3.4, -1.8, -0.2, 1.4])]
    seats += [solid_picture("Bus_Seat_South_%d" % i, [x, 0, 2.55], [1.2, 0.6, 0.6], "Props/BusSeat", (1.3, 1.2))
              for i, x in enumerate([-5.0, -3.4, -1.8])]
    return [
        floor("Floor_FloorVan", [0, -0.06, 3.5], [12, 0.12, 3], BUS_FLOOR, -7),
        box("Bus_Side_North", [0, 0.35, 5.0], [12.2, 0.7, 0.2], BUS_BODY),
        box("Bus_Side_West", [-6.0, 0.35, 3.5], [0.2, 0.7, 3.2], BUS_BODY),
        box("Bus_Side_South_Rear", [-1.8, 0.35, 2.0], [8.4, 0.7, 0.2], BUS_BODY),
        box("Bus_Side_South_Front", [4.5, 0.35, 2.0], [1.8, 0.7, 0.2], BUS_BODY),
        {"name": "Bus_Front", "position": [5.6, 0.35, 3.5], "components": [
            {"type": "BoxCollider", "fields": {"size": [0.8, 0.7, 3.2]}}],
         "children": [picture("Picture", [0, 0.36, 0], "Props/BusFront", (1.0, 3.2), pivot=(0.5, 0.5),
                              rotation=[90, 0, 0], sorting=-2)]},
    ] + seats + [
        # The folding door: the door volume lifts it out and up while the detective stands by it.
        {"name": "BusDoorFrame", "position": [3.0, -0.546, 1.016], "children": [
            {"name": "BusDoor", "position": [0, 0.846, 0.984], "components": [
                {"type": "SpriteRenderer", "fields": {"sprite": "Props/BusDoor", "size": [1.2, 0.7],
                                                      "pivot": [0.5, 0.5], "sortingOrder": 1}}]}]},
        volume("OnEnterBusDoor", [3.0, 0.75, 2.2], [1.4, 1.5, 1.4], "OnEnterBusDoor", {"door": "BusDoorFrame/BusDoor"}),
    ]


def opening_objects(reception):
    return [
        fixed_camera([0.14, 0.31, 0.35, 1]),
        copied(reception, "Controls"),
        floor("Floor_Grass", [0, -0.13, -0.4], [28, 0.2, 22], GRASS, -10),
        floor("Floor_Road", [0, -0.08, 3.75], [28, 0.12, 4.5], ROAD, -9),
        box("RoadLine", [0, 0.005, 6.2], [26, 0.02, 0.18], ROAD_LINE, sorting=-8, solid=False),
        floor("Floor_Side", [0, -0.07, 0.25], [28, 0.12, 2.5], PAVEMENT, -8),
        floor("Floor_Side_Path", [-9.5, -0.07, -4.5], [2.4, 0.12, 7.5], PATH, -8),
    ] + bus() + [
        bus_driver(reception),
        solid_picture("BusStopSign", [5.5, 0, 0.6], [0.3, 1.0, 0.3], "Props/BusStopSign", (0.8, 2.0)),
        solid_picture("CampSign", [-11.6, 0, -1.6], [1.6, 1.0, 0.3], "Props/CampSign", (2.0, 2.0)),
        wall("Edge_West", [-12.6, 0.75, 0], [0.4, 1.5, 24]),
        wall("Edge_East", [12.6, 0.75, 0], [0.4, 1.5, 24]),
        wall("Edge_North", [0, 0.75, 6.4], [26, 1.5, 0.4]),
        wall("Edge_South", [0, 0.75, -9.0], [26, 1.5, 0.4]),
        # The ride ends with the driver's talk, started where the detective sits.
        # Once begun (a flag the save keeps) it is not started again.
    ] + talk_on_arrival("BusArrivalTalk", [-1, 0.75, 3.5], [1.2, 1.5, 1.0], BUS_TALK,
                        {"UseCheck": True, "stateCheck": "c_bus_ride_over", "negateCheck": True}) + [
        {"name": "bus_ride_over", "tag": "Trigger", "components": [
            {"type": "SequenceTrigger", "enabled": False, "fields": {"Commands": ["bus_ride_over/Heard"]}}],
         "children": [{"name": "Heard", "components": [
             {"type": "ChangeBoolCommand", "fields": {"stateBool": "b_bus_ride_over", "newValue": True}}]}]},
        # The path down to the camp: walking into it goes on to the gate.
        {"name": "Door_ToGate", "position": [-9.5, 0, -7.6], "components": [
            {"type": "DoorObject", "fields": {"TeleportToArea": True, "area": "IntroScene",
                                              "teleportPositionName": "Intro_FromBus", "exitDirection": "Left",
                                              "Locked": False}}]},
        volume("ToTheGate", [-9.5, 0.75, -7.6], [2.4, 1.5, 1.2], "OnEnterDoor", {"door": "Door_ToGate"}),
        # Where the detective sits, at the height it comes to rest on the bus floor.
        {"name": "SAVE_POSITION", "position": [-1, 0.52, 3.5]},
        copied(reception, "Detective", {"position": [-1, 0.52, 3.5]}),
        copied(reception, "MouseFollower"),
        path_grid(),
        {"name": "SceneCharacters", "components": [{"type": "SceneDialogueCharacters", "fields": {
            "SceneCharacters": [{"character": "Velt2_CharBusdriver", "objects": ["NPC_Busdriver"]}]}}]},
    ]


# --- the camp gate ---------------------------------------------------------------------------

def feather():
    """A feather by the path: walking over it picks it up, once, for an achievement."""
    return [
        {"name": "Feather", "position": [2.6, 0.02, -2.0], "components": [
            {"type": "SetObjectActiveOnSceneStart",
             "fields": {"stateCheck": "c_gate_feather_found", "negate": True, "destroyOnFail": True}}],
         "children": [picture("Picture", [0, 0, 0], "Props/Feather", (1.3, 0.65), pivot=(0.5, 0.5),
                              rotation=[90, 0, 0], sorting=-2)]},
        volume("FeatherVolume", [2.6, 0.75, -2.0], [1.0, 1.5, 0.8], "OnEnterTriggerSequence",
               {"TriggerOnce": True, "sequence": "pick_up_feather", "overridePlay": True}),
        {"name": "pick_up_feather", "tag": "Trigger", "components": [
            {"type": "SequenceTrigger", "enabled": False, "fields": {"Commands": [
                "pick_up_feather/Picked", "pick_up_feather/Remembered", "pick_up_feather/Unlocked"]}}],
         "children": [
             {"name": "Picked", "components": [{"type": "SetObjectActiveCommand",
                                                "fields": {"target": "Feather", "On": False}}]},
             {"name": "Remembered", "components": [{"type": "ChangeBoolCommand",
                                                    "fields": {"stateBool": "b_gate_feather_found", "newValue": True}}]},
             {"name": "Unlocked", "components": [
                 {"type": "PlayCustomCommand", "fields": {"customCommand": "pick_up_feather/Unlocked"}},
                 {"type": "UnlockAchievementCommand", "fields": {"achievementKey": "Achievement.Feather"}}]}]},
    ]


def gate_door(reception):
    door = renamed_door(reception, "Door_ToReception", [0, 0, 4.0], {
        "area": "Reception", "teleportPositionName": "Reception_FromGate", "exitDirection": "Right"})
    door["components"][1]["fields"]["size"] = [3.0, 2.0, 0.2]
    door["components"][1]["fields"]["center"] = [0, 1.0, 0]
    for child in door["children"]:
        if child["name"] == "Door3D":
            child["position"] = [-1.4, 0, 0]
            picture_node = child["children"][0]
            picture_node["position"] = [1.4, 0, 0]
            picture_node["components"][0]["fields"].update({"sprite": "Props/GateDoor", "size": [2.8, 1.7]})
        if child["name"] == "Handle":
            child["position"] = [1.2, 0.9, -0.05]
    return door


def intro_objects(reception):
    croc = copied(reception, "velt2_NPC_Croc_Follower", {"position": [-2.2, 0.5, 2.6]})
    return [
        fixed_camera([0.20, 0.34, 0.30, 1]),
        copied(reception, "Controls"),
        floor("Floor_Grass", [0, -0.1, -0.4], [28, 0.2, 22], GRASS, -10),
        floor("Floor_Side_Path", [0, -0.05, -2.75], [2.6, 0.12, 13.5], PATH, -8),
        box("Fence_West", [-7.6, 0.4, 4.0], [11, 0.8, 0.3], FENCE),
        box("Fence_East", [7.6, 0.4, 4.0], [11, 0.8, 0.3], FENCE),
        picture("CampGate", [0, 0, 4.1], "Props/CampGate", (4.6, 3.3), sorting=1),
        solid_picture("CampSign", [-3.6, 0, 1.4], [1.6, 1.0, 0.3], "Props/CampSign", (2.0, 2.0)),
        wall("Edge_West", [-12.6, 0.75, 0], [0.4, 1.5, 24]),
        wall("Edge_East", [12.6, 0.75, 0], [0.4, 1.5, 24]),
        wall("Edge_South", [0, 0.75, -9.0], [26, 1.5, 0.4]),
        # Behind the fence is the camp: only the gate door leads there.
        wall("Edge_North", [0, 0.75, 8.3], [26, 1.5, 8]),
    ] + feather() + [
        gate_door(reception),
        # The crocodile waits at the gate and runs over when the detective arrives.
    ] + talk_on_arrival("GateWelcomeTalk", [0, 0.75, -6.5], [2.0, 1.5, 2.0], GATE_TALK) + [
        {"name": "SAVE_POSITION", "position": GATE_ARRIVAL},
        copied(reception, "Detective", {"position": GATE_ARRIVAL}),
        copied(reception, "MouseFollower"),
        croc,
        path_grid(),
        {"name": "Doors", "components": [{"type": "DoorService", "fields": {"Positions": [
            {"TeleportName": "Intro_FromBus", "Position": GATE_ARRIVAL, "FollowerPosition": [-2.2, 0.5, 2.6]},
            {"TeleportName": "Intro_FromReception", "Position": [0, 0.5, 2.7], "FollowerPosition": [1.4, 0.5, 2.1]}]}}]},
        {"name": "SceneCharacters", "components": [{"type": "SceneDialogueCharacters", "fields": {
            "SceneCharacters": [{"character": "Velt2_CharCroc", "objects": ["velt2_NPC_Croc_Follower"]}]}}]},
    ]


# --- the Reception's way out and the service's list of areas -----------------------------------

def add_reception_gate_door(reception):
    objects = reception["objects"]
    objects[:] = [o for o in objects if o["name"] != "Door_ToGate"]
    at = next(i for i, o in enumerate(objects) if o["name"] == "Door_ToApartment") + 1
    objects.insert(at, renamed_door(reception, "Door_ToGate", [7, 0, 5.98], {
        "area": "IntroScene", "teleportPositionName": "Intro_FromReception", "exitDirection": "Left"}))
    doors = named(objects, "Doors")["components"][0]["fields"]["Positions"]
    doors[:] = [p for p in doors if p["TeleportName"] != "Reception_FromGate"]
    doors.append({"TeleportName": "Reception_FromGate", "Position": [7, 0.5, 4.6], "FollowerPosition": [5.7, 0.5, 3.9]})


def add_intro_area(services):
    for node in services["objects"]:
        for child in node.get("children", []):
            if child["name"] != "InstanceService":
                continue
            areas = child["components"][0]["fields"]["InstanceAreas"]
            if "IntroScene" not in areas:
                areas.append("IntroScene")


def load(path):
    with open(path) as source:
        return json.load(source)


def save(path, data, indent):
    with open(path, "w") as out:
        json.dump(data, out, indent=indent, ensure_ascii=False)
        out.write("\n")


reception = load("content/scenes/Reception.json")
save("content/scenes/OpeningScene.json", {"objects": opening_objects(reception)}, 1)
save("content/scenes/IntroScene.json", {"objects": intro_objects(reception)}, 1)
add_reception_gate_door(reception)
save("content/scenes/Reception.json", reception, 2)
services = load("content/scenes/Scene_Services2.json")
add_intro_area(services)
save("content/scenes/Scene_Services2.json", services, 2)
