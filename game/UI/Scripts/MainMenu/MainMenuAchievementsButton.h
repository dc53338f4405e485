#pragma once
// MainMenuAchievementsButton: opens the achievements screen through the menu service, turning its own
// menu off first. Until that screen is built the service holds none: the entry then says so in the
// engine log and leaves its menu as it is.
#include "game/UI/Scripts/MainMenu/MainMenuButton.h"

namespace game {
class MenuInput;
}
namespace game {

class MainMenuAchievementsButton : public MainMenuButton {
public:
    MenuInput* menu = nullptr;

    static void Describe(engine::Fields<MainMenuAchievementsButton>& f);

    void OnButtonPressed() override;
};

}  // namespace game
