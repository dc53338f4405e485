#pragma once
// Camera: an orthographic camera. It looks along its transform's forward axis (+z turned by its
// world rotation), with its up axis as the screen's up; orthographicSize is half the visible
// height in world units and the width follows the screen's aspect. Screen points are pixels from
// the bottom left of the Display. A perspective camera is not supported: every camera is
// orthographic. The main camera is the first enabled camera tagged "MainCamera", else the first
// enabled camera; none when there is no camera. Cameras draw in order of depth (lower first).
#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace engine {

struct CameraRay {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Behaviour {
public:
    static void Describe(Fields<Camera>& f);

    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.10f, 0.11f, 0.14f, 1.0f};
    float depth = 0.0f;

    static Camera* main();
    float aspect() const;
    /// World to screen pixels (x, y) and distance along the view (z). Affine.
    glm::mat4 worldToScreenMatrix() const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    /// A screen point (x, y in pixels, z the distance along the view) back into the world.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    /// The ray through a screen point, starting on the near plane, along the view.
    CameraRay ScreenPointToRay(const glm::vec2& screen) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
