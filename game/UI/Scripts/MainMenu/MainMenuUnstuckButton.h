#pragma once
// MainMenuUnstuckButton: closes the pause menu and puts the detective back where the area was
// entered, keeping the way it faces: the way out of a spot it cannot walk out of.
#include "game/UI/Scripts/MainMenu/MainMenuButton.h"

namespace game {

class MainMenuUnstuckButton : public MainMenuButton {
public:

    static void Describe(engine::Fields<MainMenuUnstuckButton>& f);

    void OnButtonPressed() override;
};

}  // namespace game
