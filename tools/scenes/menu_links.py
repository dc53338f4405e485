#!/usr/bin/env python3
"""Adds the main menu's community link button to content/scenes/MainMenu.json: an object named
"DiscordLinkButton" in the menu's bottom corner with the link button behaviour. The button hides
itself when the menu starts and carries no address, so it opens nothing.

Run from the repository root: python3 tools/scenes/menu_links.py
Running it again replaces what it wrote before.
"""
import json
import os

SCENE = os.path.join("content", "scenes", "MainMenu.json")
CANVAS = "MainMenuCanvas"
CORNER = "BottomStuff"
NAME = "DiscordLinkButton"


def link_button(at):
    here = at + "/" + NAME
    return {"name": NAME, "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                                             "anchoredPosition": [-860, -470], "sizeDelta": [100, 100]}},
        {"type": "Image", "fields": {"sprite": "UI/link_chat"}},
        {"type": "MenuLinkButton", "fields": {"image": here, "link": ""}},
    ]}


def main():
    with open(SCENE, encoding="utf-8") as f:
        scene = json.load(f)
    canvas = next(o for o in scene["objects"] if o["name"] == CANVAS)
    corner = next(c for c in canvas["children"] if c["name"] == CORNER)
    corner["children"] = [c for c in corner.get("children", []) if c["name"] != NAME]
    corner["children"].append(link_button(CANVAS + "/" + CORNER))
    with open(SCENE, "w", encoding="utf-8") as f:
        f.write(json.dumps(scene, indent=1, ensure_ascii=False))


if __name__ == "__main__":
    main()
