#pragma once
// MovingUnit: a unit on a character controller. Each frame it walks toward GetMoveDirection()
// with a short acceleration (drag) and a constant fall, or along a list of points given by
// StartPath; it faces left or right by mirroring its sprite, and its sprite wobbles with
// footsteps that sound like the floor under it. While it walks it leaves pooled effects behind:
// dust puffs on dry ground, footprints (alternating left and right) on the beach, ripples in
// water and splashes in the pond, each at its own interval of scaled time.
//
// Nothing moves while the game is paused (scaled frame time 0), in the first two frames after
// the unit is created, without an enabled controller, or with DisableMovement. A path ends by
// reaching its last point or by a teleport to it (OnFinishPath), or by CancelPath or a new
// StartPath (OnCancelPath); a looping path never ends by itself. A path with no points arrives
// at once. Screen-vertical movement is sped up by 1.414 so it looks as fast as horizontal
// movement under the tilted camera.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "game/Gameplay/Units/BaseUnit.h"

namespace engine {
class CharacterController;
}

namespace game {

class CharacterAnimator;

class MovingUnit : public BaseUnit {
public:
    enum class FacingDirection { Right = 0, Left = 1, None = 2 };

    static void Describe(engine::Fields<MovingUnit>& f);

    engine::CharacterController* characterController = nullptr;
    float drag = 10.0f;
    float movementSpeed = 5.0f;
    FacingDirection currentDirection = FacingDirection::Right;
    glm::vec2 LastMovementDirection{0.0f};
    CharacterAnimator* idleSqueeze = nullptr;
    /// The unit does not move at all.
    bool DisableMovement = false;
    bool OnPath = false;
    /// The unit keeps its path but neither moves nor advances on it.
    bool OnPathPaused = false;
    bool InWater = false;
    bool InPond = false;
    bool InLeaves = false;
    bool OnSand = false;
    /// Height of the pond's surface; a water volume sets its own when entered.
    static float PondHeight;

    engine::Event<> OnFinishPath;
    engine::Event<> OnCancelPath;
    engine::Event<> OnPathIncremented;

    FacingDirection LastFacingDirection() const { return _lastFacingDirection; }
    void SetLastFacingDirection(FacingDirection direction) { _lastFacingDirection = direction; }

    void Awake() override;
    void Start() override;
    void Update() override;

    virtual glm::vec3 GetMoveDirection();
    /// Places the unit at `position` with its controller switched off around the move.
    virtual void TeleportToPosition(const glm::vec3& position, FacingDirection newDirection);
    virtual void CancelPath(bool setDirection);

    void StartPath(const std::vector<glm::vec3>& points, FacingDirection finalDirection, bool walking,
                   bool teleportToFinal, bool loopingPath, bool canTeleportToStart, float customMoveSpeed);
    void IncrementPath();
    void TeleportToFinalPointOnPath();
    void SetFacingDirection(FacingDirection direction);
    FacingDirection GetDirectionFromVector3(const glm::vec3& direction) const;
    int FindClosestPointOnPath() const;
    /// The footstep surface of the floor under `transform` (-1 when there is none).
    static int GetFloorType(const engine::Transform& transform);
    /// The surface a floor collider's object name stands for (-1 for none).
    static int FloorTypeFromName(const std::string& name);

    float currentSpeed() const { return _currentSpeed; }
    const glm::vec3& velocity() const { return _velocity; }
    const glm::vec3& currentGoalPosition() const { return _currentGoalPosition; }
    int currentPathIndex() const { return _currentPathIndex; }
    const std::vector<glm::vec3>& travelPath() const { return _travelPath; }

protected:
    void Move(glm::vec3 direction);
    void FinishedMoving(const glm::vec3& direction);

private:
    void FinishPath();
    void PlaceWithControllerOff(const glm::vec3& position);
    void UpdateWalkAnimation(const glm::vec3& direction);
    void LeaveTrail(float dt);
    void LeaveRipples(const glm::vec3& position, float yaw, float dt);
    void LeaveDust(const glm::vec3& position, float yaw, float dt);
    void LeaveFootprint(const glm::vec3& position, float yaw, float dt);

    bool _firstFrame = true;
    bool _secondFrame = true;
    glm::vec3 _velocity{0.0f};
    float _currentSpeed = 5.0f;
    float _gravityConstant = -9.81f;
    FacingDirection _lastFacingDirection = FacingDirection::Right;
    glm::vec3 _currentGoalPosition{0.0f};
    int _currentPathIndex = 0;
    std::vector<glm::vec3> _travelPath;
    glm::vec3 _pathDirectionVector{0.0f};
    bool _flippedOnStart = false;
    FacingDirection _endPathDirection = FacingDirection::None;
    bool _teleportToFinalPathPosition = false;
    bool _loopingPath = false;
    // Trail timers: each gathers scaled time and leaves one effect per interval.
    float _dustMax = 0.25f;
    float _dustCapacitor = 0.0f;
    float _rippleMax = 0.25f;
    float _rippleCapacitor = 0.0f;
    /// The next footprint is the right one (prints alternate).
    bool _stepOn = true;
    float _sandMax = 0.15f;
    float _sandCapacitor = 0.0f;
    /// Counts the starts and ends of paths, so a step can tell that its path changed under it.
    unsigned _pathSerial = 0;
};

}  // namespace game

namespace engine {
template <>
struct EnumNames<game::MovingUnit::FacingDirection> {
    using F = game::MovingUnit::FacingDirection;
    static constexpr std::array<std::pair<std::string_view, F>, 3> names{
        {{"Right", F::Right}, {"Left", F::Left}, {"None", F::None}}};
};
}  // namespace engine
