/*
 * Animates an arrow on two separate channels, colour and scale. Entering and leaving drive both,
 * while a mouse press, a release and KeyPressedAnimation touch only the scale. BlendTo and
 * ScaleThrough each drop what runs on their channel before starting anew, so no two animations
 * write the same value.
 */
#include "game/UI/Scripts/SettingsMenu/SettingsMenuArrowButton.h"

#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "game/InputSystemPlus/UI/Buttons/ColorBlend.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(SettingsMenuArrowButton)

void SettingsMenuArrowButton::Describe(engine::Fields<SettingsMenuArrowButton>& f) {
    f.Inherit<BaseButton>();
    f("selectedColor", &SettingsMenuArrowButton::selectedColor);
    f("unselectedColor", &SettingsMenuArrowButton::unselectedColor);
}

void SettingsMenuArrowButton::OnEnable() {
    BaseButton::OnEnable();
    // Set directly, without a blend, so the arrow starts unselected.
    if (image) image->setColor(unselectedColor);
}

void SettingsMenuArrowButton::OnDisable() {
    BaseButton::OnDisable();
    // Kill(true) finishes the animation, which writes its end value; the resets have to follow it.
    // An arrow hidden under the pointer would otherwise keep selectedColor and scale 1.2.
    _colorTween.Kill(true);
    _scaleSequence.Kill(true);
    if (image) image->setColor(unselectedColor);
    if (engine::RectTransform* rect = GetRectTransform()) rect->setLocalScale(glm::vec3(1.0f));
}

void SettingsMenuArrowButton::OnPointerEntered() {
    BaseButton::OnPointerEntered();
    BlendTo(selectedColor);
    ScaleThrough({{1.2f, 0.15f}});
}

void SettingsMenuArrowButton::OnPointerExited() {
    BaseButton::OnPointerExited();
    BlendTo(unselectedColor);
    ScaleThrough({{1.0f, 0.11f}});
}

void SettingsMenuArrowButton::Mouse0Down() {
    BaseButton::Mouse0Down();
    if (_isMouseEntered && InputService::IsMousingMenus) ScaleThrough({{0.93f, 0.11f}});
}

void SettingsMenuArrowButton::Mouse0Up() {
    BaseButton::Mouse0Up();
    // Skipped when the pointer left during the press, as OnPointerExited is then already taking
    // the scale to 1.
    if (_isMouseEntered && InputService::IsMousingMenus) ScaleThrough({{1.2f, 0.15f}});
}

// The three steps run one after another and take 0.15 + 0.11 + 0.11 = 0.37 s.
void SettingsMenuArrowButton::KeyPressedAnimation() { ScaleThrough({{1.4f, 0.15f}, {0.93f, 0.11f}, {1.0f, 0.11f}}); }

void SettingsMenuArrowButton::BlendTo(const engine::Color& target) {
    if (!image) return;
    // Killed without finishing, so a quick enter and leave turns back from the colour reached,
    // with no jump.
    _colorTween.Kill();
    _colorTween = BlendColor(*image, target, 0.25f);  // on game time: stands still while paused
}

void SettingsMenuArrowButton::ScaleThrough(std::initializer_list<std::pair<float, float>> steps) {
    engine::RectTransform* rect = GetRectTransform();
    if (!rect) return;
    _scaleSequence.Kill();
    _scaleSequence = engine::Tweens::CreateSequence();
    // Real time is set on the whole sequence, and the link ties it to this object's life.
    _scaleSequence.SetUnscaled().SetLink(this);
    for (const auto& [scale, seconds] : steps)
        _scaleSequence.Append(engine::UiTweens::Scale(*rect, scale, seconds).SetEase(engine::Ease::OutSine));
}

}  // namespace game
