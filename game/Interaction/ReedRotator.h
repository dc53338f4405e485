#pragma once
// ReedRotator: a reed that leans away from the detective. Within about 5.5 units it turns each
// frame toward a point one unit away from the detective (its repel point); the nearer the
// detective, the faster it turns, so reeds brushed past whip away and farther ones sway slowly.
#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/core/Transform.h"

namespace game {

class ReedRotator : public engine::Behaviour {
public:
    static constexpr float kReachSquared = 30.0f;

    static void Describe(engine::Fields<ReedRotator>& f) {
        f("reedTransform", &ReedRotator::reedTransform);
        f("repelTransform", &ReedRotator::repelTransform);
    }

    engine::Transform* reedTransform = nullptr;
    engine::Transform* repelTransform = nullptr;

    void Update() override;
};

}  // namespace game
