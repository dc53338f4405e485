/*
 * Moves a unit and keeps its path, sprite and trail in step. In an active frame Update passes
 * GetMoveDirection's result to Move, which shifts the controller and ends in FinishedMoving; that
 * checks arrival, updates the walk animation and leaves effects. Arrival goes to IncrementPath,
 * which picks the next goal, wraps a loop, teleports or calls FinishPath. FinishPath and the
 * path-ending teleport call FinishedMoving again with a zero direction, so OnPath must be off by
 * then, and _pathSerial tells the outer call that its path is gone.
 */
#include "game/Gameplay/Units/MovingUnit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/RunStatics.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/Gameplay/Units/CharacterAnimator.h"
#include "game/Utility/DebugService.h"
#include "game/Utility/Pooling/BasePool.h"
#include "game/Utility/Pooling/PoolService.h"
#include "game/Utility/TimeService.h"

namespace game {
namespace {

constexpr engine::LayerMask kFloorMask = 64;
constexpr float kArrivalDistanceSquared = 0.25f;
constexpr float kTeleportToStartDistanceSquared = 140.0f;
constexpr float kScreenVerticalSpeedUp = 1.414f;
// Matches the type of the Beach and Shore names below; a floor named only "Sand" gets 7 and leaves
// no footprints.
constexpr int kSand = 8;
constexpr int kPuddle = 5;
constexpr int kLeaves = 6;
constexpr int kPond = 10;
// A walk slower than this (squared length of the direction) leaves no trail.
constexpr float kTrailDirectionSquared = 0.1f;
constexpr float kPondRippleInterval = 0.125f;
constexpr float kWaterRippleInterval = 0.25f;
constexpr float kFootprintSideOffset = 0.6f;
constexpr float kDegreesPerRadian = 57.29578f;

struct FloorName {
    std::array<std::string_view, 3> words;
    int type;
};

// Tested in this order: the first match wins ("BeachSand" is beach, not sand).
constexpr std::array<FloorName, 8> kFloorNames{{
    {{"Wood", "stair", ""}, 2},
    {{"Tiles", "Kitchen", ""}, 3},
    {{"Carpet", "Server", "FloorVan"}, 1},
    {{"Side", "Road", ""}, 0},
    {{"Grass", "", ""}, 4},
    {{"Beach", "Shore", "shore"}, 8},
    {{"Sand", "", ""}, 7},
    {{"slide", "", ""}, 9},
}};

// An effect from one of PoolService's pools, or none when the service or that pool is missing.
engine::GameObject* SpawnEffect(engine::Ref<BasePool> PoolService::*pool, const glm::vec3& position,
                                const glm::vec3& eulerDegrees) {
    PoolService* service = PoolService::Instance.get();
    BasePool* source = service ? (service->*pool).get() : nullptr;
    engine::GameObject* effect = source ? source->Spawn(position) : nullptr;
    if (effect) effect->transform()->setEulerAngles(eulerDegrees);
    return effect;
}

// Gathers dt into a timer; true (and the interval taken off) once the timer has passed it.
bool TimerElapsed(float& capacitor, float interval, float dt) {
    // A long frame fires once and keeps the rest: with an interval of 0.25, a timer at 0.24 and dt
    // 0.02 give 0.26, so it fires and 0.01 stays.
    capacitor += dt;
    if (capacitor <= interval) return false;
    capacitor -= interval;
    return true;
}

float GroundDistanceSquared(const glm::vec3& a, const glm::vec3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

}  // namespace

CASEBOOK_REGISTER_COMPONENT(MovingUnit)

float MovingUnit::PondHeight = -1.65f;

// The static outlives a run, so a height set by a water volume would otherwise carry over into the
// next.
CASEBOOK_RESET_EACH_RUN([] { MovingUnit::PondHeight = -1.65f; })

void MovingUnit::Describe(engine::Fields<MovingUnit>& f) {
    f.Inherit<BaseUnit>();
    f("characterController", &MovingUnit::characterController);
    f("drag", &MovingUnit::drag);
    f("movementSpeed", &MovingUnit::movementSpeed);
    f("currentDirection", &MovingUnit::currentDirection);
    f("idleSqueeze", &MovingUnit::idleSqueeze);
    f("DisableMovement", &MovingUnit::DisableMovement);
}

void MovingUnit::Awake() {
    if (!characterController) characterController = GetComponent<engine::CharacterController>();
    if (!idleSqueeze) idleSqueeze = GetComponentInChildren<CharacterAnimator>(true);
}

void MovingUnit::Start() {
    _currentSpeed = movementSpeed;
    if (_flippedOnStart) return;
    _flippedOnStart = true;
    if (idleSqueeze) idleSqueeze->Flip(currentDirection == FacingDirection::Right, true);
}

void MovingUnit::Update() {
    // Paused frames leave before the two flags are used up, so the two idle frames are both
    // unpaused ones.
    if (TimeService::DeltaTime() == 0.0f) return;
    if (_firstFrame) {
        _firstFrame = false;
        return;
    }
    if (_secondFrame) {
        _secondFrame = false;
        return;
    }
    if (characterController && characterController->IsActiveAndEnabled() && !DisableMovement) Move(GetMoveDirection());
}

glm::vec3 MovingUnit::GetMoveDirection() {
    if (!OnPath) return glm::vec3(0.0f);
    glm::vec3 toGoal = _currentGoalPosition - transform()->position();
    toGoal.y = 0.0f;
    const float length = glm::length(toGoal);
    _pathDirectionVector = length > 1e-5f ? toGoal / length : glm::vec3(0.0f);
    if (OnPathPaused) _pathDirectionVector = glm::vec3(0.0f);
    LastMovementDirection = {_pathDirectionVector.x, _pathDirectionVector.z};
    return _pathDirectionVector;
}

void MovingUnit::Move(glm::vec3 direction) {
    const float dt = TimeService::DeltaTime();
    // With drag 10 and dt 0.02 each frame closes 0.2 of the gap: toward speed 5 the velocity goes
    // 0, 1, 1.8. The clamp keeps a frame longer than 0.1 s from overshooting the target.
    const float blend = std::clamp(dt * drag, 0.0f, 1.0f);
    // Applied after normalising, so a straight vertical walk at speed 5 aims for 7.07.
    direction.z *= kScreenVerticalSpeedUp;
    _velocity += (direction * _currentSpeed - _velocity) * blend;
    // The fall is a constant displacement per second, not a speed that builds up.
    if (!OnPathPaused) characterController->Move({dt * _velocity.x, dt * _velocity.y + dt * _gravityConstant, dt * _velocity.z});
    FinishedMoving(direction);
}

void MovingUnit::FinishedMoving(const glm::vec3& direction) {
    LastMovementDirection = {direction.x, direction.z};
    if (OnPath && GroundDistanceSquared(transform()->position(), _currentGoalPosition) < kArrivalDistanceSquared) {
        // IncrementPath can end the path, and its listeners can start another. A changed serial
        // stops this step here, since its old direction would start the walk animation again after
        // FinishPath stopped it.
        const unsigned serial = _pathSerial;
        IncrementPath();
        if (_pathSerial != serial) return;
    }
    UpdateWalkAnimation(direction);
    if (glm::dot(direction, direction) > kTrailDirectionSquared) LeaveTrail(TimeService::DeltaTime());
}

void MovingUnit::UpdateWalkAnimation(const glm::vec3& direction) {
    if (glm::dot(direction, direction) <= 0.0f) {
        if (idleSqueeze) idleSqueeze->StopWalks();
        return;
    }
    // The floor is probed only while walking, so OnSand keeps its last value when the unit stands
    // still.
    const int floorType = GetFloorType(*transform());
    OnSand = floorType == kSand;
    if (!idleSqueeze) return;
    // Pond wins over water, water over leaves, and leaves over the floor's own name.
    const int surface = InPond ? kPond : InWater ? kPuddle : InLeaves ? kLeaves : floorType;
    idleSqueeze->StartWalks(surface);
    // The cap matters for vertical walks, whose velocity can reach 1.414 times the speed.
    idleSqueeze->Walks(std::min(glm::length(_velocity), movementSpeed), false);
    if (direction.x != 0.0f) {
        idleSqueeze->Flip(direction.x > 0.0f, false);
        currentDirection = GetDirectionFromVector3(direction);
    }
}

// Works from LastMovementDirection, whose y holds the world z. A walk to the right, (1, 0), gives
// a yaw of -90, and one along +z gives -180. Water replaces dust and footprints, and InPond
// matters here only while InWater is set as well.
void MovingUnit::LeaveTrail(float dt) {
    // The effects point back along the walk.
    const float yaw = std::atan2(LastMovementDirection.y, LastMovementDirection.x) * -kDegreesPerRadian - 90.0f;
    const glm::vec3 position = transform()->position();
    if (InWater) {
        LeaveRipples(position, yaw, dt);
        return;
    }
    LeaveDust(position, yaw, dt);
    if (OnSand) LeaveFootprint(position, yaw, dt);
}

void MovingUnit::LeaveRipples(const glm::vec3& position, float yaw, float dt) {
    if (!TimerElapsed(_rippleCapacitor, _rippleMax, dt)) return;
    const glm::vec3 turned(0.0f, yaw, 0.0f);
    // The interval chosen here applies from the next ripple on, so the first one after entering
    // the pond still waits the old 0.25 s.
    if (InPond) {
        // Wading through the pond splashes twice as often, on the pond's surface.
        _rippleMax = kPondRippleInterval;
        const glm::vec3 surface(position.x, PondHeight, position.z);
        SpawnEffect(&PoolService::WaterImpactPool, surface, turned);
        SpawnEffect(&PoolService::WaterRipplePool, surface, turned);
        return;
    }
    _rippleMax = kWaterRippleInterval;
    SpawnEffect(&PoolService::WaterRipplePool, position - glm::vec3(0.0f, 1.0f, 0.0f), turned);
}

void MovingUnit::LeaveDust(const glm::vec3& position, float yaw, float dt) {
    if (!TimerElapsed(_dustCapacitor, _dustMax, dt)) return;
    SpawnEffect(&PoolService::WalkingDustPool, position + glm::vec3(0.0f, -0.8f, 0.15f), {0.0f, yaw, 0.0f});
}

void MovingUnit::LeaveFootprint(const glm::vec3& position, float yaw, float dt) {
    if (!TimerElapsed(_sandCapacitor, _sandMax, dt)) return;
    engine::GameObject* print =
        SpawnEffect(&PoolService::SandFootstepPool, position - glm::vec3(0.0f, 1.0f, 0.0f), {-90.0f, 0.0f, yaw});
    if (print && print->transform()->childCount() > 0) {
        engine::Transform& foot = *print->transform()->GetChild(0);
        const glm::vec3 local = foot.localPosition();
        // Set on every spawn, because a pooled print may still have the side of its last use.
        foot.setLocalPosition({_stepOn ? kFootprintSideOffset : -kFootprintSideOffset, local.y, local.z});
    }
    _stepOn = !_stepOn;
}

void MovingUnit::IncrementPath() {
    ++_currentPathIndex;
    OnPathIncremented.Invoke();
    const int count = static_cast<int>(_travelPath.size());
    if (_currentPathIndex < count) {
        // With three points and the flag set, reaching the second makes the index 2, and the unit
        // jumps to the third instead of walking.
        if (_currentPathIndex == count - 1 && _teleportToFinalPathPosition) {
            TeleportToFinalPointOnPath();
            return;
        }
        _currentGoalPosition = _travelPath[static_cast<std::size_t>(_currentPathIndex)];
        return;
    }
    if (_loopingPath && count > 0) {
        _currentPathIndex = 0;
        _currentGoalPosition = _travelPath.front();
        return;
    }
    FinishPath();
}

// Clears OnPath before FinishedMoving, which would otherwise find the goal reached and advance
// again. The event comes last, so a listener may start a new path without this method overwriting
// its speed or facing.
void MovingUnit::FinishPath() {
    OnPath = false;
    ++_pathSerial;
    FinishedMoving(glm::vec3(0.0f));
    SetFacingDirection(_endPathDirection);
    SetLastFacingDirection(_endPathDirection);
    _currentSpeed = movementSpeed;
    OnFinishPath.Invoke();
}

// Replaces any current path. customMoveSpeed counts only with walking set and above 0; otherwise a
// walking unit gets speed 1.
void MovingUnit::StartPath(const std::vector<glm::vec3>& points, FacingDirection finalDirection, bool walking,
                           bool teleportToFinal, bool loopingPath, bool canTeleportToStart, float customMoveSpeed) {
    if (walking) {
        _currentSpeed = 1.0f;
        if (customMoveSpeed > 0.0f) _currentSpeed = customMoveSpeed;
    }
    // Fires before the new points are stored, so listeners still see the old path.
    if (OnPath) OnCancelPath.Invoke();
    ++_pathSerial;
    _travelPath = points;
    _loopingPath = loopingPath;
    _endPathDirection = finalDirection;
    _teleportToFinalPathPosition = teleportToFinal;
    if (_travelPath.empty()) {
        // Nothing to walk: the unit has already arrived.
        FinishPath();
        return;
    }
    OnPath = true;
    _currentPathIndex = loopingPath ? FindClosestPointOnPath() : 0;
    _currentGoalPosition = _travelPath[static_cast<std::size_t>(_currentPathIndex)];
    if (!canTeleportToStart) return;
    const glm::vec3 offset = _currentGoalPosition - transform()->position();
    const bool far = glm::dot(offset, offset) > kTeleportToStartDistanceSquared;
    // The full distance, height included, decides: about 11.8 units. A single point with
    // teleportToFinal is placed directly, and IncrementPath then finishes the path at once unless
    // it loops.
    if (far || (teleportToFinal && _travelPath.size() == 1)) {
        PlaceWithControllerOff(_currentGoalPosition);
        IncrementPath();
    }
}

void MovingUnit::TeleportToFinalPointOnPath() {
    if (!OnPath) return;
    // Off before the teleport, which ends in FinishedMoving and could advance the path again.
    OnPath = false;
    ++_pathSerial;
    _currentSpeed = movementSpeed;
    TeleportToPosition(_travelPath.back(), _endPathDirection);
    OnFinishPath.Invoke();
}

void MovingUnit::PlaceWithControllerOff(const glm::vec3& position) {
    const bool controllerOn = characterController && characterController->enabled();
    if (controllerOn) characterController->setEnabled(false);
    transform()->setPosition(position);
    if (controllerOn) characterController->setEnabled(true);
}

void MovingUnit::TeleportToPosition(const glm::vec3& position, FacingDirection newDirection) {
    PlaceWithControllerOff(position);
    FinishedMoving(glm::vec3(0.0f));
    SetFacingDirection(newDirection);
    SetLastFacingDirection(newDirection);
}

// OnCancelPath fires even when no path was running.
void MovingUnit::CancelPath(bool setDirection) {
    if (setDirection) {
        SetFacingDirection(_endPathDirection);
        SetLastFacingDirection(_endPathDirection);
    }
    OnPath = false;
    ++_pathSerial;
    OnCancelPath.Invoke();
}

void MovingUnit::SetFacingDirection(FacingDirection direction) {
    if (direction == FacingDirection::None) direction = currentDirection;
    _flippedOnStart = true;
    if (idleSqueeze) idleSqueeze->Flip(direction == FacingDirection::Right, false);
    currentDirection = direction;
}

// Only the sign of x counts: (-0.2, 0, 0.9) gives Left, while (0, 0, 1) keeps the current facing.
MovingUnit::FacingDirection MovingUnit::GetDirectionFromVector3(const glm::vec3& direction) const {
    const glm::vec3 ground(direction.x, 0.0f, direction.z);
    const float length = glm::length(ground);
    const float x = length > 1e-5f ? ground.x / length : 0.0f;
    if (x > 0.0f) return FacingDirection::Right;
    if (x < 0.0f) return FacingDirection::Left;
    return currentDirection;
}

int MovingUnit::FindClosestPointOnPath() const {
    int best = 0;
    // Points 999 units away or farther never win; the result then stays 0, as it does for an empty
    // path.
    float bestDistance = 999.0f;
    const glm::vec3 position = transform()->position();
    for (std::size_t i = 0; i < _travelPath.size(); ++i) {
        const float distance = glm::length(_travelPath[i] - position);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// Case matters, and the table's order decides: "KitchenCarpet" is 3, not 1. Empty words only pad
// the rows and are skipped, since find would match them in any name.
int MovingUnit::FloorTypeFromName(const std::string& name) {
    for (const FloorName& floor : kFloorNames)
        for (const std::string_view word : floor.words)
            if (!word.empty() && name.find(word) != std::string::npos) return floor.type;
    return -1;
}

int MovingUnit::GetFloorType(const engine::Transform& transform) {
    // The ray runs from 0.15 to 2.15 units below the position.
    const glm::vec3 origin = transform.position() - glm::vec3(0.0f, 0.15f, 0.0f);
    const auto hit = engine::Physics::Raycast(origin, {0.0f, -1.0f, 0.0f}, 2.0f, kFloorMask);
    if (!hit) {
        DebugService::Log("not hit floor");
        return -1;
    }
    return FloorTypeFromName(hit->collider->gameObject()->name());
}

}  // namespace game
