#pragma once
// SettingsMenuPushButton: a settings-style button that gives way under the finger: pressed while
// the pointer is over it (pointer mode) it dips to 0.98 in 0.11 s and on release springs to 1.05
// in 0.15 s (both out-sine, real time). A disable also finishes the scale.
#include "game/UI/Scripts/SettingsMenu/SettingsMenuButton.h"

namespace game {

class SettingsMenuPushButton : public SettingsMenuButton {
public:
    static void Describe(engine::Fields<SettingsMenuPushButton>& f) { f.Inherit<SettingsMenuButton>(); }

    void OnDisable() override;
    void Mouse0Up() override;
    void Mouse0Down() override;
};

}  // namespace game
