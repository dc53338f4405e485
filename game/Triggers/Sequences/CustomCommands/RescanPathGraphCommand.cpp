/*
 * Has the navigation grid rescanned, at the step and on a skip alike.
 */
#include "game/Triggers/Sequences/CustomCommands/RescanPathGraphCommand.h"

#include "engine/data/TypeRegistry.h"
#include "engine/nav/NavGrid.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(RescanPathGraphCommand)

void RescanPathGraphCommand::FinishEarly() { engine::NavGrid::Rescan(); }

}  // namespace game
