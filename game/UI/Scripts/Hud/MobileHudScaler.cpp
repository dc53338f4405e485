/*
 * Start overwrites the local scale of its own transform with newScale on x, y and z.
 */
#include "game/UI/Scripts/Hud/MobileHudScaler.h"

#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(MobileHudScaler)

void MobileHudScaler::Start() { transform()->setLocalScale(glm::vec3(newScale)); }

}  // namespace game
