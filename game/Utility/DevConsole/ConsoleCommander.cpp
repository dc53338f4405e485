#include "game/Utility/DevConsole/ConsoleCommander.h"

#include "engine/core/RunStatics.h"

namespace game {
bool ConsoleCommander::On = false;

CASEBOOK_RESET_EACH_RUN([] { ConsoleCommander::On = false; })
}  // namespace game
