#pragma once
// SettingsMenuVoiceButton: the slider row for the voices volume.
#include "game/UI/Scripts/SettingsMenu/SettingsMenuSliderListButton.h"

namespace game {

class SettingsMenuVoiceButton : public SettingsMenuSliderListButton {
public:
    static void Describe(engine::Fields<SettingsMenuVoiceButton>& f) { f.Inherit<SettingsMenuSliderListButton>(); }

protected:
    int ReadVolume() const override;
    void WriteVolume(int volume) override;
};

}  // namespace game
