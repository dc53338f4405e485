#pragma once
// SettingsMenuRebindButton: the switch between the settings list and the key-binding panel. One
// such button (inRebindMenu false) opens the panel, another (true) goes back to the list. It acts
// only with keyboard and mouse: on a gamepad a press does nothing. Going back plays the back
// sound.
#include "game/UI/Scripts/SettingsMenu/SettingsMenuPushButton.h"

namespace engine {
class GameObject;
}

namespace game {

class SettingsMenuRebindButton : public SettingsMenuPushButton {
public:
    engine::GameObject* settingsMenu = nullptr;
    engine::GameObject* rebindMenu = nullptr;
    bool inRebindMenu = false;

    static void Describe(engine::Fields<SettingsMenuRebindButton>& f);

    void OnButtonPressed() override;
};

}  // namespace game
