#!/usr/bin/env python3
"""Adds the deductions of act 4 to the journal's deduction list in content/scenes/Scene_Services2.json
(after the lists that journal.py and the acts before write): the culprit, the mother's story and
the lifeguard's night. Each run takes them out and appends them again, so it can run after any
generator that rewrites the journal.
Run from the repository root, after journal.py: python3 tools/scenes/journal_act4.py
"""
import json

SCENE = "content/scenes/Scene_Services2.json"
ACT4_DEDUCTIONS = ["Velt2_deduction_culprit", "Velt2_deduction_parent", "Velt2_deduction_girlfriend"]


def deduction_lists(node):
    for component in node.get("components", []):
        if component["type"] == "DeductionListMenu":
            yield component["fields"]["deductions"]
    for child in node.get("children", []):
        yield from deduction_lists(child)


def main():
    with open(SCENE) as scene_file:
        scene = json.load(scene_file)
    for listed in (found for top in scene["objects"] for found in deduction_lists(top)):
        listed[:] = [d for d in listed if d not in ACT4_DEDUCTIONS] + ACT4_DEDUCTIONS
    with open(SCENE, "w") as out:
        json.dump(scene, out, indent=2, ensure_ascii=False)
        out.write("\n")


main()
