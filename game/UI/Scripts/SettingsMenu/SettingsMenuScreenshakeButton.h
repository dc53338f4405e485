#pragma once
// SettingsMenuScreenshakeButton: the on/off settings row for whether the camera shakes.
#include "game/UI/Scripts/SettingsMenu/SettingsMenuOnOffButton.h"

namespace game {

class SettingsMenuScreenshakeButton : public SettingsMenuOnOffButton {
public:
    static void Describe(engine::Fields<SettingsMenuScreenshakeButton>& f) { f.Inherit<SettingsMenuOnOffButton>(); }

protected:
    bool ReadSetting() const override;
    void WriteSetting(bool on) override;
};

}  // namespace game
