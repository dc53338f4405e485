#pragma once
// ResetRebindsToDefault: the settings button that puts every binding of the "Gameplay" and "UI"
// maps back to the one the game ships with; every rebind button then shows its default again.
#include "game/UI/Scripts/SettingsMenu/SettingsMenuPushButton.h"

namespace game {

class ResetRebindsToDefault : public SettingsMenuPushButton {
public:
    static void Describe(engine::Fields<ResetRebindsToDefault>& f) { f.Inherit<SettingsMenuPushButton>(); }

    void OnButtonPressed() override;
};

}  // namespace game
