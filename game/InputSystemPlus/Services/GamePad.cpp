/*
 * Registers the component type; its behaviour sits entirely in the header.
 */
#include "game/InputSystemPlus/Services/GamePad.h"

#include "engine/data/TypeRegistry.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(GamePad)

}  // namespace game
