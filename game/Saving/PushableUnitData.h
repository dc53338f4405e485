#pragma once
#include "game/Saving/BaseUnitData.h"

namespace game {

/// A pushable prop's saved state: its local position and its local Euler angles in degrees.
class PushableUnitData : public BaseUnitData {
public:
    PushableUnitData() = default;
    PushableUnitData(const glm::vec3& position, const glm::vec3& rotation) : BaseUnitData(position), Rotation(rotation) {}

    glm::vec3 Rotation{0.0f};

    bool operator==(const PushableUnitData&) const = default;
};

}  // namespace game
