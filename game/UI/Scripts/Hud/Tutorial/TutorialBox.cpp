/*
 * Keeps the movement prompts in step with the control scheme: UpdateMovePrompt ignores its
 * argument, asks the shared input service and shows either the keyboard or the gamepad prompt.
 */
#include "game/UI/Scripts/Hud/Tutorial/TutorialBox.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/PlayerInput.h"
#include "engine/ui/CanvasGroup.h"
#include "game/InputSystemPlus/Services/InputService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(TutorialBox)

void TutorialBox::Describe(engine::Fields<TutorialBox>& f) {
    f("canvasGroup", &TutorialBox::canvasGroup);
    f("interactPrompt", &TutorialBox::interactPrompt);
    f("keyboardMovePrompt", &TutorialBox::keyboardMovePrompt);
    f("gamepadMovePrompt", &TutorialBox::gamepadMovePrompt);
}

// Touch players are taught to move by the tap-to-move marker instead.
void TutorialBox::ShowFirstTutorial() { gameObject()->SetActive(false); }

void TutorialBox::UpdateMovePrompt(engine::PlayerInput*) {
    const InputService* input = InputService::Instance.get();
    // Without an input service the scheme counts as keyboard.
    const bool gamepad = input && input->IsGamepad();
    if (keyboardMovePrompt) keyboardMovePrompt->SetActive(!gamepad);
    if (gamepadMovePrompt) gamepadMovePrompt->SetActive(gamepad);
    // The interact prompt is only ever switched on here; going back to the keyboard leaves it as
    // it is.
    if (gamepad && interactPrompt) interactPrompt->SetActive(true);
}

void TutorialBox::OnDisable() { _showSequence.Kill(true); }

}  // namespace game
