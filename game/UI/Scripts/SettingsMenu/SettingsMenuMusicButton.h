#pragma once
// SettingsMenuMusicButton: the slider row for the music volume.
#include "game/UI/Scripts/SettingsMenu/SettingsMenuSliderListButton.h"

namespace game {

class SettingsMenuMusicButton : public SettingsMenuSliderListButton {
public:
    static void Describe(engine::Fields<SettingsMenuMusicButton>& f) { f.Inherit<SettingsMenuSliderListButton>(); }

protected:
    int ReadVolume() const override;
    void WriteVolume(int volume) override;
};

}  // namespace game
