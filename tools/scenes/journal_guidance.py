"""The journal's guide for a first-time player: the tap point that walks through the reception
deduction's blanks and then the beaver mother's two name slots on the suspect page, the blockers
behind the word picker (the sheet and the suspect page share it) and the message below the book. Read by
tools/scenes/journal.py, which puts the nodes of page(at) into the journal object at scene path
`at`, under the word picker.
"""
from casebook_screens import ROOT, click_blocker, image, localised, node, rect, stretch, text

FIRST_DEDUCTION = "Velt2_deduction_reception"
SECOND_DEDUCTION = "Velt2_deduction_lantern_jetty"
# The character of the suspect page's first card.
FIRST_SUSPECT = "Velt2_CharBeaverMom"


def page(at):
    overlay = at + "/TapPointOverlay"
    message = overlay + "/Message"
    guide = {"type": "TapPointOverlayBook", "fields": {
        "rectTransform": overlay, "childRectTransform": overlay + "/Marker", "button": overlay + "/Marker",
        "deductionMenu": at + "/Book/DeductionPage/Sheet", "firstDeduction": FIRST_DEDUCTION,
        "suspectNameMenu": at + "/Book/SuspectsPage/Grid", "firstSuspect": FIRST_SUSPECT,
        "secondDeduction": SECOND_DEDUCTION, "tutorialDeductionBlocker": overlay + "/ClickBlocker",
        "tutorialSuspectBlocker": overlay + "/SuspectClickBlocker",
        "wordPopupMenu": at + "/Overlay/Picker", "suspectWordPopupMenu": at + "/Overlay/Picker", "label1": message + "/Text", "canvasGroupMessage": message,
        "textAnimator": message}}
    animator = {"type": "SurmisalNotReadyTutorial", "fields": {
        "messageTransform": message, "messageCanvasGroup": message, "label1": message + "/Text"}}
    return [node("TapPointOverlay", [stretch(), guide], [
        click_blocker(overlay + "/ClickBlocker"),
        dict(click_blocker(overlay + "/SuspectClickBlocker"), name="SuspectClickBlocker"),
        # Low on the left, clear of the suspect page's prompt below the cards.
        node("Message", [rect((640, 96), (60, 100), anchor=(0, 0), pivot=(0, 0)),
                         {"type": "CanvasGroup", "fields": {"alpha": 0}},
                         image("UI/Deduction/wrong_panel", sliced=True), animator], [
            node("Text", [rect((610, 84)), text(34, auto=(20, 34)), localised("Tutorial.Mobile.More")])]),
        node("Marker", [rect((120, 120)), image("UI/Journal/tap_point", raycast=True),
                        {"type": "BaseButton", "fields": {"image": overlay + "/Marker"}}], active=False),
    ])]
