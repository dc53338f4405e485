#pragma once
// AchievementMenuBackButton: closes the achievements screen, as the settings screen's back button
// closes its own: once per opening, by its press, its second button, Start or Decline, never
// while the confirmation is open, with the back sound. The menu service then turns the screen
// off and brings back the menu it was opened from.
#include "game/UI/Scripts/SettingsMenu/SettingsMenuBackButton.h"

namespace game {

class AchievementMenuBackButton : public SettingsMenuBackButton {
public:
    static void Describe(engine::Fields<AchievementMenuBackButton>& f) { f.Inherit<SettingsMenuBackButton>(); }

protected:
    void CloseScreen() override;
};

}  // namespace game
