/*
 * Only registers the component; its behaviour is in the header.
 */
#include "game/InputSystemPlus/UI/Menus/NoDragScrollRect.h"

#include "engine/data/TypeRegistry.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(NoDragScrollRect)

}  // namespace game
