/*
 * Shows the cursor picture through the two Mouse0 hooks and turns the touch point into world
 * positions and angles. A position comes from the player's last direction on a pad, otherwise from
 * a camera ray that meets either the floor layer or the horizontal plane through the player. The
 * angle query builds on the plane variant. The camera is kept between calls and looked up again
 * when the reference is empty.
 */
#include "game/InputSystemPlus/Services/MouseService.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/Cursor.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "game/Utility/ServiceSingleton.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(MouseService)

engine::Ref<MouseService> MouseService::Instance;

namespace {
constexpr float kGroundRayLength = 1000.0f;
// A mask has one bit per layer, so 64 is 1 << 6 and selects layer 6 alone.
constexpr engine::LayerMask kFloorMask = 64;
}  // namespace

void MouseService::Awake() { ClaimInstance(Instance, this); }

void MouseService::Start() {
    _cam = engine::Camera::main();
    EnableInput();
}

void MouseService::OnEnable() {
    HybridInput::OnEnable();
    // The event is static and can outlive this object, so OnDisable has to remove exactly this
    // handler.
    InputService::OnActionMapChanged.Add(this, &MouseService::ForceMouseUp);
}

void MouseService::OnDisable() {
    HybridInput::OnDisable();
    InputService::OnActionMapChanged.Remove(this, &MouseService::ForceMouseUp);
}

void MouseService::Mouse0Down() { engine::Cursor::SetCursor(cursorDown, {0.0f, 0.0f}); }

void MouseService::Mouse0Up() { engine::Cursor::SetCursor(cursorUp, {0.0f, 0.0f}); }

void MouseService::ForceMouseUp(const std::string& /*actionMap*/) {
    // The delay is measured when the map changes: at a frame time of 0.016 s it is 0.032 s, and it
    // also runs down while scaled time stands still. The link ties the call to this object,
    // because the lambda captures a bare this.
    forceUpCall_ = engine::Tweens::DelayedCall(
                       2.0f * engine::Time::unscaledDeltaTime(), [this] { Mouse0Up(); }, engine::TweenTime::Unscaled)
                       .SetLink(this);
}

engine::Camera* MouseService::cam() {
    if (!_cam) _cam = engine::Camera::main();
    return _cam.get();
}

glm::vec3 MouseService::IntersectHorizontalPlane(const engine::CameraRay& ray, const glm::vec3& planePoint) {
    const glm::vec3 normal(0.0f, 1.0f, 0.0f);
    const float along = glm::dot(ray.direction, normal);
    // Guards the division below. For a direction of length 1 the tolerance is 1e-6, since eight
    // float epsilons are only about 9.5e-7.
    const float tolerance = std::max(1e-6f * glm::length(ray.direction), 8.0f * std::numeric_limits<float>::epsilon());
    if (std::abs(along) <= tolerance) return glm::vec3(0.0f);
    // A ray from height 10 with a direction y of -0.5 meets the plane at height 0 after (0 - 10) /
    // -0.5 = 20. With a direction y of 0.5 the result is -20, so the plane lies behind and counts
    // as a miss.
    const float distance = glm::dot(planePoint - ray.origin, normal) / along;
    return distance > 0.0f ? ray.GetPoint(distance) : glm::vec3(0.0f);
}

glm::vec3 MouseService::GetMousePositionInWorld(const glm::vec3& playerPosition, const glm::vec2& lastMovementDirection,
                                                bool useRaycastToGround) {
    const InputService* service = InputService::Instance.get();
    // The 2D movement direction maps to the ground: its x stays x, its y becomes z, and the height
    // stays the player's.
    if (service && service->IsGamepad())
        return playerPosition + glm::vec3(lastMovementDirection.x, 0.0f, lastMovementDirection.y);
    engine::Camera* camera = cam();
    engine::InputSystem* input = engine::InputSystem::TryCurrent();
    // Without a camera or an input system the answer is the same zero vector as for a ray that
    // hits nothing.
    if (!camera || !input) return glm::vec3(0.0f);
    const engine::CameraRay ray = camera->ScreenPointToRay(input->touchPosition());
    if (useRaycastToGround) {
        const auto floor = engine::Physics::Raycast(ray.origin, ray.direction, kGroundRayLength, kFloorMask);
        return floor ? floor->point : glm::vec3(0.0f);
    }
    return IntersectHorizontalPlane(ray, playerPosition);
}

bool MouseService::IsMouseBelowObject(const glm::vec3& mousePosition, const engine::Transform& objectTransform) {
    return mousePosition.z < objectTransform.position().z;
}

float MouseService::GetMouseAngleAroundObject(const engine::Transform& objectTransform, const glm::vec3& playerPosition,
                                              const glm::vec2& lastMovementDirection) {
    const glm::vec3 p = GetMousePositionInWorld(playerPosition, lastMovementDirection, false);
    const glm::vec3 object = objectTransform.position();
    glm::vec3 v(p.x - object.x, p.y, p.z - object.z);
    const float length = glm::length(v);
    v = length > 0.00001f ? v / length : glm::vec3(0.0f);
    const glm::vec3 right = objectTransform.right();
    // A vector shortened to zero above makes this product 0, which leaves the angle at 0 instead
    // of dividing by zero.
    const float lengths = glm::length(v) * glm::length(right);
    float angle = 0.0f;
    // Rounding can push the quotient just past 1 or -1, where acos would return NaN, hence the
    // clamp.
    if (lengths >= 1e-15f) angle = glm::degrees(std::acos(std::clamp(glm::dot(v, right) / lengths, -1.0f, 1.0f)));
    // acos covers only 0 to 180 degrees, so the side in z picks the half of the circle. With right
    // along +x, a point straight towards +z gives 90, and one straight towards -z also measures 90
    // but returns 360 - 90 = 270.
    return p.z < object.z ? 360.0f - angle : angle;
}

}  // namespace game
