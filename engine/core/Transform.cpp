/*
 * Stores a position, rotation and scale relative to the parent and derives world values by
 * recursing up the parent chain. World setters convert back to local values before storing, so the
 * local values are the sole stored state. Hierarchy calls are passed on to the GameObject, which
 * owns the tree.
 */
#include "engine/core/Transform.h"

#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // Adding 360 to a tiny negative angle can round to 360 itself, and conversion noise leaves
    // values near 0; both snap to 0. A plain -90 becomes 270.
    if (wrapped >= 360.0f || std::abs(wrapped) < 1e-5f || std::abs(wrapped - 360.0f) < 1e-5f) wrapped = 0.0f;
    return wrapped;
}

}  // namespace

glm::quat Transform::QuaternionFromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

glm::vec3 Transform::EulerFromQuaternion(const glm::quat& rotation) {
    // The rotation matrix is Ry * Rx * Rz; glm indexes [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // This element equals -sin(x), the one term that depends on x alone.
    const float m12 = m[2][1];
    float x, y, z;
    if (std::abs(m12) < 0.99999f) {
        x = std::asin(-m12);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near x = ±90 the y and z turns share an axis and cannot be told apart, so z is set to 0
        // and y takes the whole turn: (90, 30, 10) reads back as (90, 20, 0).
        x = m12 < 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    const glm::vec3 degrees = glm::degrees(glm::vec3(x, y, z));
    return {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
}

Transform* Transform::parent() const {
    GameObject* p = gameObject()->parent();
    return p ? p->transform() : nullptr;
}

glm::mat4 Transform::localToWorldMatrix() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1.0f), localScale_);
    const Transform* p = parent();
    return p ? p->localToWorldMatrix() * local : local;
}

glm::vec3 Transform::position() const {
    const Transform* p = parent();
    // The parent's scale applies too: under a parent at x = 1 with scale 2, local x = 3 gives
    // world x = 7.
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(const glm::vec3& world) {
    const Transform* p = parent();
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
    NoteChange();
}

glm::quat Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(const glm::quat& world) {
    const Transform* p = parent();
    // World rotation is parent times local, so the parent's inverse must multiply from the left.
    localRotation_ = glm::normalize(p ? glm::inverse(p->rotation()) * world : world);
    NoteChange();
}

glm::vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    // Multiplies per axis and ignores rotation, so it cannot express the skew of a rotated child
    // under an unevenly scaled parent.
    return p ? p->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

// Requires an invertible matrix, so no scale in the chain may be zero on an axis.
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(glm::inverse(localToWorldMatrix()) * glm::vec4(world, 1.0f));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    gameObject()->SetParent(newParent ? newParent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const { return gameObject()->childCount(); }

Transform* Transform::GetChild(int index) const {
    GameObject* child = gameObject()->child(index);
    return child ? child->transform() : nullptr;
}

int Transform::GetSiblingIndex() const { return gameObject()->siblingIndex(); }
void Transform::SetSiblingIndex(int index) { gameObject()->SetSiblingIndex(index); }
void Transform::SetAsFirstSibling() { gameObject()->SetSiblingIndex(0); }
void Transform::SetAsLastSibling() { gameObject()->SetSiblingIndex(gameObject()->siblingCount() - 1); }

Transform* Transform::Find(std::string_view path) const {
    GameObject* found = gameObject()->FindChild(path);
    return found ? found->transform() : nullptr;
}

// The world pose can differ afterwards if the parents differ; the change count is advanced, not
// copied.
void Transform::CopyLocalFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
    NoteChange();
}

}  // namespace engine
