#pragma once
// TeleportPosition: a named arrival point of an area, for the detective and for the follower.
#include <string>

#include <glm/vec3.hpp>

#include "engine/data/Fields.h"

namespace game {

struct TeleportPosition {
    TeleportPosition() = default;
    TeleportPosition(std::string name, const glm::vec3& position) : TeleportName(std::move(name)), Position(position) {}

    std::string TeleportName;
    glm::vec3 Position{0.0f};
    glm::vec3 FollowerPosition{0.0f};

    static void Describe(engine::Fields<TeleportPosition>& f) {
        f("TeleportName", &TeleportPosition::TeleportName);
        f("Position", &TeleportPosition::Position);
        f("FollowerPosition", &TeleportPosition::FollowerPosition);
    }
};

}  // namespace game
