#!/usr/bin/env bash
# Runs the scene generators that share scenes, in the one order that gives the committed files:
# the services scene's writers first (each rewrites its own part of Scene_Services2.json), then
# the patches of the Reception and the areas that copy from it. Run from anywhere after changing
# a generator or merging work on shared scenes; `git status` shows what changed.
set -euo pipefail
cd "$(dirname "$0")/../.."
for generator in interrogation casebook_screens journal achievements_screen hint_book tutorials menu_links \
                 lake gate tent_services journal_act4 reception_story reception_act4; do
    python3 "tools/scenes/$generator.py"
done
