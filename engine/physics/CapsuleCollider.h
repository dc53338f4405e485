#pragma once
// CapsuleCollider: an upright capsule (along local y) of `radius` and total `height`, centred on
// the collider's centre; a height below twice the radius is a sphere.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    static void Describe(Fields<CapsuleCollider>& f);
    float radius = 0.5f;
    float height = 2.0f;
    ColliderShape shape() const override;
};

}  // namespace engine
