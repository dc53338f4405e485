/*
 * Copies the camera rig's position in the late update, so a rig moved during ordinary updates is
 * followed in the same frame.
 */
#include "game/Gameplay/Camera/OverlayCameraFollow.h"

#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "game/Gameplay/Camera/CameraFollow.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(OverlayCameraFollow)

void OverlayCameraFollow::LateUpdate() {
    const CameraFollow* rig = CameraFollow::Instance.get();
    transform()->setPosition(rig ? rig->transform()->position() : glm::vec3(0.0f));
}

}  // namespace game
