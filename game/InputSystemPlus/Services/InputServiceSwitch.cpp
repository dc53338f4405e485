/*
 * Registers the component by type; its whole class lives in the header.
 */
#include "game/InputSystemPlus/Services/InputServiceSwitch.h"

#include "engine/data/TypeRegistry.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(InputServiceSwitch)

}  // namespace game
