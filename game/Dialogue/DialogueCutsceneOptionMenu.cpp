/*
 * Wraps the base option list with a slide-in and a staggered fade-out. Input is shut off on enable
 * and handed back by the slide's completion callback, so Setup is what makes the list usable.
 */
#include "game/Dialogue/DialogueCutsceneOptionMenu.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/Dialogue/DialogueOptionButton.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(DialogueCutsceneOptionMenu)

void DialogueCutsceneOptionMenu::Describe(engine::Fields<DialogueCutsceneOptionMenu>& f) {
    f.Inherit<DialogueOptionMenu>();
}

void DialogueCutsceneOptionMenu::OnEnable() {
    DialogueOptionMenu::OnEnable();
    // Comes after the base call so that the list ends up with input off whatever the base does.
    DisableInput();
}

void DialogueCutsceneOptionMenu::Setup(const std::vector<DialogueSectionEndOption>& options,
                                       const DialogueCharacter* character) {
    DialogueOptionMenu::Setup(options, character);
    if (!rectTransform) return;
    rectTransform->setAnchoredPositionY(kStartY);
    _slide.Kill();
    _slide = engine::UiTweens::AnchorPosY(*rectTransform, kShownY, 0.4f).OnComplete([this] { EnableInput(); });
}

engine::Sequence DialogueCutsceneOptionMenu::AnimateChoice(DialogueOptionButton* button) {
    engine::Sequence sequence = DialogueOptionMenu::AnimateChoice(button);
    for (DialogueOptionButton* each : buttonsToSetup) {
        if (!each) continue;
        // Unhooking the handler and blocking the row keep a second press from choosing again
        // during the fade.
        each->OnPressed.Remove(static_cast<DialogueOptionMenu*>(this), &DialogueOptionMenu::OnButtonPressed);
        each->SetInteractable(false);
        if (!each->canvasGroup) continue;
        const bool chosen = each == button;
        // Insert takes a start time within the sequence: the other rows fade from 0 to 0.3 s, the
        // chosen one from 0.2 to 0.6 s.
        sequence.Insert(chosen ? 0.2f : 0.0f, engine::UiTweens::Fade(*each->canvasGroup, 0.0f, chosen ? 0.4f : 0.3f));
    }
    return sequence;
}

}  // namespace game
