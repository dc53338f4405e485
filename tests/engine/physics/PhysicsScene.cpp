/*
 * Builds scene JSON by pasting text together, and records the physics callbacks one object
 * receives. Floor, Box and Character each return the text of a single object, and SceneOf joins
 * such texts into a loadable scene. Nothing is escaped or checked, so names must be plain and
 * positions, sizes, rotations and extra components must already be valid JSON. ContactProbe
 * appends to its lists in arrival order and does not empty them, so a test sees the whole history
 * since the probe was made.
 */
#include "tests/engine/physics/PhysicsScene.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace physicstest {

CASEBOOK_REGISTER_COMPONENT(ContactProbe)

std::string Floor() {
    return R"({"name": "Floor_Grass", "layer": 6, "position": [0, -0.5, 0],
               "components": [{"type": "BoxCollider", "fields": {"size": [40, 1, 40]}}]})";
}

std::string Box(const std::string& name, const std::string& position, const std::string& size, int layer,
                const std::string& extraComponents, const std::string& rotation) {
    // An empty extraComponents adds no comma, since a trailing one would make the components array
    // invalid JSON.
    return R"({"name": ")" + name + R"(", "layer": )" + std::to_string(layer) + R"(, "position": )" + position +
           R"(, "rotation": )" + rotation + R"(, "components": [{"type": "BoxCollider", "fields": {"size": )" + size + "}}" +
           (extraComponents.empty() ? "" : ", " + extraComponents) + "]}";
}

std::string Character(const std::string& name, float x, float z, const std::string& extra) {
    return R"({"name": ")" + name + R"(", "tag": "Player", "position": [)" + std::to_string(x) + ", 0.52, " +
           std::to_string(z) +
           R"(], "components": [{"type": "CharacterController", "fields": {"radius": 0.4, "height": 1.0}},
               {"type": "ContactProbe"})" +
           (extra.empty() ? "" : ", " + extra) + "]}";
}

std::string SceneOf(const std::vector<std::string>& objects) {
    std::string json = R"({"objects": [)";
    // The separator goes before each object but the first, so an empty list still gives a valid
    // empty array.
    for (std::size_t i = 0; i < objects.size(); ++i) json += (i ? ", " : "") + objects[i];
    return json + "]}";
}

void ContactProbe::OnTriggerEnter(engine::Collider& other) { events.push_back("enter " + other.gameObject()->name()); }
void ContactProbe::OnTriggerExit(engine::Collider& other) { events.push_back("exit " + other.gameObject()->name()); }
void ContactProbe::OnCollisionEnter(const engine::Collision& collision) {
    events.push_back("begin " + collision.gameObject->name());
    collisions.push_back(collision);
}
void ContactProbe::OnCollisionExit(const engine::Collision& collision) {
    events.push_back("end " + collision.gameObject->name());
}
void ContactProbe::OnControllerColliderHit(const engine::ControllerColliderHit& hit) { touches.push_back(hit); }

}  // namespace physicstest
