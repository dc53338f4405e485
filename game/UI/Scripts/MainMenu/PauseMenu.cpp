/*
 * Puts slide and fade animations around the list's plain on and off. TurnOn activates the list
 * before animating it, while TurnOff cuts input at once and calls the base TurnOff when the
 * animation completes. Both use _turnSequence, so reversing midway kills the earlier animation
 * together with its pending completion step.
 */
#include "game/UI/Scripts/MainMenu/PauseMenu.h"

#include <utility>

#include "engine/data/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/Audio/AudioService.h"
#include "game/InputSystemPlus/UI/Buttons/BaseButton.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(PauseMenu)

void PauseMenu::Describe(engine::Fields<PauseMenu>& f) {
    f.Inherit<VerticalListMenu>();
    f("canvasGroup", &PauseMenu::canvasGroup);
    f("rectTransform", &PauseMenu::rectTransform);
    f("SettingsMenu", &PauseMenu::SettingsMenu);
}

bool PauseMenu::EnableInput() {
    if (!VerticalListMenu::EnableInput()) return false;
    // Set after the base call, so nothing done there can turn wrapping back on.
    _yWrap = false;
    return true;
}

void PauseMenu::UpdatePosition(glm::ivec2 position) {
    if (position == _currentPosition) return;
    VerticalListMenu::UpdatePosition(position);
    // A selection made in the menu's first frame stays silent.
    if (!_firstFrame) AudioService::PlaySound("audio_ui_general_navigate");
}

void PauseMenu::EnteredButtonFromMouse() {
    VerticalListMenu::EnteredButtonFromMouse();
    AudioService::PlaySound("audio_ui_general_navigate");
}

void PauseMenu::ForceSettingsMenuButtonActive() {
    BaseButton* button = nullptr;
    if (GetCurrentButton(button) && button) button->OnPointerEntered();
}

void PauseMenu::TurnOn() {
    VerticalListMenu::TurnOn();
    _turningOffOrOn = true;
    _turnSequence.Kill();
    // The hidden pose is set before the sequence starts, or the list would show in place during
    // the 0.3 s wait.
    if (canvasGroup) canvasGroup->setAlpha(0.0f);
    if (rectTransform) rectTransform->setAnchoredPosition({0.0f, kHiddenY});
    engine::Sequence slideIn = engine::Tweens::CreateSequence();
    slideIn.AppendInterval(0.3f);
    if (canvasGroup) slideIn.Append(engine::UiTweens::Fade(*canvasGroup, 1.0f, 0.25f).SetEase(engine::Ease::Linear));
    // Joined to the fade, so both run from 0.3 s to 0.55 s.
    if (rectTransform)
        slideIn.Join(engine::UiTweens::AnchorPosY(*rectTransform, 0.0f, 0.25f).SetEase(engine::Ease::OutBack, 1.0f));
    StartTurn(std::move(slideIn), [this] { _turningOffOrOn = false; });
}

void PauseMenu::TurnOff() {
    // Input goes first, so no entry can be chosen while the list slides away.
    DisableInput();
    _turnSequence.Kill();
    _turningOffOrOn = true;
    engine::Sequence slideOut = engine::Tweens::CreateSequence();
    if (canvasGroup) slideOut.Append(engine::UiTweens::Fade(*canvasGroup, 0.0f, 0.15f).SetEase(engine::Ease::Linear));
    // The fade ends at 0.15 s but the drop sets the length, so the base TurnOff comes at 0.35 s.
    if (rectTransform) slideOut.Join(engine::UiTweens::AnchorPosY(*rectTransform, kHiddenY, 0.35f));
    StartTurn(std::move(slideOut), [this] {
        _turningOffOrOn = false;
        VerticalListMenu::TurnOff();
    });
}

void PauseMenu::StartTurn(engine::Sequence sequence, std::function<void()> whenDone) {
    _turnSequence = std::move(sequence);
    // Linked to this menu because the completion callbacks capture it.
    _turnSequence.SetUnscaled().SetLink(this).OnComplete(std::move(whenDone));
}

}  // namespace game
