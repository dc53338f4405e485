#pragma once
// BoxCollider: a box of `size` centred on the collider's centre.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    static void Describe(Fields<BoxCollider>& f);
    glm::vec3 size{1.0f};
    ColliderShape shape() const override;
};

}  // namespace engine
