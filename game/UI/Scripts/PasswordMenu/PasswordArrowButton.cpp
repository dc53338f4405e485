/*
 * Registers the arrow as a component; its pressing comes from BaseButton.
 */
#include "game/UI/Scripts/PasswordMenu/PasswordArrowButton.h"

#include "engine/data/TypeRegistry.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(PasswordArrowButton)

}  // namespace game
