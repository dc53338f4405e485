#pragma once
// SettingsMenuArrowButton: the left or right arrow of a settings row. Its colour blends to the
// selected colour over 0.25 s while the pointer is on it and back when it leaves, on game time:
// in a paused game (the pause menu's settings) the blend stands still. Its scale runs on real
// time (all out-sine): 1.2 in 0.15 s on entering, 1 in 0.11 s on leaving, 0.93 in 0.11 s while
// pressed under the pointer, 1.2 in 0.15 s on release; KeyPressedAnimation bounces it (1.4, 0.93,
// then 1) when a key changes the row. Each new blend or scale stops the running one where it
// stands; a disable finishes both, at the unselected colour and scale 1.
#include <initializer_list>
#include <utility>

#include "engine/core/Color.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/InputSystemPlus/UI/Buttons/BaseButton.h"

namespace game {

class SettingsMenuArrowButton : public BaseButton {
public:
    engine::Color selectedColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color unselectedColor{1.0f, 1.0f, 1.0f, 1.0f};

    static void Describe(engine::Fields<SettingsMenuArrowButton>& f);

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerEntered() override;
    void OnPointerExited() override;
    void Mouse0Up() override;
    void Mouse0Down() override;
    void KeyPressedAnimation();

private:
    void BlendTo(const engine::Color& target);
    /// Replaces the running scale by a sequence of steps of (scale, seconds).
    void ScaleThrough(std::initializer_list<std::pair<float, float>> steps);

    engine::Tween _colorTween;
    engine::Sequence _scaleSequence;
};

}  // namespace game
