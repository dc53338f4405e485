#pragma once
// MovePosition: one authored point of a scripted walk.
#include <glm/glm.hpp>

#include "engine/data/Fields.h"

namespace game {

struct MovePosition {
    glm::vec3 Position{0.0f};

    MovePosition() = default;
    MovePosition(float x, float y, float z) : Position(x, y, z) {}

    static void Describe(engine::Fields<MovePosition>& f) { f("Position", &MovePosition::Position); }
};

}  // namespace game
