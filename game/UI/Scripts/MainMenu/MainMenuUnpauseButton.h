#pragma once
// MainMenuUnpauseButton: closes the pause menu.
#include "game/UI/Scripts/MainMenu/MainMenuButton.h"

namespace game {

class MainMenuUnpauseButton : public MainMenuButton {
public:

    static void Describe(engine::Fields<MainMenuUnpauseButton>& f);

    void OnButtonPressed() override;
};

}  // namespace game
