#include "game/Interaction/BreadRain.h"

#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(BreadRain)

namespace {

float Around(float half) { return engine::Random::Range(-half, half); }

// Shoemake's method: three uniform numbers give a rotation uniform over all orientations.
glm::quat AnyRotation() {
    const float u1 = engine::Random::value();
    const float a = glm::two_pi<float>() * engine::Random::value();
    const float b = glm::two_pi<float>() * engine::Random::value();
    const float low = std::sqrt(1.0f - u1);
    const float high = std::sqrt(u1);
    return glm::quat(high * std::cos(b), low * std::sin(a), low * std::cos(a), high * std::sin(b));
}

}  // namespace

void BreadRain::Update() {
    if (!bread || !boxCollider) return;
    for (int i = 0; i < kPiecesPerFrame; ++i) DropPiece();
}

// A point of the box in its own axes, then carried into the world by the box's transform.
void BreadRain::DropPiece() {
    const glm::vec3 half = boxCollider->size * 0.5f;
    const glm::vec3 local = boxCollider->center + glm::vec3(Around(half.x), Around(half.y), Around(half.z));
    const glm::vec3 world = boxCollider->transform()->TransformPoint(local);
    engine::GameObject* piece = engine::Instantiate(*bread, nullptr);
    if (!piece) return;
    piece->transform()->setPosition(world);
    piece->transform()->setRotation(AnyRotation());
}

}  // namespace game
