#!/usr/bin/env python3
"""Draws the controller glyphs that the key labels show inline (<sprite="Xbox_One\\buttonSouth">):
one flat 64 x 64 SVG per control for each pad family and for keyboard and mouse, written to
content/sprites/<family>/<control>.svg. Letters are drawn as strokes, since the picture decoder
draws no text.

Run from the repository root: python3 tools/sprites/glyphs.py
"""
import os

INK = "#3A2E28"
CREAM = "#FBF4E4"
SHADOW = '<circle cx="32" cy="35" r="27" fill="#3A2E28" opacity="0.25"/>'

# Letters on a 10 x 14 grid (y down), drawn as round strokes.
LETTERS = {
    "A": "M0 14 L5 0 L10 14 M2 9 L8 9",
    "B": "M1 0 L1 14 L6 14 Q10 14 10 10.5 Q10 7 6 7 L1 7 M1 0 L5 0 Q9 0 9 3.5 Q9 7 5 7",
    "X": "M0 0 L10 14 M10 0 L0 14",
    "Y": "M0 0 L5 7 L10 0 M5 7 L5 14",
    "L": "M1 0 L1 14 L9 14",
    "R": "M1 14 L1 0 L6 0 Q10 0 10 3.5 Q10 7 6 7 L1 7 M5 7 L10 14",
    "Z": "M0 0 L10 0 L0 14 L10 14",
    "T": "M0 0 L10 0 M5 0 L5 14",
    "1": "M2 3 L6 0 L6 14",
    "2": "M0 3 Q1 0 5 0 Q10 0 10 4 Q10 7 0 14 L10 14",
}


def word(text, cx, cy, height, color=CREAM, width=4.0):
    """`text` centred at (cx, cy), `height` pixels tall."""
    scale = height / 14.0
    advance = 14.0 * scale
    x0 = cx - (advance * len(text) - 4.0 * scale) / 2.0
    parts = []
    for i, letter in enumerate(text):
        tx = x0 + i * advance
        parts.append(f'<path d="{LETTERS[letter]}" transform="translate({tx:.1f} {cy - height / 2:.1f}) scale({scale:.3f})" '
                     f'fill="none" stroke="{color}" stroke-width="{width / scale:.2f}" stroke-linecap="round" '
                     f'stroke-linejoin="round"/>')
    return "".join(parts)


def svg(body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">\n  '
            + "\n  ".join(body) + "\n</svg>\n")


def face(fill, mark):
    """A round face button."""
    return svg([SHADOW, f'<circle cx="32" cy="32" r="27" fill="{fill}" stroke="{INK}" stroke-width="4"/>', mark])


def shape(kind, color):
    """The marks of a pad whose face buttons carry shapes."""
    style = f'fill="none" stroke="{color}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"'
    return {
        "cross": f'<path d="M21 21 L43 43 M43 21 L21 43" {style}/>',
        "circle": f'<circle cx="32" cy="32" r="12" {style}/>',
        "square": f'<rect x="21" y="21" width="22" height="22" {style}/>',
        "triangle": f'<path d="M32 19 L45 42 L19 42 Z" {style}/>',
    }[kind]


def bumper(text):
    return svg(['<rect x="4" y="20" width="56" height="30" rx="12" fill="#3A2E28" opacity="0.25"/>',
                f'<rect x="4" y="16" width="56" height="30" rx="12" fill="#5C6B73" stroke="{INK}" stroke-width="4"/>',
                word(text, 32, 31, 14)])


def trigger(text):
    return svg(['<path d="M10 58 L10 24 Q10 6 32 6 Q54 6 54 24 L54 58 Z" fill="#3A2E28" opacity="0.25" transform="translate(0 3)"/>',
                f'<path d="M10 58 L10 24 Q10 6 32 6 Q54 6 54 24 L54 58 Z" fill="#5C6B73" stroke="{INK}" stroke-width="4"/>',
                word(text, 32, 36, 14)])


def stick(text):
    return svg([SHADOW, f'<circle cx="32" cy="32" r="27" fill="#5C6B73" stroke="{INK}" stroke-width="4"/>',
                f'<circle cx="32" cy="32" r="17" fill="#7D8C94" stroke="{INK}" stroke-width="3"/>', word(text, 32, 32, 12)])


def pill(mark):
    return svg(['<rect x="8" y="21" width="48" height="26" rx="13" fill="#3A2E28" opacity="0.25"/>',
                f'<rect x="8" y="18" width="48" height="26" rx="13" fill="#5C6B73" stroke="{INK}" stroke-width="4"/>', mark])


MENU = f'<path d="M22 25 L42 25 M22 31 L42 31 M22 37 L42 37" stroke="{CREAM}" stroke-width="3.5" stroke-linecap="round"/>'
VIEW = (f'<rect x="22" y="24" width="12" height="9" fill="none" stroke="{CREAM}" stroke-width="3"/>'
        f'<rect x="29" y="29" width="12" height="9" fill="{CREAM}"/>')
PLUS = f'<path d="M32 22 L32 40 M23 31 L41 31" stroke="{CREAM}" stroke-width="4" stroke-linecap="round"/>'
MINUS = f'<path d="M23 31 L41 31" stroke="{CREAM}" stroke-width="4" stroke-linecap="round"/>'


def dpad(lit=None):
    arms = {"up": "M24 6 H40 V24 H24 Z", "down": "M24 40 H40 V58 H24 Z", "left": "M6 24 H24 V40 H6 Z",
            "right": "M40 24 H58 V40 H40 Z"}
    body = [f'<path d="M24 6 H40 V24 H58 V40 H40 V58 H24 V40 H6 V24 H24 Z" fill="#5C6B73" stroke="{INK}" stroke-width="4" '
            'stroke-linejoin="round"/>']
    if lit:
        body.append(f'<path d="{arms[lit]}" fill="#F2C14E" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    return svg(body)


def pad(south, east, west, north, shoulders, triggers, start, select):
    glyphs = {
        "buttonSouth": south, "buttonEast": east, "buttonWest": west, "buttonNorth": north,
        "leftShoulder": bumper(shoulders[0]), "rightShoulder": bumper(shoulders[1]),
        "leftTrigger": trigger(triggers[0]), "rightTrigger": trigger(triggers[1]),
        "leftStick": stick("L"), "rightStick": stick("R"), "leftStickPress": stick("L"), "rightStickPress": stick("R"),
        "start": pill(start), "select": pill(select), "dpad": dpad(),
    }
    for direction in ("up", "down", "left", "right"):
        glyphs["dpad_" + direction] = dpad(direction)
    return glyphs


def lettered(fill, letter):
    return face(fill, word(letter, 32, 32, 22, width=5))


def keycap(mark, wide=False):
    x, w = (2, 60) if wide else (8, 48)
    return svg([f'<rect x="{x}" y="14" width="{w}" height="44" rx="9" fill="#3A2E28" opacity="0.25"/>',
                f'<rect x="{x}" y="8" width="{w}" height="44" rx="9" fill="{CREAM}" stroke="{INK}" stroke-width="4"/>', mark])


def mouse(lit):
    halves = {"leftButton": "M14 28 V22 Q14 6 31 6 V28 Z", "rightButton": "M33 28 V6 Q50 6 50 22 V28 Z"}
    body = [f'<path d="M14 22 Q14 6 32 6 Q50 6 50 22 V42 Q50 60 32 60 Q14 60 14 42 Z" fill="{CREAM}" stroke="{INK}" stroke-width="4"/>']
    if lit in halves:
        body.append(f'<path d="{halves[lit]}" fill="#F2C14E" stroke="{INK}" stroke-width="3"/>')
    body.append(f'<path d="M32 6 V28 M14 28 H50" stroke="{INK}" stroke-width="3"/>')
    if lit == "middleButton":
        body.append(f'<rect x="28" y="12" width="8" height="12" rx="4" fill="#F2C14E" stroke="{INK}" stroke-width="3"/>')
    return svg(body)


def keyboard_mouse():
    arrow = f'stroke="{INK}" stroke-width="4" fill="none" stroke-linecap="round" stroke-linejoin="round"'
    return {
        "leftButton": mouse("leftButton"), "rightButton": mouse("rightButton"), "middleButton": mouse("middleButton"),
        "space": keycap(f'<path d="M16 30 V38 H48 V30" {arrow}/>', wide=True),
        "enter": keycap(f'<path d="M42 18 V34 H20 M27 27 L20 34 L27 41" {arrow}/>'),
        "escape": keycap(f'<path d="M22 20 L42 40 M42 20 L22 40" {arrow}/>'),
        "tab": keycap(f'<path d="M16 30 H42 M35 23 L42 30 L35 37 M46 20 V40" {arrow}/>'),
        "upArrow": keycap(f'<path d="M32 42 V18 M23 27 L32 18 L41 27" {arrow}/>'),
        "downArrow": keycap(f'<path d="M32 18 V42 M23 33 L32 42 L41 33" {arrow}/>'),
        "leftArrow": keycap(f'<path d="M44 30 H20 M29 21 L20 30 L29 39" {arrow}/>'),
        "rightArrow": keycap(f'<path d="M20 30 H44 M35 21 L44 30 L35 39" {arrow}/>'),
    }


FAMILIES = {
    "Xbox_One": pad(lettered("#4CA35A", "A"), lettered("#D9534F", "B"), lettered("#3D7DCA", "X"), lettered("#E8B730", "Y"),
                    ("L", "R"), ("LT", "RT"), MENU, VIEW),
    "Switch": pad(lettered("#5C6B73", "B"), lettered("#5C6B73", "A"), lettered("#5C6B73", "Y"), lettered("#5C6B73", "X"),
                  ("L", "R"), ("ZL", "ZR"), PLUS, MINUS),
    "PS4": pad(face("#5C6B73", shape("cross", "#8FB3E8")), face("#5C6B73", shape("circle", "#E88F8F")),
               face("#5C6B73", shape("square", "#E3A6D8")), face("#5C6B73", shape("triangle", "#8FE0C0")),
               ("L1", "R1"), ("L2", "R2"), MENU, VIEW),
    "Keyboard_Mouse": keyboard_mouse(),
}


def main():
    for family, glyphs in FAMILIES.items():
        folder = os.path.join("content", "sprites", family)
        os.makedirs(folder, exist_ok=True)
        for control, picture in glyphs.items():
            with open(os.path.join(folder, control + ".svg"), "w", encoding="utf-8") as f:
                f.write(picture)


if __name__ == "__main__":
    main()
