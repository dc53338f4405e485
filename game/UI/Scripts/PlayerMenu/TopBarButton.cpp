/*
 * Animates a tab from two sides: its menu calls Chosen and Unchosen, which set the lasting state,
 * while the pointer handlers change only scale and drawing order on top of it. Scale goes to
 * baseObject, colour to the image, and order is the place among the siblings, where the last is
 * drawn on top.
 */
#include "game/UI/Scripts/PlayerMenu/TopBarButton.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "game/InputSystemPlus/UI/Buttons/ColorBlend.h"
#include "game/Localization/LocalizableTMPText.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(TopBarButton)

void TopBarButton::Describe(engine::Fields<TopBarButton>& f) {
    f.Inherit<BaseButton>();
    f("baseObject", &TopBarButton::baseObject);
    f("selectedColor", &TopBarButton::selectedColor);
    f("unselectedColor", &TopBarButton::unselectedColor);
    f("text", &TopBarButton::text);
    f("selectedTextColor", &TopBarButton::selectedTextColor);
    f("unselectedTextColor", &TopBarButton::unselectedTextColor);
}

void TopBarButton::Chosen() {
    _chosen = true;
    BlendTo(selectedColor);
    ScaleTo(1.15f, 0.25f, engine::Ease::OutBack);
    // Raised a moment later, once the tab that was chosen before has settled under it.
    _raiseCall.Kill();
    // The wait is twice the last frame's length: at 60 frames a second 2 × 0.0167 s, or about
    // 0.033 s. It is linked to this object because the callback uses it.
    _raiseCall = engine::Tweens::DelayedCall(2.0f * engine::Time::unscaledDeltaTime(), [this] { DrawOverNeighbours(); },
                                             engine::TweenTime::Unscaled)
                     .SetLink(this);
    SetTextColor(selectedTextColor);
}

// The drawing order is left alone, since the tab chosen next raises itself over this one.
void TopBarButton::Unchosen() {
    _chosen = false;
    BlendTo(unselectedColor);
    ScaleTo(1.0f, 0.11f, engine::Ease::OutSine);
    SetTextColor(unselectedTextColor);
}

void TopBarButton::OnPointerEntered() {
    BaseButton::OnPointerEntered();
    ScaleTo(1.15f, 0.25f, engine::Ease::OutBack);
    DrawOverNeighbours();
}

void TopBarButton::OnPointerExited() {
    BaseButton::OnPointerExited();
    // The chosen tab rests at 1.15 and stays on top, so leaving it only settles the scale there.
    if (_chosen) {
        ScaleTo(1.15f, 0.11f, engine::Ease::OutSine);
        return;
    }
    ScaleTo(1.0f, 0.11f, engine::Ease::OutSine);
    transform()->SetAsFirstSibling();
}

void TopBarButton::Mouse0Down() {
    BaseButton::Mouse0Down();
    if (_isMouseEntered && InputService::IsMousingMenus) ScaleTo(0.98f, 0.11f, engine::Ease::OutSine);
}

void TopBarButton::Mouse0Up() {
    BaseButton::Mouse0Up();
    // Goes back to the hovered size, not to 1, because the pointer is still on the tab; once it
    // has left, OnPointerExited has already set the scale.
    if (_isMouseEntered && InputService::IsMousingMenus) ScaleTo(1.15f, 0.15f, engine::Ease::OutSine);
}

void TopBarButton::OnDisable() {
    BaseButton::OnDisable();
    // Completing writes the end values of the running tweens, so it must come before the resets
    // below. A blend towards selectedColor would otherwise leave its colour on the disabled tab.
    _scaleTween.Complete();
    _colorTween.Complete();
    if (image) image->setColor(unselectedColor);
    if (engine::RectTransform* rect = GetRectTransform()) rect->setLocalScale(glm::vec3(1.0f));
}

void TopBarButton::ScaleTo(float scale, float duration, engine::Ease ease) {
    if (!baseObject) return;
    _scaleTween.Kill();
    _scaleTween = engine::UiTweens::Scale(*baseObject, scale, duration).SetUnscaled().SetEase(ease, 4.5f);
}

void TopBarButton::BlendTo(const engine::Color& target) {
    if (!image) return;
    // A tab unchosen 0.1 s into its 0.25 s blend jumps to the full selectedColor first and fades
    // back from there.
    _colorTween.Complete();
    _colorTween = BlendColor(*image, target, 0.25f).SetUnscaled();
}

void TopBarButton::SetTextColor(const engine::Color& color) {
    if (text) text->setColor(color);
}

void TopBarButton::DrawOverNeighbours() { transform()->SetAsLastSibling(); }

}  // namespace game
