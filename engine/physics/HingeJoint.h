#pragma once
// HingeJoint: holds the rigidbody of its object on an axis through `anchor` (both in the
// object's local frame), to another rigidbody or, without one, to the world: a swing or a
// hammock. The joint is made at the first fixed step at which its body is in the world, and
// removed when it is disabled. An object without a rigidbody gets no joint (logged once).
#include "engine/core/Component.h"
#include "engine/data/Fields.h"

#include <glm/glm.hpp>

namespace engine {

class Rigidbody;

class HingeJoint : public Behaviour {
public:
    static void Describe(Fields<HingeJoint>& f);

    glm::vec3 anchor{0.0f};
    glm::vec3 axis{1.0f, 0.0f, 0.0f};
    Rigidbody* connectedBody = nullptr;

    /// True while the joint holds its body.
    bool isHolding() const { return holding_; }

    void OnEnable() override;
    void OnDisable() override;

    /// Engine/physics only.
    void SetHolding(bool holding) { holding_ = holding; }
    bool warned = false;

private:
    bool holding_ = false;
};

}  // namespace engine
