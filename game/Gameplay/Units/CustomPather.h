#pragma once
// CustomPather: asks the path grid for corner paths and walks its unit along them. Following a
// target, it asks again every 0.3 s of game time while the target has moved; walking to a point,
// it asks once. A request runs until the unit reaches the end of its path, a new request replaces
// it, the grid answers with an error (logged "path was not found: " + the text), or StopPath.
// Answers come a frame or more after the request.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/Fields.h"
#include "engine/nav/NavPath.h"
#include "game/Gameplay/Units/MovingUnit.h"

namespace engine {
class Seeker;
}

namespace game {

class CustomPather : public engine::Behaviour {
public:
    static void Describe(engine::Fields<CustomPather>& f);

    engine::Seeker* seeker = nullptr;
    engine::NavPath path;
    MovingUnit* unit = nullptr;
    MovingUnit::FacingDirection endDirection = MovingUnit::FacingDirection::None;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Follows a moving target (the follower behind the detective).
    void FindAndStartPath(engine::Transform& target);
    /// Walks to a point (a tap on the ground, a prompt dot).
    void FindAndStartPath(const glm::vec3& position, MovingUnit::FacingDirection facingDirection);
    /// Stops asking again; the unit walks on along the path it has.
    void StopPath() { OnPathFinished(); }
    void OnPathFinished();
    void OnPathFound(const engine::NavPath& found);

    bool isPathMoving() const { return _pathMoving; }
    bool hasFoundPath() const { return _foundPath; }
    const glm::vec3& targetPosition() const { return _targetPosition; }

private:
    void RequestPath(const glm::vec3& goal);

    float _updatePathTime = 0.3f;
    float _updateCapacitor = 0.0f;
    bool _foundPath = false;
    bool _pathMoving = false;
    engine::Ref<engine::Transform> _target;
    glm::vec3 _targetPosition{0.0f};
};

}  // namespace game
