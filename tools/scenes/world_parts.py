"""Pieces the area generators share: solid boxes, copies of the Reception's objects under new
names, and the wheels and star burst of a combination lock's panel."""
import json

from casebook_screens import image, localised, node, rect, text


def box(name, position, size, color, layer=0, sorting=0):
    return {"name": name, "layer": layer, "position": position, "components": [
        {"type": "BoxCollider", "fields": {"size": size}},
        {"type": "ShapeRenderer", "fields": {"shape": "Box", "size": size, "color": color, "sortingOrder": sorting}}]}


def renamed(value, old, new):
    if isinstance(value, str):
        return value.replace(old, new)
    if isinstance(value, list):
        return [renamed(v, old, new) for v in value]
    if isinstance(value, dict):
        return {k: renamed(v, old, new) for k, v in value.items()}
    return value


def reception_objects():
    with open("content/scenes/Reception.json", encoding="utf-8") as f:
        return {o["name"]: o for o in json.load(f)["objects"]}


def lock_wheel(panel, index, x, word_keys):
    """Wheel `index` of the lock panel at `panel`, `x` from its middle, turning through the
    localised `word_keys` and showing the first of them."""
    path = "%s/Wheel%d" % (panel, index)
    return node("Wheel%d" % index, [
        rect((160, 200), (x, -10)), image("UI/Lock/wheel", raycast=True),
        {"type": "PasswordButton", "fields": {
            "image": path, "subMenu": path + "/Nav", "arrows": path + "/Arrows",
            "upArrow": path + "/Arrows/Up", "downArrow": path + "/Arrows/Down", "text": path + "/Label",
            "wordKeys": list(word_keys),
            "strokeImage": path + "/Stroke", "strokeSprite": "UI/Lock/wheel_outline",
            "stripeyStrokeSprite": "UI/Lock/wheel_outline_stripey"}}], [
        node("Stroke", [rect((180, 220)), image("UI/Lock/wheel_outline")], active=False),
        node("Label", [rect((140, 110)), text(96), localised(word_keys[0])]),
        node("Nav", [{"type": "PasswordSubMenu"}]),
        node("Arrows", [rect((160, 200))], [
            node("Up", [rect((90, 64), (0, 140)), image("UI/Lock/arrow_up", raycast=True),
                        {"type": "PasswordArrowButton", "fields": {"image": path + "/Arrows/Up"}}]),
            node("Down", [rect((90, 64), (0, -140)), image("UI/Lock/arrow_down", raycast=True),
                          {"type": "PasswordArrowButton", "fields": {"image": path + "/Arrows/Down"}}])])])


def lock_stars(at):
    burst = node("Stars", [rect((10, 10)), {"type": "InvestigateStarEffect", "fields": {
        "starsParent": at, "starImages": ["%s/S%d" % (at, i) for i in range(6)]}}],
        [node("S%d" % i, [rect((46, 46), position), image("Inspections/star")])
         for i, position in enumerate(((-300, 60), (300, 60), (-300, -60), (300, -60), (0, 150), (0, -150)))])
    burst["scale"] = [0, 0, 0]  # the burst grows from nothing when it plays
    return burst
