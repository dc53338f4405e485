"""The old boat hut and its hut lock, for the Lake (tools/scenes/lake_act2.py places them): the
hut's padlocked door opens the hut lock, a letter lock of three wheels whose answer depends on
the language (the lock knows it); opening it plays "ACT2_lake_hut_opened".

The hut's prompt is taken from the Reception's Mrs Beaver, so it looks and acts the same.
"""
import copy

from casebook_screens import image, localised, node, rect, stretch, text
from world_parts import lock_stars, lock_wheel, renamed

CANVAS = "HutLockCanvas"
LOCK = CANVAS + "/HutLock"
PANEL = LOCK + "/Panel"
HUT = "LakeHut"
# Every language shows the same letters; the word they must spell is the language's own.
WHEELS = (("S", "B", "O", "R"), ("A", "U", "E", "O"), ("E", "N", "T", "R"))
TILT = [45, 0, 0]


def lock_canvas():
    wheels = ["%s/Wheel%d" % (PANEL, i) for i in range(3)]
    panel = node("Panel", [rect((820, 600)), image("UI/Lock/lock_panel")], [
        node("Padlock", [rect((120, 140), (0, 225)), image("UI/Lock/padlock")]),
        *[lock_wheel(PANEL, i, x, ["Lock.Letter." + letter for letter in WHEELS[i]])
          for i, x in enumerate((-220, 0, 220))],
        node("Wrong", [rect((600, 60), (0, -340)), {"type": "CanvasGroup", "fields": {"alpha": 0}},
                       text(44, color="#DE4756FF"), localised("Lock.Wrong")]),
        node("Accept", [rect((280, 96), (0, -235)), image("UI/Lock/accept_button", raycast=True),
                        {"type": "BaseButton", "fields": {"image": PANEL + "/Accept"}}], [
            node("Label", [rect((260, 80)), text(44, color="#F6EEDCFF"), localised("Lock.Accept")])]),
        node("Close", [rect((72, 72), (380, 270)), image("Inspections/close_button", raycast=True),
                       {"type": "BaseButton", "fields": {"image": PANEL + "/Close"}}]),
        node("Help", [rect((780, 70), (0, -400)), text(38, auto=(20, 38)), localised("Deduction.MobileWrongHelp")],
             active=False),
        lock_stars(PANEL + "/Stars")])
    lock = node("HutLock", [
        stretch(),
        {"type": "PasswordMenu", "fields": {
            "baseObject": LOCK, "buttons": wheels, "isHutLock": True,
            "correctAfterConvo": "ACT2_lake_hut_opened",
            "closeButton": PANEL + "/Close", "acceptButton": PANEL + "/Accept",
            "wrongMessageCanvasGroup": PANEL + "/Wrong", "starEffect": PANEL + "/Stars",
            "lockImage": PANEL + "/Padlock", "tick": "Inspections/icon_tick", "wrongLabelText": PANEL + "/Help"}}],
        [node("Backdrop", [stretch(), image("UI/Lock/backdrop", color="#1F1A17B0", raycast=True)]), panel],
        active=False)
    return node(CANVAS, [{"type": "Canvas", "fields": {"sortingOrder": 50}}], [lock])


def hut(reception):
    beaver = reception["NPC_BeaverMom"]
    interact = next(c for c in beaver["children"] if c["name"] == "Interact")
    prompt = renamed(copy.deepcopy(interact["children"][0]), "NPC_BeaverMom/Interact", HUT)
    for dot in prompt["children"]:
        for component in dot["components"]:
            component.get("fields", {}).pop("npc", None)  # the hut is no character to walk up to
    fields = renamed(copy.deepcopy(next(c for c in interact["components"] if c["type"] == "InteractObject")["fields"]),
                     "NPC_BeaverMom/Interact", HUT)
    for talk_only in ("conversationAsset", "dialogueCharacter"):
        fields.pop(talk_only, None)
    fields["specialPasswordMenu"] = LOCK
    return {"name": HUT, "position": [0, 0.5, 3.2], "components": [
        {"type": "SphereCollider", "fields": {"isTrigger": True, "radius": 2.4}},
        {"type": "InteractObject", "fields": fields}], "children": [
        prompt,
        {"name": "Picture", "position": [0, -0.5, 0.6], "rotation": TILT, "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": "UI/Lock/hut", "size": [6.0, 4.5], "pivot": [0.5, 0.0]}}]},
        {"name": "Walls", "position": [0, 0.5, 1.6], "components": [{"type": "BoxCollider", "fields": {"size": [5.6, 2, 1.4]}}]}]}
