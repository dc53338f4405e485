/*
 * Turns enter, exit, accept and mouse events into a highlight, a label colour blend and a scale
 * animation, and gives derived entries a common press and screen switch. Two tween handles hold
 * the running colour and scale animations, and a new animation kills the old one in its handle, so
 * the latest event decides the look. Each event override calls BaseButton first and then adds its
 * own effect.
 */
#include "game/UI/Scripts/MainMenu/MainMenuButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/Audio/AudioService.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "game/InputSystemPlus/UI/Menus/MenuInput.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(MainMenuButton)

void MainMenuButton::Describe(engine::Fields<MainMenuButton>& f) {
    f.Inherit<BaseButton>();
    f("selectedTextColor", &MainMenuButton::selectedTextColor);
    f("unselectedTextColor", &MainMenuButton::unselectedTextColor);
    f("text", &MainMenuButton::text);
    f("onMainMenu", &MainMenuButton::onMainMenu);
}

void MainMenuButton::OnDisable() {
    BaseButton::OnDisable();
    // Both tweens end before the resting look is written, since one still running could overwrite
    // the colour or scale afterwards.
    _colorTween.Kill(true);
    _scaleTween.Kill(true);
    if (onMainMenu) return;
    SetHighlight(false);
    if (text) text->setColor(unselectedTextColor);
    if (engine::RectTransform* rect = GetRectTransform()) rect->setLocalScale(glm::vec3(1.0f));
}

void MainMenuButton::SetHighlight(bool on) {
    if (image) image->setEnabled(on);
}

void MainMenuButton::BlendTextTo(const engine::Color& target) {
    _colorTween.Kill(true);
    if (!text) return;
    const engine::Color from = text->color();
    engine::RichText* label = text;
    // The lambda copies both colours, so it does not depend on the caller's reference during the
    // 0.25 s. Factor 0.5 gives the midpoint between them.
    _colorTween = engine::Tweens::Value(0.0f, 1.0f, 0.25f, [label, from, target](float factor) {
        label->setColor(engine::Color::Lerp(from, target, std::clamp(factor, 0.0f, 1.0f)));
    });
    _colorTween.SetUnscaled().SetLink(text);
}

void MainMenuButton::ScaleTo(float scale, float duration, engine::Ease ease, float overshoot) {
    // Stops the old animation where it stands: an entry left at 1.03 while growing shrinks from
    // 1.03, without a jump to 1.05.
    _scaleTween.Kill();
    engine::RectTransform* rect = GetRectTransform();
    if (!rect) return;
    _scaleTween = engine::UiTweens::Scale(*rect, scale, duration).SetEase(ease, overshoot).SetUnscaled();
}

void MainMenuButton::OnPointerEntered() {
    BaseButton::OnPointerEntered();
    SetHighlight(true);
    BlendTextTo(selectedTextColor);
    ScaleTo(1.05f, 0.25f, engine::Ease::OutBack, 4.5f);
}

void MainMenuButton::OnPointerExited() {
    BaseButton::OnPointerExited();
    SetHighlight(false);
    BlendTextTo(unselectedTextColor);
    ScaleTo(1.0f, 0.11f, engine::Ease::OutSine, engine::Easing::kDefaultOvershoot);
}

void MainMenuButton::OnButtonPressed() {
    BaseButton::OnButtonPressed();
    AudioService::PlaySound("audio_ui_general_select");
}

void MainMenuButton::OpenScreenInstead(MenuInput* menu, MenuInput* screen, const char* screenName) {
    // Tested before the menu goes off, so a null screen cannot leave the player with neither of
    // them.
    if (!screen) {
        engine::Log::Error(std::string("MainMenuButton: no ") + screenName + " screen is set in the scene; nothing opens");
        return;
    }
    if (menu) menu->TurnOff();
    screen->TurnOn();
}

// Demanded by the mouse handlers on top of _isEntered, so a click does not dip an entry while the
// menus are not mouse-driven.
bool MainMenuButton::IsPointerPressHere() const { return InputService::IsMousingMenus && _isMouseEntered; }

void MainMenuButton::AcceptDown() {
    BaseButton::AcceptDown();
    if (_isEntered) ScaleTo(0.98f, 0.11f, engine::Ease::OutSine, engine::Easing::kDefaultOvershoot);
}

void MainMenuButton::AcceptUp() {
    BaseButton::AcceptUp();
    // Goes back to 1.05 and not 1.0 because the entry is still entered; resting size belongs to
    // OnPointerExited.
    if (_isEntered) ScaleTo(1.05f, 0.15f, engine::Ease::OutSine, engine::Easing::kDefaultOvershoot);
}

void MainMenuButton::Mouse0Down() {
    BaseButton::Mouse0Down();
    if (_isEntered && IsPointerPressHere()) ScaleTo(0.98f, 0.11f, engine::Ease::OutSine, engine::Easing::kDefaultOvershoot);
}

void MainMenuButton::Mouse0Up() {
    BaseButton::Mouse0Up();
    if (_isEntered && IsPointerPressHere()) ScaleTo(1.05f, 0.15f, engine::Ease::OutSine, engine::Easing::kDefaultOvershoot);
}

}  // namespace game
