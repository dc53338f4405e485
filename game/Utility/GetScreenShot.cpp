/*
 * Registers the component; the request flag is handled inline in the class.
 */
#include "game/Utility/GetScreenShot.h"

#include "engine/data/TypeRegistry.h"

namespace game {
CASEBOOK_REGISTER_COMPONENT(GetScreenShot)
}  // namespace game
