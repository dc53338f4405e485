#pragma once
// SphereCollider: a sphere of `radius` around the collider's centre.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    static void Describe(Fields<SphereCollider>& f);
    float radius = 0.5f;
    ColliderShape shape() const override;
};

}  // namespace engine
