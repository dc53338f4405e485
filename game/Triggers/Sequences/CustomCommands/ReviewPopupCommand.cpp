/*
 * Tests the current platform manager's type at run time; the cast gives null for another type or
 * for no manager.
 */
#include "game/Triggers/Sequences/CustomCommands/ReviewPopupCommand.h"

#include "engine/data/TypeRegistry.h"
#include "game/Platforms/Android/AndroidPlatformManager.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(ReviewPopupCommand)

void ReviewPopupCommand::FinishEarly() {
    if (auto* phone = dynamic_cast<AndroidPlatformManager*>(PlatformManager::instance.get())) phone->ShowRatingPopup();
}

}  // namespace game
