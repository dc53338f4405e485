#pragma once
// MainMenuQuitButton: on the main menu it ends the game; in an area it closes the pause menu and
// goes back to the main menu, saving on the way when the area allows it.
#include "game/UI/Scripts/MainMenu/MainMenuButton.h"

namespace game {

class MainMenuQuitButton : public MainMenuButton {
public:

    static void Describe(engine::Fields<MainMenuQuitButton>& f);

    void OnButtonPressed() override;
};

}  // namespace game
