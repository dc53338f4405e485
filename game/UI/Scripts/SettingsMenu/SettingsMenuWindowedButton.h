#pragma once
// SettingsMenuWindowedButton: the on/off row for playing in a window (on) or full screen (off).
// Enabling it only ever moves it up, to on, when the screen is not full screen; it never moves
// down for a full screen, so it keeps whatever it showed before.
#include "game/UI/Scripts/SettingsMenu/SettingsMenuOnOffButton.h"

namespace game {

class SettingsMenuWindowedButton : public SettingsMenuOnOffButton {
public:
    static void Describe(engine::Fields<SettingsMenuWindowedButton>& f) { f.Inherit<SettingsMenuOnOffButton>(); }

protected:
    /// Answers "stay where it is" for a full screen (see the header).
    bool ReadSetting() const override;
    int EnableStep() const override;
    void WriteSetting(bool on) override;
};

}  // namespace game
