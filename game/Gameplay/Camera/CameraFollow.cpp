/*
 * Moves and sizes the camera rig once per frame in LateUpdate: the size change runs first, then
 * the ground extents, then either the path or the follow, and last the shake. Public calls such as
 * ChangeRoom, StartPath and Screenshake mostly set up state that these steps consume later; only
 * the instant room entry and the teleport place the rig themselves. Path travel and size changes
 * share `_currentGoalTarget`, whose travel time paces both. The follow is driven by
 * `_moveCameraLerpSpeed`, which events lower and StepFollow raises again.
 */
#include "game/Gameplay/Camera/CameraFollow.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/TypeRegistry.h"
#include "game/Dialogue/DialogueService.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "game/Utility/ServiceSingleton.h"
#include "game/Utility/SettingsService.h"
#include "game/Utility/TimeService.h"

namespace game {
namespace {

// The ground seen under the tilted camera is deeper than the screen is high.
constexpr float kGroundDepthPerHeight = 1.414f;
constexpr float kRoomChangeTravelTime = 1.0f;
// Follow speeds are the share of the remaining gap closed in one late step: at 0.1, a gap of 10
// units shrinks to 9.
constexpr float kEaseBackSpeed = 0.1f;
constexpr float kDialogueFollowSpeed = 0.01f;
constexpr float kFollowSpeedGrowth = 0.1f;
// Height closes 5% of its gap per step whatever the follow speed is, so it lags behind even when x
// and z snap to the goal.
constexpr float kHeightFollow = 0.05f;

}  // namespace

CASEBOOK_REGISTER_COMPONENT(CameraFollow)

engine::Ref<CameraFollow> CameraFollow::Instance;

void CameraFollow::Describe(engine::Fields<CameraFollow>& f) {
    f("cam", &CameraFollow::cam);
    f("target", &CameraFollow::target);
    f("Size", &CameraFollow::Size);
    f("canFollow", &CameraFollow::canFollow);
    f("cameraRooms", &CameraFollow::cameraRooms);
    f("screenshakeParent", &CameraFollow::screenshakeParent);
}

// Fast start and slow end: 0 gives 0, 0.5 gives about 0.71, 1 gives 1. EvaluateSineIn mirrors it,
// with about 0.29 at 0.5.
float CameraFollow::EvaluateSineOut(float x) { return std::sin(x * glm::pi<float>() / 2.0f); }
float CameraFollow::EvaluateSineIn(float x) { return 1.0f - std::cos(x * glm::pi<float>() / 2.0f); }

void CameraFollow::Awake() {
    // A copy that loses the claim must leave before it touches the camera.
    if (!ClaimInstance(Instance, this)) return;
    if (!cam) cam = GetComponentInChildren<engine::Camera>(true);
    // With the default size of 20 this gives 20 × 0.73 = 14.6. A size change already under way
    // keeps control of the camera.
    if (cam && !_changingCameraSize) SetOrthographicSize(std::max(kMinimumSize, Size * _sizeModifier));
}

void CameraFollow::OnEnable() { DialogueService::OnStartConversation.Add(this, &CameraFollow::StartDialogue); }

void CameraFollow::OnDisable() { DialogueService::OnStartConversation.Remove(this, &CameraFollow::StartDialogue); }

void CameraFollow::Start() {
    if (cameraRooms.Rooms.empty()) return;
    // Room 0 is only a first guess that makes the index valid; the lookup below then enters the
    // room the target really stands in, so OnChangeRoom can be raised twice here.
    if (!cameraRooms.CurrentRoom()) cameraRooms.EnterRoom(0);
    if (const auto room = cameraRooms.ComputeCurrentRoom(TargetPosition())) ChangeRoom(*room, true);
}

// Without a target the rig aims at its own position, so only the room limits can move it.
glm::vec3 CameraFollow::TargetPosition() const { return target ? target->position() : transform()->position(); }

void CameraFollow::StartDialogue() { _moveCameraLerpSpeed = kDialogueFollowSpeed; }

// --- rooms -----------------------------------------------------------------------------------

void CameraFollow::ChangeRoom(const std::string& id, bool instant) {
    // An unknown id keeps the current room, and the apply step then runs for that one.
    cameraRooms.EnterRoom(id);
    instant ? ApplyRoomInstantly() : ApplyRoomSmoothly();
}

void CameraFollow::ChangeRoom(int index, bool instant) {
    cameraRooms.EnterRoom(index);
    instant ? ApplyRoomInstantly() : ApplyRoomSmoothly();
}

void CameraFollow::EnterPreviousRoom() {
    // Entering swaps the two indices, so a second call leads back to the room just left.
    if (cameraRooms.PreviousRoomIndex() >= 0) ChangeRoom(cameraRooms.PreviousRoomIndex(), true);
}

float CameraFollow::RoomSizeOrFallback() const {
    const Room* room = cameraRooms.CurrentRoom();
    return room && room->CameraSize > 0.0f ? room->CameraSize : Size;
}

void CameraFollow::ApplyRoomInstantly() {
    // The order matters: the extents are computed from the size, and the position is clamped with
    // the extents. Placing the rig first would clamp it for the old view.
    SetOrthographicSize(std::max(kMinimumSize, _sizeModifier * RoomSizeOrFallback()));
    UpdateWorldExtents();
    transform()->setPosition(GetClosestPositionInsideRoom(TargetPosition()));
}

void CameraFollow::ApplyRoomSmoothly() {
    // A fresh goal drops the travel time of an earlier path point, which would otherwise pace this
    // size change.
    _currentGoalTarget = MoveCamera{};
    _currentGoalTarget.TravelTime = kRoomChangeTravelTime;
    _hasGoal = true;
    _moveCameraLerpSpeed = kEaseBackSpeed;
    const Room* room = cameraRooms.CurrentRoom();
    ChangeCameraSize((room ? room->CameraSize : Size) * _sizeModifier);
}

glm::vec3 CameraFollow::GetClosestPositionInsideRoom(const glm::vec3& position) const {
    const Room* room = cameraRooms.CurrentRoom();
    if (!room) return position;
    const auto clampAxis = [](float value, float centre, float length, float extent) {
        // Extents are half the view. A room of length 30 centred on 10 with extent 8 allows 3 to
        // 17; one of length 12 is shorter than the view of 16 and yields its centre. This test
        // also keeps the lower clamp bound from passing the upper one, which std::clamp requires.
        if (length < extent * 2.0f) return centre;
        return std::clamp(value, centre - length / 2.0f + extent, centre + length / 2.0f - extent);
    };
    // Rooms are flat rectangles on the ground, so the y of Dimensions is a world z.
    return {clampAxis(position.x, room->Dimensions.x, room->Width(), _cameraWorldExtents.x), position.y,
            clampAxis(position.z, room->Dimensions.y, room->Height(), _cameraWorldExtents.z)};
}

glm::vec3 CameraFollow::GetCameraPosition(float lerp) const {
    const glm::vec3 current = transform()->position();
    const glm::vec3 goal = GetClosestPositionInsideRoom(TargetPosition());
    const float l = std::clamp(lerp, 0.0f, 1.0f);
    return {current.x + l * (goal.x - current.x), current.y + kHeightFollow * (goal.y - current.y),
            current.z + l * (goal.z - current.z)};
}

// --- size ------------------------------------------------------------------------------------

void CameraFollow::SetOrthographicSize(float size) {
    if (cam) cam->orthographicSize = size;
}

void CameraFollow::ChangeCameraSize(float newSize) {
    // The start size is taken from the camera as it is now, so a change that interrupts another
    // continues without a jump.
    _previousSize = orthographicSize();
    float wanted = newSize * _sizeModifier;
    if (wanted < kMinimumSize) {
        const Room* room = cameraRooms.CurrentRoom();
        // Too small a result is recomputed from the room with the modifier applied once. A smooth
        // entry to a room of size 7 asks for 7 × 0.73 × 0.73 = 3.73 and gets 5.11; size 5 ends at
        // 4.
        wanted = std::max(kMinimumSize, (room ? room->CameraSize : Size) * _sizeModifier);
    }
    _newSize = wanted;
    if (wanted == orthographicSize()) return;
    _cameraSizeCapacitor = 0.0f;
    _changingCameraSize = true;
}

void CameraFollow::StepSizeChange() {
    if (!_changingCameraSize) return;
    const float travelTime = _hasGoal ? _currentGoalTarget.TravelTime : kRoomChangeTravelTime;
    if (travelTime <= 0.0f) {
        SetOrthographicSize(_newSize);
        _changingCameraSize = false;
        return;
    }
    _cameraSizeCapacitor += TimeService::PCDeltaTime();
    // On a path the change is stretched over the point's travel time; elsewhere the elapsed
    // seconds serve directly, so it takes one second. Going from 20 to 10 with travel time 4, one
    // second gives t = 0.25, an eased 0.38 and a size of about 16.2.
    const float t = _onPath ? _cameraSizeCapacitor / travelTime : _cameraSizeCapacitor;
    if (t > 1.0f) {
        // The change lands exactly on the wanted size rather than a hair short of it.
        SetOrthographicSize(_newSize);
        _changingCameraSize = false;
        return;
    }
    SetOrthographicSize(_previousSize + std::clamp(EvaluateSineOut(t), 0.0f, 1.0f) * (_newSize - _previousSize));
}

void CameraFollow::UpdateWorldExtents() {
    if (!cam) return;
    const glm::vec2 screen(cam->aspect(), cam->orthographicSize * 2.0f);
    // The extents depend on aspect and size alone, so they are recomputed only when one of them
    // changes. Aspect 1.6 and size 10 give 16 across and 14.14 in depth.
    if (screen == _screenSize) return;
    _screenSize = screen;
    _cameraWorldExtents = {cam->aspect() * cam->orthographicSize, 0.0f,
                           kGroundDepthPerHeight * cam->orthographicSize};
}

// --- the late step ---------------------------------------------------------------------------

void CameraFollow::LateUpdate() {
    StepSizeChange();
    UpdateWorldExtents();
    if (_onPath) StepPath();
    else StepFollow();
    if (_screenshaking) StepShake();
}

void CameraFollow::StepFollow() {
    // Leaving here also stops the speed growth, so the low speed set by StartDialogue is still in
    // force when the conversation ends.
    if (!canFollow || DialogueService::InDialogue) return;
    transform()->setPosition(GetCameraPosition(_moveCameraLerpSpeed));
    if (_moveCameraLerpSpeed < 1.0f) _moveCameraLerpSpeed += engine::Time::fixedDeltaTime() * kFollowSpeedGrowth;
}

// --- camera paths ----------------------------------------------------------------------------

glm::vec3 CameraFollow::PointPosition(const MoveCamera& point) {
    return point.Target ? point.Target->position() : point.Position;
}

void CameraFollow::StartPath(const std::vector<MoveCamera>& points) {
    // An empty list leaves a running path alone, and it guarantees that `_travelPath` has a last
    // point whenever `_onPath` is set.
    if (points.empty()) return;
    _onPath = true;
    _travelPath = points;
    _currentPathIndex = 0;
    _currentGoalTarget = _travelPath.front();
    _hasGoal = true;
    _pathCapacitor = 0.0f;
    _pathTravelling = true;
    _previousPoint = transform()->position();
    ChangeCameraSize(_currentGoalTarget.Height);
}

void CameraFollow::StepPath() {
    if (_pathTravelling) StepTravel();
    else StepHold();
}

void CameraFollow::StepTravel() {
    const MoveCamera& goal = _currentGoalTarget;
    // Progress runs from 0 to 1: with a travel time of 2, a step of 0.5 s adds 0.25. A travel time
    // of zero or less arrives at once, which also avoids the division.
    if (goal.TravelTime <= 0.0f) _pathCapacitor = 1.0f;
    else _pathCapacitor = std::min(1.0f, _pathCapacitor + TimeService::PCDeltaTime() / goal.TravelTime);
    float eased = _pathCapacitor;
    if (goal.TravelEase == MoveCamera::CameraEase::OutSine) eased = EvaluateSineOut(_pathCapacitor);
    else if (goal.TravelEase == MoveCamera::CameraEase::InSine) eased = EvaluateSineIn(_pathCapacitor);
    // The goal's position is read anew each step, so a moving target is still met exactly at
    // progress 1.
    transform()->setPosition(_previousPoint + std::clamp(eased, 0.0f, 1.0f) * (PointPosition(goal) - _previousPoint));
    if (_pathCapacitor < 1.0f) return;
    if (goal.HoldTime == 0.0f) {
        // IncrementPath overwrites the goal that `goal` refers to, so nothing may read it
        // afterwards.
        IncrementPath();
        return;
    }
    _pathTravelling = false;
    // The same counter now measures the hold in seconds, so it has to restart from zero.
    _pathCapacitor = 0.0f;
}

void CameraFollow::StepHold() {
    transform()->setPosition(PointPosition(_currentGoalTarget));
    if (_currentGoalTarget.HoldTime < 0.0f) return;  // held until the path is ended from outside
    _pathCapacitor += TimeService::PCDeltaTime();
    if (_pathCapacitor > _currentGoalTarget.HoldTime) IncrementPath();
}

void CameraFollow::IncrementPath() {
    ++_currentPathIndex;
    if (_currentPathIndex < static_cast<int>(_travelPath.size())) {
        _currentGoalTarget = _travelPath[static_cast<std::size_t>(_currentPathIndex)];
        // The next leg starts where the rig stands, which may differ from the authored point if
        // its target moved.
        _previousPoint = transform()->position();
        _pathTravelling = true;
        _pathCapacitor = 0.0f;
        // Every point after the first has the modifier applied twice, as the authored paths expect.
        ChangeCameraSize(_currentGoalTarget.Height * _sizeModifier);
        return;
    }
    // After the last point the follow takes over from the rig's present place, easing back while
    // the size returns to the room's.
    _onPath = false;
    ChangeCameraSize(RoomSizeOrFallback() * _sizeModifier);
    _moveCameraLerpSpeed = kEaseBackSpeed;
}

void CameraFollow::TeleportToFinalPointOnPath() {
    if (!_onPath) return;
    _onPath = false;
    const MoveCamera& last = _travelPath.back();
    if (!last.Target) {
        engine::Log::Error("Final target on camera path is null.");
        return;
    }
    // A size change still running would overwrite the size set below on the next late step.
    _changingCameraSize = false;
    // A last point with a finite hold would have handed back to the room, so the rig goes straight
    // there. A negative hold means the path rests on that point, so the rig is put on it instead.
    if (last.HoldTime >= 0.0f) {
        if (const Room* room = cameraRooms.CurrentRoom()) ChangeRoom(room->ID, true);
        return;
    }
    transform()->setPosition(last.Target->position());
    SetOrthographicSize(_sizeModifier * RoomSizeOrFallback());
    _moveCameraLerpSpeed = kEaseBackSpeed;
}

// --- shake -----------------------------------------------------------------------------------

void CameraFollow::Screenshake(const ScreenshakeStruct& shake) {
    SettingsService& settings = SettingsService::Instance();
    if (settings._screenshake) {
        // A new shake replaces the running one and starts its clock again.
        _currentScreenshake = shake;
        _screenshaking = true;
        _screenshakeCapacitor = 0.0f;
    }
    // Rumble has its own setting and works with the screen shake turned off.
    if (settings._vibration && InputService::Instance) InputService::Instance->Rumble(0.2f, 0.15f, 0.15f);
}

void CameraFollow::StepShake() {
    _screenshakeCapacitor += TimeService::PCDeltaTime();
    const float t = _screenshakeCapacitor;
    if (t > _currentScreenshake.time) {
        StopScreenshake();
        return;
    }
    // The offset is the shake parent's own, under the rig, so the follow keeps working while it shakes.
    if (screenshakeParent)
        screenshakeParent->setLocalPosition({_currentScreenshake.Evaluate(t), 0.0f, _currentScreenshake.EvaluateCos(t)});
}

void CameraFollow::StopScreenshake() {
    _screenshaking = false;
    // Clearing the offset brings the camera back to the rig's centre; the last shake offset would
    // otherwise remain.
    if (screenshakeParent) screenshakeParent->setLocalPosition(glm::vec3(0.0f));
}

}  // namespace game
