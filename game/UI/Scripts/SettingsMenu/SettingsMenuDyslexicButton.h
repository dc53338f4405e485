#pragma once
// SettingsMenuDyslexicButton: the on/off settings row for whether the dyslexia-friendly font.
#include "game/UI/Scripts/SettingsMenu/SettingsMenuOnOffButton.h"

namespace game {

class SettingsMenuDyslexicButton : public SettingsMenuOnOffButton {
public:
    static void Describe(engine::Fields<SettingsMenuDyslexicButton>& f) { f.Inherit<SettingsMenuOnOffButton>(); }

protected:
    bool ReadSetting() const override;
    void WriteSetting(bool on) override;
};

}  // namespace game
