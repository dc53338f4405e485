#pragma once
// ConfirmButton: an answer button of the confirmation: the settings push button's look, with the
// navigation sound when the pointer enters it.
#include "game/UI/Scripts/SettingsMenu/SettingsMenuPushButton.h"

namespace game {

class ConfirmButton : public SettingsMenuPushButton {
public:
    static void Describe(engine::Fields<ConfirmButton>& f) { f.Inherit<SettingsMenuPushButton>(); }

    void OnPointerEntered() override;
};

}  // namespace game
