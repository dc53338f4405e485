/*
 * Applies mobileScale to all three axes of the object's local scale, once, at Start.
 */
#include "game/UI/Scripts/MainMenu/ScaleMainMenuMobile.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(ScaleMainMenuMobile)

void ScaleMainMenuMobile::Start() { transform()->setLocalScale(glm::vec3(mobileScale)); }

}  // namespace game
