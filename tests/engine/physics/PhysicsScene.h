#pragma once
// Small physics scenes for the engine tests: a floor on layer 6 and whatever else a test adds,
// written in the scene format of content/, and a probe that records what its object hears.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace physicstest {

/// A floor box on layer 6, 40 x 40, its top at y = 0.
std::string Floor();
/// A box collider object (layer 0 unless given).
std::string Box(const std::string& name, const std::string& position, const std::string& size, int layer = 0,
                const std::string& extraComponents = "", const std::string& rotation = "[0, 0, 0]");
/// A character capsule of radius 0.4 and height 1, standing on y = 0 at (x, z).
std::string Character(const std::string& name, float x, float z, const std::string& extra = "");
std::string SceneOf(const std::vector<std::string>& objects);

class ContactProbe : public engine::Behaviour, public engine::PhysicsListener, public engine::ControllerHitListener {
public:
    std::vector<std::string> events;
    std::vector<engine::ControllerColliderHit> touches;
    std::vector<engine::Collision> collisions;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override;
};

}  // namespace physicstest
