#pragma once
// DistanceBlender: the base of the ambience blenders. When it starts, it measures the distance
// from itself to its zero point; each frame it sends the detective's distance from it as a share
// of that distance, clamped to 0..1. Without a detective it sends nothing; a zero point at its own
// position is an error (logged once) and it sends nothing.
#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace engine {
class Transform;
}

namespace game {

class DistanceBlender : public engine::Behaviour {
public:
    engine::Transform* zeroTransform = nullptr;
    float totalDistance = 0.0f;
    static void Describe(engine::Fields<DistanceBlender>& f);

    void Start() override;
    void Update() override;

protected:
    virtual void Send(float share) const = 0;
};

}  // namespace game
