#pragma once
// DoorObject: a door between rooms of an area or into another area. It offers talk only. A
// locked door plays its conversation, or, once its unlock condition holds, the unlock
// conversation, and is open from then on (it does not open on that talk). An open door walks the
// detective to its threshold, swings its 3D door or tent curtain with a sound and then either
// hands over to the area change (after 1.55 s with a 3D door) or, within the area, fades, places
// the detective at its teleport point and switches the camera to its room at once; the game is
// controllable again 2.15 s after the tap. A fake door is passed by walking into its door volume:
// the detective then stops where it stands instead of walking to the threshold.
//
// Doors keep their lock per area: every door registers under its object name when created; a
// second door of the same name is logged and neither saved nor restored.
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Fields.h"
#include "engine/data/Record.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/Gameplay/Units/MovingUnit.h"
#include "game/InstanceAreas/ISavable.h"
#include "game/InstanceAreas/SavableRegistry.h"
#include "game/Interaction/InteractObject.h"
#include "game/Saving/DoorSaveData.h"

namespace game {

class InstanceArea;
class StateCheck;

class DoorObject : public InteractObject, public ISavable<DoorSaveData> {
public:
    /// Set by a door as it hands over to the area change; read and reset to None by it.
    static MovingUnit::FacingDirection EnterNewAreaDirection;
    static SavableRegistry<DoorSaveData> savables;

    engine::Transform* door3D = nullptr;
    engine::Transform* doorHandle = nullptr;
    bool TeleportToArea = false;
    InstanceArea* area = nullptr;
    std::string roomID;
    glm::vec3 teleportPosition{0.0f};
    /// A point of the scene's DoorService; it wins over teleportPosition within the area.
    std::string teleportPositionName;
    bool useCheck = false;
    StateCheck* stateCheck = nullptr;
    engine::GameObject* pin = nullptr;
    engine::TextAsset* conversationToUnlock = nullptr;
    StateCheck* unlockCheck = nullptr;
    bool Locked = false;
    MovingUnit::FacingDirection exitDirection = MovingUnit::FacingDirection::Right;
    engine::Transform* duckEnterPosition = nullptr;
    bool CurtainDoor = false;
    bool IsRightDoor = false;
    bool canAutoSave = true;
    /// Zero: the standard handle turn.
    glm::vec3 customDoorHandleRotation{0.0f};

    static void Describe(engine::Fields<DoorObject>& f);

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;

    /// Only talk passes the door (and always answers true); every other action is refused.
    bool DoAction(InteractType type) override;

    engine::Sequence OpenDoorAnimation(bool isRight, bool shouldSound);
    engine::Sequence OpenCurtainDoor();
    engine::Sequence CloseDoorAnimation(bool shouldSound);
    /// The end of a passage at once, for a scripted door walk that is skipped: the area changes
    /// or the detective arrives once, however far the passage had got.
    void ChangeRoomInstantly();
    void SetFakeDoor() { _fakeDoor = true; }
    bool isFakeDoor() const { return _fakeDoor; }

    DoorSaveData Save() override { return DoorSaveData(Locked); }
    void Load(const DoorSaveData& data) override { Locked = data.Locked; }

private:
    void PlayConversationNamed(const std::string& conversationName) const;
    void TryUnlock();
    void OpenDoor();
    void WalkToThreshold();
    void StartSwing();
    void EndThresholdWalk() const;
    void LeaveForArea();
    void HandOverToArea();
    void PassWithinArea();
    void ResolveTeleportPoint();
    void ArriveWithinArea();
    static void GiveBackControl();
    const char* OpenSound() const;

    engine::Sequence _openSequence;
    engine::Sequence _rotateSequence;
    engine::Tween _handOverCall;
    engine::Tween _thresholdCall;
    bool _handedOver = false;
    bool _fakeDoor = false;
};

}  // namespace game
