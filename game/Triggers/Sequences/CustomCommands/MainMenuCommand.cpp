/*
 * Runs one path for both the step and the skip, since Execute forwards to FinishEarly.
 */
#include "game/Triggers/Sequences/CustomCommands/MainMenuCommand.h"

#include "engine/data/TypeRegistry.h"
#include "game/InstanceAreas/InstanceService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(MainMenuCommand)

void MainMenuCommand::FinishEarly() { InstanceService::ChangeToMainMenu(false); }

}  // namespace game
