/*
 * Registers the button as a component; its behaviour is all inherited.
 */
#include "game/Utility/DevConsole/ConsoleLoadButton.h"

#include "engine/data/TypeRegistry.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(ConsoleLoadButton)

}  // namespace game
