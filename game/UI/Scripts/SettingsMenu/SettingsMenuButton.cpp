/*
 * Runs two independent tweens, one for the image's colour and one for the rectangle's scale,
 * started by the pointer entering and leaving. Subclasses reach the same scale tween through
 * ScaleTo, so their effects replace the hover scale instead of competing with it.
 */
#include "game/UI/Scripts/SettingsMenu/SettingsMenuButton.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/UiTweens.h"
#include "game/InputSystemPlus/UI/Buttons/ColorBlend.h"
#include "game/Localization/LocalizableTMPText.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(SettingsMenuButton)

void SettingsMenuButton::Describe(engine::Fields<SettingsMenuButton>& f) {
    f.Inherit<BaseButton>();
    f("valueText", &SettingsMenuButton::valueText);
    f("selectedColor", &SettingsMenuButton::selectedColor);
    f("unselectedColor", &SettingsMenuButton::unselectedColor);
}

void SettingsMenuButton::OnEnable() {
    BaseButton::OnEnable();
    if (image) image->setColor(unselectedColor);
}

void SettingsMenuButton::OnDisable() {
    BaseButton::OnDisable();
    // Finishing a tween can land on the selected colour or on 1.05, so the resting values are
    // written after both kills; the other order would let the tweens overwrite them.
    _colorTween.Kill(true);
    _scaleTween.Kill(true);
    if (image) image->setColor(unselectedColor);
    if (engine::RectTransform* rect = GetRectTransform()) rect->setLocalScale(glm::vec3(1.0f));
}

void SettingsMenuButton::OnPointerEntered() {
    BaseButton::OnPointerEntered();
    BlendTo(selectedColor);
    ScaleTo(1.05f, 0.25f, engine::Ease::OutBack);
}

void SettingsMenuButton::OnPointerExited() {
    BaseButton::OnPointerExited();
    BlendTo(unselectedColor);
    ScaleTo(1.0f, 0.11f, engine::Ease::OutSine);
}

void SettingsMenuButton::BlendTo(const engine::Color& target) {
    if (!image) return;
    // Without this, two blends would write the image's colour at the same time.
    _colorTween.Kill();
    _colorTween = BlendColor(*image, target, 0.25f).SetUnscaled();
}

void SettingsMenuButton::ScaleTo(float scale, float duration, engine::Ease ease) {
    engine::RectTransform* rect = GetRectTransform();
    if (!rect) return;
    _scaleTween.Kill();
    _scaleTween = engine::UiTweens::Scale(*rect, scale, duration).SetUnscaled().SetEase(ease, 4.5f);
}

}  // namespace game
