#!/usr/bin/env python3
"""Draws the suspect page's detailed pictures (content/sprites/Portraits/<Id>Detailed.svg): each
character's portrait drawn large on a file card, in front of a scene of where the detective meets
them, with the things they carry around. The portrait's own shapes are taken from
content/sprites/Portraits/<Id>Portrait.svg, so a redrawn portrait changes its detailed picture
when this is run again.

Run from the repository root: python3 tools/sprites/detailed.py
"""
import os
import re

INK = "#3A2E28"
PORTRAITS = os.path.join("content", "sprites", "Portraits")

# The scene behind each character: (wall colour, floor colour, the scene's shapes, the props).
SCENES = {
    "BeaverMom": ("#A3CDEB", "#C8A27A",
                  # the reception's key board with three keys
                  '<rect x="700" y="120" width="300" height="200" rx="12" fill="#8A5A2B" stroke="#3A2E28" stroke-width="8"/>'
                  + "".join(f'<circle cx="{760 + 90 * i}" cy="170" r="10" fill="#3A2E28"/>'
                            f'<rect x="{748 + 90 * i}" y="180" width="24" height="60" rx="6" fill="#F2C14E" stroke="#3A2E28" stroke-width="5"/>'
                            for i in range(3)),
                  # the guest book open on the desk, and her pen
                  '<rect x="660" y="560" width="360" height="180" rx="10" fill="#F6EEDC" stroke="#3A2E28" stroke-width="8"/>'
                  '<path d="M840 560 L840 740" stroke="#3A2E28" stroke-width="6"/>'
                  '<path d="M690 610 H810 M690 650 H800 M690 690 H790 M870 610 H990 M870 650 H970" stroke="#9C8B70" stroke-width="8" stroke-linecap="round"/>'
                  '<path d="M930 520 L1040 680" stroke="#3FA796" stroke-width="16" stroke-linecap="round"/>'),
    "BeaverSon": ("#F4CB78", "#C8A27A",
                  # a poster of the lake and a pair of headphones on a hook
                  '<rect x="690" y="110" width="320" height="220" rx="10" fill="#8FC3D9" stroke="#3A2E28" stroke-width="8"/>'
                  '<path d="M690 270 Q850 220 1010 270 V330 H690 Z" fill="#3F7FA8"/><circle cx="940" cy="170" r="30" fill="#F6D36B"/>',
                  '<path d="M720 640 Q720 500 830 500 Q940 500 940 640" fill="none" stroke="#3A2E28" stroke-width="18"/>'
                  '<rect x="690" y="610" width="60" height="90" rx="20" fill="#DE4756" stroke="#3A2E28" stroke-width="8"/>'
                  '<rect x="910" y="610" width="60" height="90" rx="20" fill="#DE4756" stroke="#3A2E28" stroke-width="8"/>'),
    "Croc": ("#2B3A55", "#5C7A3A",
             # night sky with stars: he does not like the dark
             "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="#F6EEDC"/>' for x, y in
                     [(720, 120), (820, 200), (950, 110), (1030, 240), (660, 260)]),
             # his torch lighting the way, and a sandwich for later
             '<path d="M760 520 L1060 400 L1060 640 Z" fill="#F6D36B" opacity="0.55"/>'
             '<rect x="660" y="490" width="120" height="60" rx="12" fill="#E07A5F" stroke="#3A2E28" stroke-width="8"/>'
             '<path d="M700 680 L880 680 L790 610 Z" fill="#F2C14E" stroke="#3A2E28" stroke-width="8" stroke-linejoin="round"/>'
             '<path d="M720 672 L860 672" stroke="#4CA35A" stroke-width="10"/>'),
    "Pigeon": ("#3C4A6B", "#7A5A3A",
               # the jetty's posts and the moon over the lake
               '<circle cx="930" cy="170" r="70" fill="#F6EEDC"/>'
               '<rect x="620" y="330" width="464" height="120" fill="#3F7FA8"/>',
               # the ghost-tour flag and the green lamp
               '<path d="M700 740 L700 430" stroke="#3A2E28" stroke-width="12" stroke-linecap="round"/>'
               '<path d="M706 440 L860 480 L706 530 Z" fill="#7CFC9A" stroke="#3A2E28" stroke-width="6" stroke-linejoin="round"/>'
               '<rect x="900" y="560" width="90" height="130" rx="16" fill="#7CFC9A" stroke="#3A2E28" stroke-width="8"/>'
               '<path d="M905 560 Q945 500 985 560" fill="none" stroke="#3A2E28" stroke-width="8"/>'),
    "Cat": ("#CDB0E3", "#A07850",
            # the office window with the camp outside
            '<rect x="700" y="110" width="300" height="220" rx="10" fill="#8FC3D9" stroke="#3A2E28" stroke-width="8"/>'
            '<path d="M850 110 V330 M700 220 H1000" stroke="#3A2E28" stroke-width="8"/>'
            '<path d="M720 330 L790 250 L860 330 Z" fill="#E07A3F"/>',
            # a mug of tea and the stack of papers it sleeps on
            '<rect x="660" y="600" width="260" height="40" fill="#F6EEDC" stroke="#3A2E28" stroke-width="6"/>'
            '<rect x="670" y="560" width="250" height="40" fill="#FBF4E4" stroke="#3A2E28" stroke-width="6"/>'
            '<rect x="960" y="540" width="90" height="110" rx="12" fill="#3FA796" stroke="#3A2E28" stroke-width="8"/>'
            '<path d="M1050 565 Q1090 595 1050 625" fill="none" stroke="#3A2E28" stroke-width="8"/>'
            '<path d="M985 520 Q975 490 995 470 M1020 520 Q1010 490 1030 470" fill="none" stroke="#FBF4E4" stroke-width="6" stroke-linecap="round"/>'),
}


def portrait_body(character):
    with open(os.path.join(PORTRAITS, character + "Portrait.svg"), encoding="utf-8") as f:
        text = f.read()
    body = text[text.index(">", text.index("<svg")) + 1:text.rindex("</svg>")]
    return re.sub(r"<!--.*?-->", "", body, flags=re.S).strip()


def detailed(character):
    wall, floor, scene, props = SCENES[character]
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="1100" height="825" viewBox="0 0 1100 825">
  <!-- {character}'s detailed picture for the suspect page: the portrait on a file card, where they are met, what they carry. -->
  <rect width="1100" height="825" rx="28" fill="{INK}"/>
  <rect x="16" y="16" width="1068" height="793" rx="20" fill="{wall}"/>
  <rect x="16" y="500" width="1068" height="309" fill="{floor}"/>
  {scene}
  <rect x="70" y="70" width="520" height="700" rx="18" fill="#3A2E28" opacity="0.25" transform="translate(10 12)"/>
  <rect x="70" y="70" width="520" height="700" rx="18" fill="#FBF4E4" stroke="{INK}" stroke-width="8"/>
  <rect x="100" y="100" width="460" height="600" fill="#E8DCC4"/>
  <g transform="translate(110 100) scale(1.05 1.07)">{portrait_body(character)}</g>
  <rect x="100" y="100" width="460" height="600" fill="none" stroke="{INK}" stroke-width="6"/>
  <path d="M130 735 H530" stroke="#9C8B70" stroke-width="10" stroke-linecap="round"/>
  <rect x="250" y="50" width="160" height="46" rx="8" fill="#F2C14E" opacity="0.85" transform="rotate(-4 330 73)"/>
  {props}
</svg>
'''


def main():
    for character in SCENES:
        with open(os.path.join(PORTRAITS, character + "Detailed.svg"), "w", encoding="utf-8") as f:
            f.write(detailed(character))


if __name__ == "__main__":
    main()
