/*
 * Registers the component type so that authored data can name it.
 */
#include "game/Triggers/Sequences/CustomCommands/UnlockAchievementXboxCommand.h"

#include "engine/data/TypeRegistry.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(UnlockAchievementXboxCommand)

}  // namespace game
