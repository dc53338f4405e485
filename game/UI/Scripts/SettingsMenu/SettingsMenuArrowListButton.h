#pragma once
// SettingsMenuArrowListButton: a settings row with a left and a right arrow. A tapped arrow steps
// the value; a left or right key does the same and bounces the arrow on that side. The left
// arrow shows only while the value can go down and the right one only while it can go up.
#include "game/UI/Scripts/SettingsMenu/SettingsMenuListButton.h"

namespace game {

class SettingsMenuArrowButton;

class SettingsMenuArrowListButton : public SettingsMenuListButton {
public:
    SettingsMenuArrowButton* leftArrow = nullptr;
    SettingsMenuArrowButton* rightArrow = nullptr;

    static void Describe(engine::Fields<SettingsMenuArrowListButton>& f);

    void OnEnable() override;
    void OnDisable() override;
    void UpdatePosition(glm::ivec2 position) override;

protected:
    /// Shows each arrow only while the value can move its way.
    void CheckArrows();

private:
    void LeftPressed(BaseButton* arrow);
    void RightPressed(BaseButton* arrow);
};

}  // namespace game
