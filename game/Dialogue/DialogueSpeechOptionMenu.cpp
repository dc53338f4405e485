/*
 * Slides the option list's backing into place and lets the player choose once it has arrived.
 * OnEnable turns input off, Setup sizes the backing and starts the slide whose completion turns
 * input on, and AnimateChoice sends the backing back up alongside the base animation.
 */
#include "game/Dialogue/DialogueSpeechOptionMenu.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/Dialogue/DialogueOptionButton.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(DialogueSpeechOptionMenu)

void DialogueSpeechOptionMenu::Describe(engine::Fields<DialogueSpeechOptionMenu>& f) {
    f.Inherit<DialogueOptionMenu>();
    f("shadowTop", &DialogueSpeechOptionMenu::shadowTop);
    f("startTop", &DialogueSpeechOptionMenu::startTop);
    f("endTop", &DialogueSpeechOptionMenu::endTop);
}

void DialogueSpeechOptionMenu::OnEnable() {
    DialogueOptionMenu::OnEnable();
    DisableInput();
}

void DialogueSpeechOptionMenu::Setup(const std::vector<DialogueSectionEndOption>& options,
                                     const DialogueCharacter* character) {
    DialogueOptionMenu::Setup(options, character);
    if (!shadowTop) return;
    // The height uses the button count as it stands after the base Setup: 3 buttons give 60 * 3 +
    // 60 = 240 units.
    shadowTop->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, 60.0f * static_cast<float>(buttons.size()) + 60.0f);
    shadowTop->setAnchoredPositionY(startTop);
    _slide.Kill();
    _slide = engine::UiTweens::AnchorPosY(*shadowTop, endTop, 0.4f).OnComplete([this] { EnableInput(); });
}

engine::Sequence DialogueSpeechOptionMenu::AnimateChoice(DialogueOptionButton* button) {
    engine::Sequence sequence = DialogueOptionMenu::AnimateChoice(button);
    // An opening slide still under way would fight the closing one over the same y position.
    _slide.Kill();
    if (shadowTop) sequence.Insert(0.0f, engine::UiTweens::AnchorPosY(*shadowTop, startTop, 0.3f));
    for (DialogueOptionButton* each : buttonsToSetup) {
        if (!each) continue;
        // Buttons are cut off before the sequence is returned, so a second press cannot choose
        // again while it plays.
        each->OnPressed.Remove(static_cast<DialogueOptionMenu*>(this), &DialogueOptionMenu::OnButtonPressed);
        each->SetInteractable(false);
    }
    return sequence;
}

}  // namespace game
