#pragma once
// CameraFollow: the rig of the one orthographic camera. After all per-frame work it changes the
// camera size, keeps the visible ground extents, follows the detective inside the current room
// (or travels a scripted camera path) and shakes. The camera never shows past a room's walls: a
// room narrower than the view keeps the camera on its centre line.
//
// Entering a room at once (doors, the start, the end of a path) sets the size to
// max(4, 0.73 × room size) and places the rig. Entering smoothly (room volumes) eases toward the
// detective and changes the size over 1 s; the size change applies the 0.73 modifier a second
// time, so a smooth entry ends at room size × 0.73 × 0.73 (never below 4). Size changes, paths
// and shakes run on unscaled time and stand still while paused; during a conversation the
// camera does not follow, and its follow speed drops to 0.01 when one starts so that it drifts
// back slowly afterwards. The first rig wins; a later copy destroys its object.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/Fields.h"
#include "engine/render/Camera.h"
#include "game/Gameplay/Camera/CameraRooms.h"
#include "game/Gameplay/Camera/MoveCamera.h"
#include "game/Gameplay/Camera/ScreenshakeStruct.h"

namespace game {

class CameraFollow : public engine::Behaviour {
public:
    static engine::Ref<CameraFollow> Instance;
    static constexpr float kMinimumSize = 4.0f;

    engine::Camera* cam = nullptr;
    engine::Transform* target = nullptr;
    float Size = 20.0f;
    bool canFollow = true;
    CameraRooms cameraRooms;
    engine::Transform* screenshakeParent = nullptr;

    static void Describe(engine::Fields<CameraFollow>& f);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void LateUpdate() override;

    void ChangeRoom(const std::string& id, bool instant);
    /// Throws std::out_of_range for an index outside the rooms.
    void ChangeRoom(int index, bool instant);
    /// The previous room, at once, when there is one.
    void EnterPreviousRoom();
    void ChangeCameraSize(float newSize);
    void StartPath(const std::vector<MoveCamera>& points);
    void TeleportToFinalPointOnPath();
    void Screenshake(const ScreenshakeStruct& shake);
    void StopScreenshake();
    void StartDialogue();

    static float EvaluateSineOut(float x);
    static float EvaluateSineIn(float x);

    /// Where the rig would stand to show `position`, kept inside the current room.
    glm::vec3 GetClosestPositionInsideRoom(const glm::vec3& position) const;
    glm::vec3 GetCameraPosition(float lerp) const;

    const glm::vec3& cameraWorldExtents() const { return _cameraWorldExtents; }
    float moveCameraLerpSpeed() const { return _moveCameraLerpSpeed; }
    bool onPath() const { return _onPath; }
    bool changingCameraSize() const { return _changingCameraSize; }
    bool screenshaking() const { return _screenshaking; }
    float orthographicSize() const { return cam ? cam->orthographicSize : 0.0f; }

private:
    void ApplyRoomInstantly();
    void ApplyRoomSmoothly();
    float RoomSizeOrFallback() const;
    void SetOrthographicSize(float size);
    void StepSizeChange();
    void UpdateWorldExtents();
    void StepFollow();
    void StepPath();
    void StepTravel();
    void StepHold();
    void IncrementPath();
    void StepShake();
    glm::vec3 TargetPosition() const;
    static glm::vec3 PointPosition(const MoveCamera& point);

    glm::vec3 _cameraWorldExtents{0.0f};
    glm::vec2 _screenSize{0.0f};
    float _previousSize = 20.0f;
    float _newSize = 0.0f;
    float _cameraSizeCapacitor = 0.0f;
    bool _changingCameraSize = false;
    bool _onPath = false;
    MoveCamera _currentGoalTarget;
    bool _hasGoal = false;
    int _currentPathIndex = 0;
    std::vector<MoveCamera> _travelPath;
    float _pathCapacitor = 0.0f;
    bool _pathTravelling = false;
    glm::vec3 _previousPoint{0.0f};
    ScreenshakeStruct _currentScreenshake;
    bool _screenshaking = false;
    float _screenshakeCapacitor = 0.0f;
    float _sizeModifier = 0.73f;
    float _moveCameraLerpSpeed = 1.0f;
};

}  // namespace game
