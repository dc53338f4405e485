#!/usr/bin/env python3
"""Adds the VIP tent of act 3 to the services in content/scenes/Scene_Services2.json: its two areas
to the area service's list (so that saves made in them load, and the act-3 load repair finds the
pavilion), and its deductions to the journal's deduction list, right after the act's first one
(where the secret was kept), in the order the tent reveals them. Running it again changes
nothing; run it after journal.py, which writes the deduction list afresh.
Run from the repository root: python3 tools/scenes/tent_services.py
"""
import json

SCENE = "content/scenes/Scene_Services2.json"
FIRST = "Velt2_deduction_secrets_where"
AREAS = ["Velt2_VIP_Interior", "Velt2_Bedroom"]
TENT = ["Velt2_deduction_client", "Velt2_deduction_presents", "Velt2_deduction_dodgy"]


def deduction_lists(node):
    for component in node.get("components", []):
        if component.get("type") == "DeductionListMenu":
            yield component["fields"]["deductions"]
    for child in node.get("children", []):
        yield from deduction_lists(child)


def area_lists(node):
    for component in node.get("components", []):
        if component.get("type") == "InstanceService":
            yield component["fields"]["InstanceAreas"]
    for child in node.get("children", []):
        yield from area_lists(child)


def main():
    with open(SCENE, encoding="utf-8") as f:
        scene = json.load(f)
    for root in scene["objects"]:
        for names in deduction_lists(root):
            names[:] = [n for n in names if n not in TENT]
            at = names.index(FIRST) + 1 if FIRST in names else len(names)
            names[at:at] = TENT
        for areas in area_lists(root):
            areas[:] = [a for a in areas if a not in AREAS] + AREAS
    with open(SCENE, "w", encoding="utf-8") as f:
        f.write(json.dumps(scene, indent=2, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
