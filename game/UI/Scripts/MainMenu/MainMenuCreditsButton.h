#pragma once
// MainMenuCreditsButton: turns its menu off and shows the credits that roll over the main menu.
#include "game/UI/Scripts/MainMenu/MainMenuButton.h"

namespace game {
class MenuInput;
}
namespace game {

class MainMenuCreditsButton : public MainMenuButton {
public:
    MenuInput* menu = nullptr;
    engine::GameObject* credits = nullptr;

    static void Describe(engine::Fields<MainMenuCreditsButton>& f);

    void OnButtonPressed() override;
};

}  // namespace game
