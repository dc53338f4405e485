#pragma once
// SettingsMenuListButton: a settings row whose value is the x position of its sub-menu. The row
// hears left and right only while it is selected (the page list entering it switches the
// sub-menu's input on, leaving switches it off); a move of the sub-menu reaches UpdatePosition,
// and ChangeValue steps the value, clamped to the sub-menu's length, with a click. Enabling it
// gives the sub-menu two values; the concrete rows set their own length and value after that.
#include <glm/glm.hpp>

#include "game/UI/Scripts/SettingsMenu/SettingsMenuButton.h"

namespace game {

class SettingsSubMenu;

class SettingsMenuListButton : public SettingsMenuButton {
public:
    SettingsSubMenu* menu = nullptr;

    static void Describe(engine::Fields<SettingsMenuListButton>& f);

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerEntered() override;
    void OnPointerExited() override;

    virtual void ChangeValue(int change);
    /// The sub-menu is moving to `position` (left or right input); it still holds the old one.
    virtual void UpdatePosition(glm::ivec2 position);

    /// The row's value: the sub-menu's x position (0 without a sub-menu).
    int Position() const;
    int Length() const;
};

}  // namespace game
