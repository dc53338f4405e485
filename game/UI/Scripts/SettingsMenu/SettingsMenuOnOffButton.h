#pragma once
// SettingsMenuOnOffButton: the shape every on/off settings row shares: an arrow row of two values,
// 1 "on" and 0 "off", whose value text reads "Settings.On" or "Settings.Off". Each time it is
// enabled it reads its setting again (one step up for on, one down for off, so a row reopened
// after a change elsewhere shows the stored value); each change writes the setting at once. The
// concrete rows say which setting they stand for.
#include "game/UI/Scripts/SettingsMenu/SettingsMenuArrowListButton.h"

namespace game {

class SettingsMenuOnOffButton : public SettingsMenuArrowListButton {
public:
    static void Describe(engine::Fields<SettingsMenuOnOffButton>& f) { f.Inherit<SettingsMenuArrowListButton>(); }

    void OnEnable() override;
    void ChangeValue(int change) override;

    bool IsOn() const { return Position() != 0; }

protected:
    virtual bool ReadSetting() const = 0;
    /// The step taken when the row is enabled: up for on, down for off.
    virtual int EnableStep() const { return ReadSetting() ? 1 : -1; }
    virtual void WriteSetting(bool on) = 0;

private:
    void ShowValue();
};

}  // namespace game
