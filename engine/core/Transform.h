#pragma once
// Transform: position, rotation and scale of a GameObject relative to its parent, and the
// hierarchy accessors (parent, children in sibling order).
//
// Euler angles are in degrees, applied z, then x, then y; read back they lie in [0, 360) and an
// identity rotation reads as exact zeros. World values are computed from the parent chain on
// request, so they are always current.
#include <cstdint>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {

class Transform : public Component {
public:
    static constexpr ComponentKind kKind = ComponentKind::Transform;
    using KindFamily = Transform;
    Transform() { AddKind(kKind); }

    const glm::vec3& localPosition() const { return localPosition_; }
    void setLocalPosition(const glm::vec3& position) {
        localPosition_ = position;
        NoteChange();
    }
    const glm::quat& localRotation() const { return localRotation_; }
    void setLocalRotation(const glm::quat& rotation) {
        localRotation_ = glm::normalize(rotation);
        NoteChange();
    }
    glm::vec3 localEulerAngles() const { return EulerFromQuaternion(localRotation_); }
    void setLocalEulerAngles(const glm::vec3& degrees) { setLocalRotation(QuaternionFromEuler(degrees)); }
    const glm::vec3& localScale() const { return localScale_; }
    void setLocalScale(const glm::vec3& scale) {
        localScale_ = scale;
        NoteChange();
    }
    /// Counts the changes of the local values (and of a RectTransform's rectangle), so that a pass
    /// can tell what has moved since it last looked.
    std::uint64_t changeCount() const { return changeCount_; }

    glm::vec3 position() const;
    void setPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void setRotation(const glm::quat& world);
    glm::vec3 eulerAngles() const { return EulerFromQuaternion(rotation()); }
    void setEulerAngles(const glm::vec3& degrees) { setRotation(QuaternionFromEuler(degrees)); }
    glm::vec3 lossyScale() const;

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    glm::mat4 localToWorldMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const { return rotation() * local; }
    void Translate(const glm::vec3& worldOffset) { setPosition(position() + worldOffset); }
    void Rotate(const glm::vec3& localDegrees) { setLocalRotation(localRotation_ * QuaternionFromEuler(localDegrees)); }

    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    /// A descendant by a path of names separated by '/', or none.
    Transform* Find(std::string_view path) const;

    static glm::quat QuaternionFromEuler(const glm::vec3& degrees);
    static glm::vec3 EulerFromQuaternion(const glm::quat& rotation);

    /// Copies the local values of another transform (used when a transform is replaced).
    virtual void CopyLocalFrom(const Transform& other);

protected:
    void NoteChange() { ++changeCount_; }

private:
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    std::uint64_t changeCount_ = 0;
};

}  // namespace engine
