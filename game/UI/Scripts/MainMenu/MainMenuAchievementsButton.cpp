/*
 * Passes the press on to the shared OpenScreenInstead once the base press has played the select
 * sound. A missing menu service counts as a missing screen, because both arrive there as null.
 */
#include "game/UI/Scripts/MainMenu/MainMenuAchievementsButton.h"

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
    OpenScreenInstead(menu, MenuService::Instance ? MenuService::Instance->achievementMenu : nullptr, "achievements");
}

}  // namespace game
