/*
 * Converts between world space and screen pixels through one affine matrix, built anew at each
 * call from the transform, orthographicSize and the display size. Point conversions and rays use
 * that matrix or its inverse, so they agree with each other. Enabling and disabling enter the
 * camera in the RenderSystem's list and take it out, and main searches that list.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"

namespace engine {

CASEBOOK_REGISTER_COMPONENT(Camera)

void Camera::Describe(Fields<Camera>& f) {
    f("orthographicSize", &Camera::orthographicSize);
    f("nearClipPlane", &Camera::nearClipPlane);
    f("farClipPlane", &Camera::farClipPlane);
    f("backgroundColor", &Camera::backgroundColor);
    f("depth", &Camera::depth);
}

Camera* Camera::main() {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return nullptr;
    Camera* first = nullptr;
    for (Camera* camera : engine->Get<RenderSystem>().cameras()) {
        if (!camera->IsActiveAndEnabled()) continue;
        if (camera->CompareTag("MainCamera")) return camera;
        if (!first) first = camera;
    }
    return first;
}

float Camera::aspect() const {
    const glm::vec2 size(Display::size());
    return size.y > 0.0f ? size.x / size.y : 1.0f;
}

glm::mat4 Camera::worldToScreenMatrix() const {
    const glm::vec2 screen(Display::size());
    const glm::quat rotation = transform()->rotation();
    const glm::vec3 position = transform()->position();
    const glm::vec3 right = rotation * glm::vec3(1, 0, 0);
    const glm::vec3 up = rotation * glm::vec3(0, 1, 0);
    const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
    // Half the screen height covers orthographicSize units: 1080 pixels at size 5 give 540 / 5 =
    // 108 pixels per unit. The same scale serves x, so nothing is stretched.
    const float pixelsPerUnit = orthographicSize > 0.0f ? screen.y * 0.5f / orthographicSize : 1.0f;
    glm::mat4 m(0.0f);
    for (int i = 0; i < 3; ++i) {
        // glm indexes the column first, so each camera axis fills a row. The z row stays unscaled
        // to give depth in world units.
        m[i][0] = right[i] * pixelsPerUnit;
        m[i][1] = up[i] * pixelsPerUnit;
        m[i][2] = forward[i];
    }
    // Puts the camera's own position at the middle of the screen: at x = 2, unrotated, with 108
    // pixels per unit and a width of 1920, this is 960 - 216 = 744, and the world point x = 2
    // lands on 216 + 744 = 960.
    m[3][0] = screen.x * 0.5f - pixelsPerUnit * glm::dot(right, position);
    m[3][1] = screen.y * 0.5f - pixelsPerUnit * glm::dot(up, position);
    m[3][2] = -glm::dot(forward, position);
    m[3][3] = 1.0f;
    return m;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return glm::vec3(worldToScreenMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return glm::vec3(glm::inverse(worldToScreenMatrix()) * glm::vec4(screen, 1.0f));
}

CameraRay Camera::ScreenPointToRay(const glm::vec2& screen) const {
    CameraRay ray;
    ray.origin = ScreenToWorldPoint({screen, nearClipPlane});
    // Orthographic rays are parallel, so the direction does not depend on the screen point.
    ray.direction = transform()->rotation() * glm::vec3(0, 0, 1);
    return ray;
}

void Camera::OnEnable() { Engine::Current().Get<RenderSystem>().RegisterCamera(this); }

void Camera::OnDisable() {
    if (Engine* engine = Engine::TryCurrent()) engine->Get<RenderSystem>().UnregisterCamera(this);
}

}  // namespace engine
