#pragma once
// SettingsMenuLanguageButton: the arrow row that picks the game's language, one step per
// available language; its value text is the language's own name key. With fewer than two
// languages there is nothing to pick and the row hides itself. A change switches the language
// at once, so every label on screen turns to it.
#include "game/UI/Scripts/SettingsMenu/SettingsMenuArrowListButton.h"

namespace game {

class SettingsMenuLanguageButton : public SettingsMenuArrowListButton {
public:
    static void Describe(engine::Fields<SettingsMenuLanguageButton>& f) { f.Inherit<SettingsMenuArrowListButton>(); }

    void OnEnable() override;
    void ChangeValue(int change) override;

private:
    void ShowValue();
};

}  // namespace game
