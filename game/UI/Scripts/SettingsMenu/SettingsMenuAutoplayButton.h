#pragma once
// SettingsMenuAutoplayButton: the on/off settings row for whether dialogue moves on by itself.
#include "game/UI/Scripts/SettingsMenu/SettingsMenuOnOffButton.h"

namespace game {

class SettingsMenuAutoplayButton : public SettingsMenuOnOffButton {
public:
    static void Describe(engine::Fields<SettingsMenuAutoplayButton>& f) { f.Inherit<SettingsMenuOnOffButton>(); }

protected:
    bool ReadSetting() const override;
    void WriteSetting(bool on) override;
};

}  // namespace game
