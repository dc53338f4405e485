#pragma once
// SettingsMenuButton: the settings-style button. Its image is the coloured background: the
// unselected colour whenever it is enabled, blending over 0.25 s of real time to the selected
// colour while the pointer is on it and back when it leaves; the button grows to 1.05 on entering
// (0.25 s, out-back with overshoot 4.5) and shrinks back to 1 on leaving (0.11 s, out-sine).
// Each new blend or scale stops the running one where it stands; a disable finishes both and
// puts the button back to its unselected colour at scale 1. The rows of the settings screen, the
// confirmation's buttons and the link and rebind buttons are built on it.
#include "engine/core/Color.h"
#include "engine/tween/Tween.h"
#include "game/InputSystemPlus/UI/Buttons/BaseButton.h"

namespace game {

class LocalizableTMPText;

class SettingsMenuButton : public BaseButton {
public:
    LocalizableTMPText* valueText = nullptr;
    engine::Color selectedColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color unselectedColor{1.0f, 1.0f, 1.0f, 1.0f};

    static void Describe(engine::Fields<SettingsMenuButton>& f);

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerEntered() override;
    void OnPointerExited() override;

protected:
    /// Scales the button's rectangle on real time, stopping the running scale where it stands.
    void ScaleTo(float scale, float duration, engine::Ease ease);

    engine::Tween _colorTween;
    engine::Tween _scaleTween;

private:
    void BlendTo(const engine::Color& target);
};

}  // namespace game
