#pragma once
// SettingsMenuVibrationButton: the on/off settings row for whether the phone vibrates.
// The row hides itself when it starts: this build offers no vibration setting on screen.
#include "game/UI/Scripts/SettingsMenu/SettingsMenuOnOffButton.h"

namespace game {

class SettingsMenuVibrationButton : public SettingsMenuOnOffButton {
public:
    static void Describe(engine::Fields<SettingsMenuVibrationButton>& f) { f.Inherit<SettingsMenuOnOffButton>(); }

    void Start() override;

protected:
    bool ReadSetting() const override;
    void WriteSetting(bool on) override;
};

}  // namespace game
