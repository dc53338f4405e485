#!/usr/bin/env python3
"""Puts the camp cat into content/scenes/Reception.json: curled up in the back office, with the
talk of "ACT2_office_cat" and the questions of "Velt2_Interrogate_Cat"; the end of that talk
opens questioning ("cat_opens_questions"). The cat is made from the
beaver in the same office (collider, unit, prompt and dialogue anchor), so both stand alike.

Run from the repository root: python3 tools/scenes/office_cat.py
Running it again replaces what it wrote before.
"""
import copy
import json

SCENE = "content/scenes/Reception.json"
TEMPLATE = "NPC_BeaverMom"
CAT = "NPC_Cat"
CHARACTER = "Velt2_CharCat"


def renamed(value):
    if isinstance(value, str):
        return value.replace(TEMPLATE, CAT)
    if isinstance(value, list):
        return [renamed(v) for v in value]
    if isinstance(value, dict):
        return {k: renamed(v) for k, v in value.items()}
    return value


def child(obj, name):
    return next(c for c in obj["children"] if c["name"] == name)


def fields(obj, component):
    return next(c for c in obj["components"] if c["type"] == component)["fields"]


def cat_from(beaver):
    cat = renamed(copy.deepcopy(beaver))
    cat["position"] = [-3.5, 0, 14]
    fields(cat, "CapsuleCollider").update({"height": 1.2, "center": [0, 0.6, 0]})
    fields(cat, "NPCUnit")["dialogueCharacter"] = CHARACTER
    fields(child(cat, "Sprite"), "SpriteRenderer").update(
        {"sprite": "Units/Cat/OfficeCat", "size": [1.2, 1.4]})
    fields(child(cat, "Interact"), "InteractObject").update({
        "conversationAsset": "ACT2_office_cat", "dialogueCharacter": CHARACTER,
        "interrogationSO": "Velt2_Interrogate_Cat"})
    # The detective walks up to the cat from its right, clear of the office's west wall.
    child(cat, "WalkTo")["position"] = [1.6, 0.5, -0.8]
    return cat


def opens_questions():
    """The trigger at the end of the cat's talk: the detective has met the cat, and from now on he
    may question the camp's guests."""
    return {"name": "cat_opens_questions", "tag": "Trigger", "components": [
        {"type": "SequenceTrigger", "enabled": False, "fields": {
            "Commands": ["cat_opens_questions/Open", "cat_opens_questions/Met"]}}], "children": [
        {"name": "Open", "components": [
            {"type": "ChangeBoolCommand", "fields": {"stateBool": "b_can_interrogate", "newValue": True}}]},
        {"name": "Met", "components": [
            {"type": "PlayCustomCommand", "fields": {"customCommand": "cat_opens_questions/Met"}},
            {"type": "SetMetCommand", "fields": {"character": CHARACTER}}]}]}


def main():
    with open(SCENE, encoding="utf-8") as f:
        scene = json.load(f)
    objects = [o for o in scene["objects"] if o["name"] not in (CAT, "cat_opens_questions")]
    beaver = next(i for i, o in enumerate(objects) if o["name"] == TEMPLATE)
    objects.insert(beaver + 1, cat_from(objects[beaver]))
    for o in objects:
        if o["name"] == "SceneCharacters":
            entries = fields(o, "SceneDialogueCharacters")["SceneCharacters"]
            entries[:] = [e for e in entries if e["character"] != CHARACTER]
            entries.append({"character": CHARACTER, "objects": [CAT + "/DialogueAnchor"]})
    objects.append(opens_questions())
    scene["objects"] = objects
    with open(SCENE, "w", encoding="utf-8") as f:
        json.dump(scene, f, indent=2, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
