/*
 * Puts fades around the turning on and off of a grid menu. Both directions share _turnSequence:
 * each kills what is running, sets _turningOffOrOn and leaves the last steps to FinishTurningOn or
 * FinishTurningOff. A fade cut short by the other direction therefore never reaches its own
 * finish.
 */
#include "game/UI/Scripts/PlayerMenu/FadeMenu.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/Audio/AudioService.h"
#include "game/InputSystemPlus/UI/Buttons/BaseButton.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(FadeMenu)

namespace {
constexpr const char* kNavigateSound = "audio_ui_general_navigate";
}

void FadeMenu::Describe(engine::Fields<FadeMenu>& f) {
    f.Inherit<GridListMenu>();
    f("canvasGroup", &FadeMenu::canvasGroup);
}

bool FadeMenu::EnableInput() {
    if (!GridListMenu::EnableInput()) return false;
    // Set again at each successful enable, so the cursor stops at the edges of the grid.
    _xWrap = _yWrap = false;
    return true;
}

void FadeMenu::UpdatePosition(glm::ivec2 position) {
    BaseButton* selected = nullptr;
    // Two cells can hold the same button; a move between them changes nothing and makes no sound.
    if (GetCurrentButton(selected) && selected && ButtonAt(position) == selected) return;
    if (position == _currentPosition) return;
    GridListMenu::UpdatePosition(position);
    if (!_firstFrame) AudioService::PlaySound(kNavigateSound);
}

void FadeMenu::EnteredButtonFromMouse() {
    GridListMenu::EnteredButtonFromMouse();
    AudioService::PlaySound(kNavigateSound);
}

void FadeMenu::SetButtonsEnabled(bool enabled) {
    ForEachButton([enabled](BaseButton& button, glm::ivec2) { button.setEnabled(enabled); });
}

void FadeMenu::TurnOn() {
    (baseObject ? baseObject : gameObject())->SetActive(true);
    SetButtonsEnabled(false);
    _turnSequence.Kill();
    if (canvasGroup) {
        canvasGroup->setAlpha(0.0f);
        canvasGroup->interactable = false;
    }
    _turningOffOrOn = true;
    _turnSequence = engine::Tweens::CreateSequence();
    // Without a canvasGroup the wait alone remains, and the finish comes at 0.3 s instead of 0.55
    // s.
    _turnSequence.SetUnscaled().SetLink(this).AppendInterval(0.3f);
    if (canvasGroup) _turnSequence.Append(engine::UiTweens::Fade(*canvasGroup, 1.0f, 0.25f).SetEase(engine::Ease::Linear));
    _turnSequence.OnComplete([this] { FinishTurningOn(); });
}

void FadeMenu::FinishTurningOn() {
    _turningOffOrOn = false;
    if (canvasGroup) canvasGroup->interactable = true;
    SetButtonsEnabled(true);
    // With y at -1 the stored position equals no real cell, so the first UpdatePosition, even to
    // {0, 0}, passes the equality test.
    if (_deselectOnDisable) _currentPosition = {0, -1};
    if (!enabled()) {
        setEnabled(true);  // its enable hook takes the focus
        return;
    }
    // Turned on again during its fade-out: it kept the focus, but its input was switched off.
    if (CurrentMenu() == this && !_inputEnabled) EnableInput();
}

void FadeMenu::TurnOff() {
    if (canvasGroup) canvasGroup->interactable = false;
    DisableInput();
    _turnSequence.Kill();
    _turningOffOrOn = true;
    _turnSequence = engine::Tweens::CreateSequence();
    _turnSequence.SetUnscaled().SetLink(this);
    if (canvasGroup) _turnSequence.Append(engine::UiTweens::Fade(*canvasGroup, 0.0f, 0.15f).SetEase(engine::Ease::Linear));
    _turnSequence.OnComplete([this] { FinishTurningOff(); });
}

void FadeMenu::FinishTurningOff() {
    _turningOffOrOn = false;
    // Left until the fade has ended, since switching the root off earlier would cut it short.
    GridListMenu::TurnOff();
}

}  // namespace game
