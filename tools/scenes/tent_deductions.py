#!/usr/bin/env python3
"""Adds the VIP tent's deductions of act 3 to the journal's deduction list in
content/scenes/Scene_Services2.json, right after the act's first one (where the secret was kept),
in the order the tent reveals them. Running it again changes nothing; run it after journal.py,
which writes the list afresh.
Run from the repository root: python3 tools/scenes/tent_deductions.py
"""
import json

SCENE = "content/scenes/Scene_Services2.json"
FIRST = "Velt2_deduction_secrets_where"
TENT = ["Velt2_deduction_client", "Velt2_deduction_presents", "Velt2_deduction_dodgy"]


def deduction_lists(node):
    for component in node.get("components", []):
        if component.get("type") == "DeductionListMenu":
            yield component["fields"]["deductions"]
    for child in node.get("children", []):
        yield from deduction_lists(child)


def main():
    with open(SCENE, encoding="utf-8") as f:
        scene = json.load(f)
    for root in scene["objects"]:
        for names in deduction_lists(root):
            names[:] = [n for n in names if n not in TENT]
            at = names.index(FIRST) + 1 if FIRST in names else len(names)
            names[at:at] = TENT
    with open(SCENE, "w", encoding="utf-8") as f:
        f.write(json.dumps(scene, indent=2, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
