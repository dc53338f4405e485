#pragma once
// MouseService: the pointer service. It shows the pressed or lifted cursor picture, lifts it
// after every map change (so the picture never stays pressed across one), and turns the touch
// point into a point in the world for the detective's tap-to-move.
//
// Singleton as InputService. It hears Start and Mouse0 in both maps (HybridInput) from its
// start on. ForceMouseUp runs the Mouse0Up hook after two real frames (a delayed call of twice
// the frame's real time on real time).
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/Fields.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/InputSystemPlus/Base/HybridInput.h"

namespace game {

class MouseService : public HybridInput {
public:
    /// Cursor pictures by sprite name, set in the scene.
    std::string cursorUp;
    std::string cursorDown;

    static void Describe(engine::Fields<MouseService>& f) {
        f("cursorUp", &MouseService::cursorUp);
        f("cursorDown", &MouseService::cursorDown);
    }

    static engine::Ref<MouseService> Instance;

    engine::Camera* cam();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Mouse0Down() override;
    void Mouse0Up() override;

    void ForceMouseUp(const std::string& actionMap);

    /// The touch point in the world: on the horizontal plane through the player, or (with the
    /// ground ray) where the ray, 1000 units long, first meets the floor layer (6); the zero
    /// vector when it meets nothing. With a pad, the point one step ahead of the player along
    /// its last movement direction.
    glm::vec3 GetMousePositionInWorld(const glm::vec3& playerPosition, const glm::vec2& lastMovementDirection,
                                      bool useRaycastToGround);
    static bool IsMouseBelowObject(const glm::vec3& mousePosition, const engine::Transform& objectTransform);
    float GetMouseAngleAroundObject(const engine::Transform& objectTransform, const glm::vec3& playerPosition,
                                    const glm::vec2& lastMovementDirection);

    /// Where a ray meets the horizontal plane through `planePoint`; the zero vector when it runs
    /// along the plane or the plane lies behind it.
    static glm::vec3 IntersectHorizontalPlane(const engine::CameraRay& ray, const glm::vec3& planePoint);

private:
    engine::Ref<engine::Camera> _cam;
    engine::Tween forceUpCall_;
};

}  // namespace game
