/*
 * Overrides only the closing step of the settings back button, handing it to the menu service.
 */
#include "game/UI/Scripts/AchievementMenu/AchievementMenuBackButton.h"

#include "engine/data/TypeRegistry.h"
#include "game/UI/Scripts/MenuService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(AchievementMenuBackButton)

void AchievementMenuBackButton::CloseScreen() { MenuService::CloseAchievements(); }

}  // namespace game
