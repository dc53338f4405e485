#pragma once
// SettingsMenuStoryModeButton: the on/off settings row for whether story mode (the easier game).
#include "game/UI/Scripts/SettingsMenu/SettingsMenuOnOffButton.h"

namespace game {

class SettingsMenuStoryModeButton : public SettingsMenuOnOffButton {
public:
    static void Describe(engine::Fields<SettingsMenuStoryModeButton>& f) { f.Inherit<SettingsMenuOnOffButton>(); }

protected:
    bool ReadSetting() const override;
    void WriteSetting(bool on) override;
};

}  // namespace game
