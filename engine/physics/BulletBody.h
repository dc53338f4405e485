#pragma once
// Engine/physics only: the Bullet side of a collider, and conversions. No header outside
// engine/physics includes this one.
#include <memory>

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Rigidbody;

struct ColliderBody {
    std::unique_ptr<btTriangleMesh> mesh;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  // a btRigidBody when `rigidbody` is set
    Rigidbody* rigidbody = nullptr;
    /// The shape's centre in the object's frame, scaled.
    glm::vec3 offset{0.0f};
    /// The object pose last given to or taken from Bullet.
    glm::vec3 syncedPosition{0.0f};
    glm::quat syncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool isCharacter = false;
    /// A dynamic body's velocity when the current fixed step began.
    glm::vec3 velocityBeforeStep{0.0f};

    btRigidBody* rigid() const { return btRigidBody::upcast(object.get()); }
    bool isDynamic() const { return rigidbody && rigid() && !object->isStaticOrKinematicObject(); }
};

inline btVector3 ToBullet(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBullet(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

}  // namespace engine
