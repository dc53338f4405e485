#include "game/UI/Scripts/MainMenu/MainMenuAchievementsButton.h"

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "game/InputSystemPlus/UI/Menus/MenuInput.h"
#include "game/UI/Scripts/MenuService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(MainMenuAchievementsButton)

void MainMenuAchievementsButton::Describe(engine::Fields<MainMenuAchievementsButton>& f) {
    f.Inherit<MainMenuButton>();
    f("menu", &MainMenuAchievementsButton::menu);
}

void MainMenuAchievementsButton::OnButtonPressed() {
    MainMenuButton::OnButtonPressed();
    MenuInput* achievements = MenuService::Instance ? MenuService::Instance->achievementMenu : nullptr;
    if (!achievements) {
        engine::Log::Warning("MainMenuAchievementsButton: the achievements screen is not part of this build; nothing opens");
        return;
    }
    if (menu) menu->TurnOff();
    achievements->TurnOn();
}

}  // namespace game
