/*
 * Registers the menu component and sets its static switch back to false for each run.
 */
#include "game/Utility/DevConsole/ConsoleCommander.h"

#include "engine/core/RunStatics.h"
#include "engine/data/TypeRegistry.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(ConsoleCommander)

bool ConsoleCommander::On = false;

CASEBOOK_RESET_EACH_RUN([] { ConsoleCommander::On = false; })

}  // namespace game
