#pragma once
// ScrollGridButton: a slot of the scroll grids that grows when hovered (1.085 in 0.25 s),
// shrinks back on leaving (1 in 0.11 s, out-sine), dips while pressed under the pointer (0.93 in
// 0.11 s, out-sine) and springs back on release (1.085 in 0.15 s, out-sine). Scales run on real
// time; a new one stops the running one where it stands. A disable finishes them and sets the
// scale back to 1.
#include "engine/tween/Tween.h"
#include "game/InputSystemPlus/UI/Buttons/BaseButton.h"

namespace game {

class ScrollGridButton : public BaseButton {
public:
    engine::RectTransform* scaleTransform = nullptr;

    static void Describe(engine::Fields<ScrollGridButton>& f) {
        f.Inherit<BaseButton>();
        f("scaleTransform", &ScrollGridButton::scaleTransform);
    }

    void OnDisable() override;
    void OnPointerEntered() override;
    void OnPointerExited() override;
    void Mouse0Down() override;
    void Mouse0Up() override;

private:
    void ScaleTo(float scale, float duration, bool outSine);

    engine::Tween _scaleTween;
    engine::Tween _colorTween;  // only ever finished
};

}  // namespace game
