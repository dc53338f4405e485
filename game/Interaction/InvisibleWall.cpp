/*
 * Only makes the component known to the type registry by name.
 */
#include "game/Interaction/InvisibleWall.h"

#include "engine/data/TypeRegistry.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(InvisibleWall)

}  // namespace game
