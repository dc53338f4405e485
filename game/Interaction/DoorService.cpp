/*
 * Builds a name-to-point map from the scene's list on Awake, and GetPosition looks a door's
 * destination up in it.
 */
#include "game/Interaction/DoorService.h"

#include "engine/data/TypeRegistry.h"
#include "game/Utility/ServiceSingleton.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(DoorService)

engine::Ref<DoorService> DoorService::Instance;

void DoorService::Awake() {
    // A copy that fails the claim returns before its map is filled.
    if (!ClaimInstance(Instance, this)) return;
    _teleportPositions.clear();
    for (const TeleportPosition& point : Positions) _teleportPositions.emplace(point.TeleportName, point);
}

bool DoorService::GetPosition(const std::string& teleportName, glm::vec3& position, glm::vec3& followerPosition) const {
    position = glm::vec3(0.0f);
    followerPosition = glm::vec3(0.0f);
    // find, unlike operator[], adds no entry for an unknown name.
    const auto found = _teleportPositions.find(teleportName);
    if (found == _teleportPositions.end()) return false;
    position = found->second.Position;
    followerPosition = found->second.FollowerPosition;
    return true;
}

}  // namespace game
