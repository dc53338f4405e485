/*
 * Registers the console component; its setters are inline in the class.
 */
#include "game/Utility/DevConsole/DebugLogConsole.h"

#include "engine/data/TypeRegistry.h"

namespace game {
CASEBOOK_REGISTER_COMPONENT(DebugLogConsole)
}  // namespace game
