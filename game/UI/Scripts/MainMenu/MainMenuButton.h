#pragma once
// MainMenuButton: an entry of the main menu or the pause menu. Entering lights its highlight (the
// button's image), blends its label to the selected colour over 0.25 s from the colour it shows
// then, and grows it to 1.05 (out-back); leaving does the reverse and shrinks it back in 0.11 s.
// Pressed while entered it dips to 0.98, released it springs back to 1.05. Every animation runs
// on real time. A completed press plays the select sound; each entry kind adds its own action.
#include "engine/core/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RichText.h"
#include "game/InputSystemPlus/UI/Buttons/BaseButton.h"

namespace game {

class MenuInput;

class MainMenuButton : public BaseButton {
public:
    engine::Color selectedTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color unselectedTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::RichText* text = nullptr;
    /// On the main menu a disable keeps the look it had (the menu fades out around it).
    bool onMainMenu = false;

    static void Describe(engine::Fields<MainMenuButton>& f);

    void OnDisable() override;
    void AcceptDown() override;
    void AcceptUp() override;
    void OnPointerEntered() override;
    void OnPointerExited() override;
    void OnButtonPressed() override;
    void Mouse0Up() override;
    void Mouse0Down() override;

protected:
    /// Turns `menu` off and `screen` on; a screen this build does not hold is refused in the
    /// engine log and `menu` stays as it is.
    static void OpenScreenInstead(MenuInput* menu, MenuInput* screen, const char* screenName);

private:
    void BlendTextTo(const engine::Color& target);
    void ScaleTo(float scale, float duration, engine::Ease ease, float overshoot);
    void SetHighlight(bool on);
    bool IsPointerPressHere() const;

    engine::Tween _scaleTween;
    engine::Tween _colorTween;
};

}  // namespace game
