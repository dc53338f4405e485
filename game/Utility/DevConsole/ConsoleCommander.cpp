#include "game/Utility/DevConsole/ConsoleCommander.h"

namespace game {
bool ConsoleCommander::On = false;
}  // namespace game
