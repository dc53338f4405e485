#pragma once
// DoorService: the teleport points of one area scene, by name. The first service alive is the
// Instance; a later copy destroys its own object. On duplicate names the first point is kept.
#include <map>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Fields.h"
#include "game/Interaction/TeleportPosition.h"

namespace game {

class DoorService : public engine::Behaviour {
public:
    static engine::Ref<DoorService> Instance;

    std::vector<TeleportPosition> Positions;

    static void Describe(engine::Fields<DoorService>& f) { f("Positions", &DoorService::Positions); }

    void Awake() override;

    /// Both outputs are (0, 0, 0) first; a known name fills them and answers true.
    bool GetPosition(const std::string& teleportName, glm::vec3& position, glm::vec3& followerPosition) const;

private:
    std::map<std::string, TeleportPosition> _teleportPositions;
};

}  // namespace game
