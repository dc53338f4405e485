/*
 * Start passes invert straight to SetActive, so the default false hides the object.
 */
#include "game/UI/Scripts/Hud/MobileSetInactive.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(MobileSetInactive)

void MobileSetInactive::Start() { gameObject()->SetActive(invert); }

}  // namespace game
