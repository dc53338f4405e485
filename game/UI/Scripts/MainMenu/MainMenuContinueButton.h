#pragma once
// MainMenuContinueButton: the main menu's Continue entry. It darkens the screen, takes the whole list away
// and, 0.6 s of real time later, loads the save slot (which starts the change into the saved area).
#include "game/UI/Scripts/MainMenu/MainMenuButton.h"

namespace game {

class MainMenuContinueButton : public MainMenuButton {
public:

    static void Describe(engine::Fields<MainMenuContinueButton>& f);

    void OnButtonPressed() override;
};

}  // namespace game
