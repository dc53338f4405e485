/*
 * Adds size changes to BaseButton's pointer hooks: larger while entered, smaller while pressed.
 * All of them go through ScaleTo, which runs on unscaled time and replaces the scale tween before
 * it.
 */
#include "game/InputSystemPlus/UI/Buttons/ScrollGridButton.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/InputSystemPlus/Services/InputService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(ScrollGridButton)

void ScrollGridButton::ScaleTo(float scale, float duration, bool outSine) {
    if (!scaleTransform) return;
    // Stops the old scale where it is; completing it would make the button jump to its end size
    // first.
    _scaleTween.Kill();
    _scaleTween = engine::UiTweens::Scale(*scaleTransform, scale, duration).SetUnscaled();
    if (outSine) _scaleTween.SetEase(engine::Ease::OutSine);
}

void ScrollGridButton::OnPointerEntered() {
    BaseButton::OnPointerEntered();
    ScaleTo(1.085f, 0.25f, false);
}

void ScrollGridButton::OnPointerExited() {
    BaseButton::OnPointerExited();
    ScaleTo(1.0f, 0.11f, true);
}

void ScrollGridButton::Mouse0Down() {
    BaseButton::Mouse0Down();
    // The press shrinks the button only while the pointer is over it and the menus are in pointer
    // mode.
    if (_isMouseEntered && InputService::IsMousingMenus) ScaleTo(0.93f, 0.11f, true);
}

void ScrollGridButton::Mouse0Up() {
    BaseButton::Mouse0Up();
    if (_isMouseEntered && InputService::IsMousingMenus) ScaleTo(1.085f, 0.15f, true);
}

void ScrollGridButton::OnDisable() {
    BaseButton::OnDisable();
    _scaleTween.Complete();
    _colorTween.Complete();
    // Has to follow Complete, which may leave the scale at an end value such as 1.085.
    if (scaleTransform) scaleTransform->setLocalScale(glm::vec3(1.0f));
}

}  // namespace game
