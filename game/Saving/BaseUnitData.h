#pragma once
#include <glm/vec3.hpp>

#include "game/Saving/SaveData.h"

namespace game {

/// The saved part every moving unit shares: where it stands (its local position).
class BaseUnitData : public SaveData {
public:
    BaseUnitData() = default;
    explicit BaseUnitData(const glm::vec3& position) : Position(position) {}

    glm::vec3 Position{0.0f};

    bool operator==(const BaseUnitData&) const = default;
};

}  // namespace game
