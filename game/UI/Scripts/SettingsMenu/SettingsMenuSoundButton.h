#pragma once
// SettingsMenuSoundButton: the slider row for the sound effects volume.
#include "game/UI/Scripts/SettingsMenu/SettingsMenuSliderListButton.h"

namespace game {

class SettingsMenuSoundButton : public SettingsMenuSliderListButton {
public:
    static void Describe(engine::Fields<SettingsMenuSoundButton>& f) { f.Inherit<SettingsMenuSliderListButton>(); }

protected:
    int ReadVolume() const override;
    void WriteVolume(int volume) override;
};

}  // namespace game
