/*
 * Each frame places the repel point on the far side of the reed from the player, then turns the
 * reed part of the way toward it.
 */
#include "game/Interaction/ReedRotator.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "game/Gameplay/Units/PlayerUnit.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(ReedRotator)

namespace {

constexpr float kFlattenY = 0.03f;
constexpr float kTinyLength = 1e-5f;

// A vector too short to have a direction gives zero instead of a division by almost nothing.
glm::vec3 SafeNormalize(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > kTinyLength ? v / length : glm::vec3(0.0f);
}

glm::quat LookRotation(const glm::vec3& direction) {
    if (glm::length(direction) <= kTinyLength) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    return glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0.0f, 1.0f, 0.0f));
}

}  // namespace

void ReedRotator::Update() {
    if (!reedTransform || !repelTransform || !PlayerUnit::Instance) return;
    glm::vec3 away = reedTransform->position() - PlayerUnit::Instance->transform()->position();
    const float squared = glm::dot(away, away);
    if (squared > kReachSquared) return;
    // Height difference is nearly removed, so the lean is mostly sideways; the reach test above
    // still uses the full distance.
    away.y *= kFlattenY;
    repelTransform->setLocalPosition(SafeNormalize(away));
    const glm::quat goal = LookRotation(repelTransform->position() - reedTransform->position());
    // The rate is 3 per second up to a squared distance of 10 and falls to 1 per second at 30. The
    // clamp below stops a long frame from overshooting the goal.
    const float pull = std::min(1.0f, 10.0f / std::max(squared, kTinyLength)) * 3.0f * engine::Time::deltaTime();
    reedTransform->setRotation(glm::slerp(reedTransform->rotation(), goal, std::clamp(pull, 0.0f, 1.0f)));
}

}  // namespace game
