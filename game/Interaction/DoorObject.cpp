/*
 * Takes the detective through a door, either into another area or to a point of the same one.
 * DoAction settles the lock and the state check, then OpenDoor starts the walk to the threshold
 * together with the swing. From there an area door hands over to InstanceService, while a door
 * within the area runs a timed sequence that ends in the arrival and the return of control.
 * Controls are taken away in steps along the way, and the pending calls and sequences are kept in
 * members so that ChangeRoomInstantly can cut a passage short.
 */
#include "game/Interaction/DoorObject.h"

#include "engine/core/RunStatics.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"  // FadeAnimation describes its canvas and images
#include "engine/ui/Image.h"
#include "game/Audio/AudioService.h"
#include "game/BoolsAndChecks/StateCheck.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Gameplay/Camera/CameraFollow.h"
#include "game/Gameplay/Units/PlayerUnit.h"
#include "game/InstanceAreas/InstanceArea.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Interaction/DoorService.h"
#include "game/Interaction/InteractionChecker.h"
#include "game/Triggers/Sequences/TriggerService.h"
#include "game/UI/Scripts/MenuService.h"
#include "game/Utility/FadeAnimation.h"

namespace game {
namespace {

// The passage within an area, measured from the tap.
constexpr float kFadeAt = 0.9f;
constexpr float kEndWalkAt = 1.4f;
constexpr float kArriveAt = 1.8f;
constexpr float kControlAt = 2.15f;
// The swing stops the walk to the threshold at this point, so the detective stands in the doorway.
constexpr float kThresholdReachedAt = 0.6f;
// An area door with a 3D door hands over once its swing has been seen.
constexpr float kAreaHandOverDelay = 1.55f;

// Left and right handles rest in different poses, so each side needs its own closed and turned
// pair: the right one goes from x 0 to 35, the left one from x 90 to 70 with y and z held at -90.
const glm::vec3 kHandleClosedRight(0.0f, 0.0f, 0.0f);
const glm::vec3 kHandleClosedLeft(90.0f, -90.0f, -90.0f);
const glm::vec3 kHandleTurnedRight(35.0f, 0.0f, 0.0f);
const glm::vec3 kHandleTurnedLeft(70.0f, -90.0f, -90.0f);
const glm::vec3 kDoorOpenRight(0.0f, -94.0f, 0.0f);
const glm::vec3 kDoorOpenLeft(0.0f, 94.0f, 0.0f);
const glm::vec3 kCurtainOpen(0.0f, 55.0f, 0.0f);
constexpr float kSwingOvershoot = 1.2f;

}  // namespace

CASEBOOK_REGISTER_COMPONENT(DoorObject)

MovingUnit::FacingDirection DoorObject::EnterNewAreaDirection = MovingUnit::FacingDirection::None;
SavableRegistry<DoorSaveData> DoorObject::savables;

// Statics outlive the scenes, so without this reset a new run would begin with the last door's
// exit direction and the old run's registry entries.
CASEBOOK_RESET_EACH_RUN([] {
    DoorObject::EnterNewAreaDirection = MovingUnit::FacingDirection::None;
    DoorObject::savables.Clear();
})

void DoorObject::Describe(engine::Fields<DoorObject>& f) {
    f.Inherit<InteractObject>();
    f("door3D", &DoorObject::door3D);
    f("doorHandle", &DoorObject::doorHandle);
    f("TeleportToArea", &DoorObject::TeleportToArea);
    f("area", &DoorObject::area);
    f("roomID", &DoorObject::roomID);
    f("teleportPosition", &DoorObject::teleportPosition);
    f("teleportPositionName", &DoorObject::teleportPositionName);
    f("useCheck", &DoorObject::useCheck);
    f("stateCheck", &DoorObject::stateCheck);
    f("pin", &DoorObject::pin);
    f("conversationToUnlock", &DoorObject::conversationToUnlock);
    f("unlockCheck", &DoorObject::unlockCheck);
    f("Locked", &DoorObject::Locked);
    f("exitDirection", &DoorObject::exitDirection);
    f("duckEnterPosition", &DoorObject::duckEnterPosition);
    f("CurtainDoor", &DoorObject::CurtainDoor);
    f("IsRightDoor", &DoorObject::IsRightDoor);
    f("canAutoSave", &DoorObject::canAutoSave);
    f("customDoorHandleRotation", &DoorObject::customDoorHandleRotation);
}

// --- lifecycle -------------------------------------------------------------------------------

void DoorObject::Awake() {
    _isDoor = true;
    // The door is passed twice: as the component whose life the registry watches, and as the
    // savable it calls. It stays registered until OnDestroy, so a disabled door is still part of a
    // snapshot.
    savables.Register(*this, *this);
}

void DoorObject::OnDestroy() { savables.Unregister(*this); }

void DoorObject::OnEnable() {
    _isDoor = true;
    InteractObject::OnEnable();
    if (!pin) return;
    const InstanceArea* current = InstanceService::CurrentInstance.get();
    // The pin shows only while the door's target is the area being shown, compared by scene name
    // and not by pointer. With no current area, or no target area, it is switched off.
    pin->SetActive(current && area && current->sceneName == area->sceneName);
}

void DoorObject::OnDisable() {
    InteractObject::OnDisable();
    _openSequence.Kill();
    _rotateSequence.Kill();
}

// A fake door is passed through its volume; the detective never queues it.
void DoorObject::OnTriggerEnter(engine::Collider& other) {
    if (_fakeDoor) return;
    InteractObject::OnTriggerEnter(other);
}

// --- passing the door ------------------------------------------------------------------------

bool DoorObject::DoAction(InteractType type) {
    if (type != InteractType::Talk) return false;
    // The lock is tested before the state check, so useCheck matters only once the door is
    // unlocked. A door with useCheck set but no stateCheck stays shut and plays its conversation.
    // A talk counts as handled even when the door does not open.
    if (Locked) TryUnlock();
    else if (useCheck && !(stateCheck && stateCheck->Output())) PlayConversationNamed(conversationName());
    else OpenDoor();
    return true;
}

void DoorObject::PlayConversationNamed(const std::string& conversationName) const {
    if (conversationName.empty() || !DialogueService::Instance) return;
    DialogueService::Instance->PlayConversation(conversationName);
}

// The unlock conversation tells the player the door is open now; it opens on the next talk.
void DoorObject::TryUnlock() {
    // Without an unlockCheck a locked door cannot be unlocked here and plays its usual
    // conversation on each talk. A missing conversationToUnlock does not stop the unlocking; it is
    // just silent.
    if (unlockCheck && unlockCheck->Output()) {
        PlayConversationNamed(conversationToUnlock ? conversationToUnlock->name() : std::string());
        Locked = false;
        return;
    }
    PlayConversationNamed(conversationName());
}

void DoorObject::OpenDoor() {
    // Cleared for each new passage, because ChangeRoomInstantly reads it to tell whether this
    // passage has already asked for the area change.
    _handedOver = false;
    PlayerUnit* player = PlayerUnit::Instance.get();
    // A fake door has no walk to the threshold, so movement is taken away at once. For other doors
    // EndThresholdWalk does it, when the walk is over.
    if (_fakeDoor) {
        if (player) player->DisableMovement = true;
    } else {
        WalkToThreshold();
    }
    if (TeleportToArea) LeaveForArea();
    else PassWithinArea();
}

void DoorObject::WalkToThreshold() {
    // Stays set until EndThresholdWalk clears it, so code that cancels the pending end of the walk
    // must call that method itself, as ChangeRoomInstantly does for a passage within the area.
    TriggerService::InCutscene = true;
    PlayerUnit* player = PlayerUnit::Instance.get();
    if (player && duckEnterPosition)
        player->StartPath({duckEnterPosition->position()}, MovingUnit::FacingDirection::Left, false, false, false,
                          false, 0.0f);
    if (door3D) {
        StartSwing();
        return;
    }
    // Without a swing to carry it, the end of the walk comes at the same moment on its own.
    _thresholdCall.Kill();
    _thresholdCall = engine::Tweens::DelayedCall(kThresholdReachedAt, [this] { EndThresholdWalk(); }).SetLink(this);
}

void DoorObject::StartSwing() {
    engine::Sequence swing = CurtainDoor ? OpenCurtainDoor() : OpenDoorAnimation(IsRightDoor, true);
    // At 0.6 s a hinged door has just had its handle turned (0.4 + 0.2) and has not begun to move,
    // while a curtain is 0.4 s into its 0.55 s opening.
    swing.InsertCallback(kThresholdReachedAt, [this] { EndThresholdWalk(); });
}

void DoorObject::EndThresholdWalk() const {
    PlayerUnit* player = PlayerUnit::Instance.get();
    if (player) player->StopPath();
    TriggerService::InCutscene = false;
    // Movement stays disabled after the walk so the detective waits in the doorway. Within an area
    // GiveBackControl lifts this again.
    if (player) player->DisableMovement = true;
}

void DoorObject::LeaveForArea() {
    // The HUD, interactions and pause menu go off before the delay below, so the player cannot
    // start something else in the 1.55 s before the area change is asked for.
    MenuService::HideHud(true);
    InteractObject::DisableInteractions(true);
    MenuService::PauseMenuUsable = false;
    if (!door3D) {
        HandOverToArea();
        return;
    }
    _handOverCall.Kill();
    // Unscaled time keeps the hand-over coming even if the game's time scale is slowed or stopped.
    // The delay leaves 0.25 s after the hinged door's swing ends at 1.3 s.
    _handOverCall =
        engine::Tweens::DelayedCall(kAreaHandOverDelay, [this] { HandOverToArea(); }, engine::TweenTime::Unscaled)
            .SetLink(this);
}

// A door without a teleport point name places the follower beside the detective, not at a
// point of the new area's door service.
void DoorObject::HandOverToArea() {
    _handedOver = true;
    // Being static, the direction can outlive this door, which belongs to the area being left. The
    // room goes as -1 below because roomID serves only passages within an area.
    EnterNewAreaDirection = exitDirection;
    const std::optional<std::string> pointName =
        teleportPositionName.empty() ? std::nullopt : std::optional<std::string>(teleportPositionName);
    InstanceService::ChangeInstance(area, teleportPosition, -1, canAutoSave, pointName, false);
}

void DoorObject::PassWithinArea() {
    InteractObject::DisableInteractions(true);
    MenuService::PauseMenuUsable = false;
    _openSequence.Kill(true);
    // Counted from the talk: the walk ends at 0.6 s, the fade starts at 0.9 s, a path still
    // running is finished at 1.4 s, the detective is moved at 1.8 s and control returns at 2.15 s.
    // Arrival must come before control, or the player could walk off and then be teleported.
    _openSequence = engine::Tweens::CreateSequence();
    _openSequence.SetLink(this);
    _openSequence.InsertCallback(kFadeAt, [] {
        if (FadeAnimation::Instance) FadeAnimation::Instance->Play(0.5f, 0.25f, 0.5f, 100, false, true, true);
    });
    _openSequence.InsertCallback(kEndWalkAt, [] {
        PlayerUnit* player = PlayerUnit::Instance.get();
        if (player && player->OnPath) player->TeleportToFinalPointOnPath();
    });
    _openSequence.InsertCallback(kArriveAt, [this] { ArriveWithinArea(); });
    _openSequence.InsertCallback(kControlAt, [] { GiveBackControl(); });
}

void DoorObject::ResolveTeleportPoint() {
    glm::vec3 position(0.0f);
    glm::vec3 followerPosition(0.0f);
    // A found point overwrites teleportPosition. When there is no door service or no point of that
    // name, the position set on the door is used. The follower's position is received but not used
    // here.
    if (DoorService::Instance && DoorService::Instance->GetPosition(teleportPositionName, position, followerPosition))
        teleportPosition = position;
}

void DoorObject::ArriveWithinArea() {
    // Must come first, since the teleport below uses the position it may replace. The door is then
    // put back to its closed pose without a tween, ready for the next swing.
    ResolveTeleportPoint();
    PlayerUnit* player = PlayerUnit::Instance.get();
    if (player) player->TeleportToPosition(teleportPosition, exitDirection);
    if (door3D) door3D->setLocalEulerAngles(glm::vec3(0.0f));
    if (CameraFollow::Instance) CameraFollow::Instance->ChangeRoom(roomID, true);
    if (player && player->interactionChecker) player->interactionChecker->RemoveFromQueue(this);
}

void DoorObject::GiveBackControl() {
    // Undoes what the passage within an area switched off: movement, interactions and the pause
    // menu. The HUD is left alone because that passage does not hide it.
    if (PlayerUnit* player = PlayerUnit::Instance.get()) player->DisableMovement = false;
    InteractObject::DisableInteractions(false);
    MenuService::PauseMenuUsable = true;
}

// A passage already under way is ended rather than repeated: an area door whose hand-over is
// still waiting hands over now and never again, and one that has handed over does nothing more.
void DoorObject::ChangeRoomInstantly() {
    if (TeleportToArea) {
        _handOverCall.Kill();
        if (!_handedOver) HandOverToArea();
        return;
    }
    // Read before the kills below, which would end the sequence and lose the answer. When no
    // passage was under way, the detective is only moved and control is not touched, as this door
    // had not taken it.
    const bool passing = _openSequence.IsActive();
    if (passing) {
        // The swing, the walk's end and the arrival would otherwise still come, and the walk's end
        // would take the detective's movement away after control came back.
        _openSequence.Kill();
        _rotateSequence.Kill();
        _thresholdCall.Kill();
        EndThresholdWalk();
    }
    ArriveWithinArea();
    if (passing) GiveBackControl();
}

// --- the swing -------------------------------------------------------------------------------

const char* DoorObject::OpenSound() const { return CurtainDoor ? "audio_velt2_tentcurtain_open" : "audio_door_open"; }

engine::Sequence DoorObject::OpenDoorAnimation(bool isRight, bool shouldSound) {
    // The swing before is stopped and the handle put in its closed pose, so a door used again
    // mid-swing does not turn its handle from a half-way position.
    _rotateSequence.Kill();
    if (doorHandle) doorHandle->setLocalEulerAngles(isRight ? kHandleClosedRight : kHandleClosedLeft);
    // A zero rotation means no custom turn, so zero itself cannot be chosen as one. A left door
    // with zero turns its handle to (70, -90, -90); any other value is used for either side.
    const bool customTurn = customDoorHandleRotation != glm::vec3(0.0f);
    const glm::vec3 handleTurn = customTurn ? customDoorHandleRotation : isRight ? kHandleTurnedRight : kHandleTurnedLeft;
    _rotateSequence = engine::Tweens::CreateSequence();
    _rotateSequence.SetLink(this);
    _rotateSequence.AppendInterval(0.4f);
    // A missing handle or door is replaced by a pause of the same length, so the timeline stays
    // 0.4 + 0.2 + 0.2 + 0.5 = 1.3 s and callbacks inserted by time still fit.
    if (doorHandle) _rotateSequence.Append(engine::Tweens::RotateLocal(*doorHandle, handleTurn, 0.2f));
    else _rotateSequence.AppendInterval(0.2f);
    if (shouldSound) {
        const std::string sound = OpenSound();
        _rotateSequence.JoinCallback([sound] { AudioService::PlaySound(sound); });
    }
    _rotateSequence.AppendInterval(0.2f);
    if (door3D)
        _rotateSequence.Append(engine::Tweens::RotateLocal(*door3D, isRight ? kDoorOpenRight : kDoorOpenLeft, 0.5f)
                                   .SetEase(engine::Ease::OutBack, kSwingOvershoot));
    else _rotateSequence.AppendInterval(0.5f);
    return _rotateSequence;
}

engine::Sequence DoorObject::OpenCurtainDoor() {
    _rotateSequence.Kill();
    // The curtain sounds at once, 0.2 s before it starts to move, and uses no handle. The whole
    // opening takes 0.75 s.
    AudioService::PlaySound(OpenSound());
    _rotateSequence = engine::Tweens::CreateSequence();
    _rotateSequence.SetLink(this);
    _rotateSequence.AppendInterval(0.2f);
    if (door3D)
        _rotateSequence.Append(
            engine::Tweens::RotateLocal(*door3D, kCurtainOpen, 0.55f).SetEase(engine::Ease::OutSine));
    return _rotateSequence;
}

engine::Sequence DoorObject::CloseDoorAnimation(bool shouldSound) {
    _rotateSequence.Kill();
    _rotateSequence = engine::Tweens::CreateSequence();
    _rotateSequence.SetLink(this);
    // Closing runs the other way round: the door swings back first, then the handle turns. The
    // sound joins the last step added, which is the handle's turn, or the door's swing when there
    // is no handle.
    if (door3D)
        _rotateSequence.Append(engine::Tweens::RotateLocal(*door3D, glm::vec3(0.0f), 0.5f)
                                   .SetEase(engine::Ease::InBack, kSwingOvershoot));
    if (doorHandle) _rotateSequence.Append(engine::Tweens::RotateLocal(*doorHandle, kHandleClosedLeft, 0.2f));
    if (shouldSound) _rotateSequence.JoinCallback([] { AudioService::PlaySound("audio_door_open"); });
    return _rotateSequence;
}

}  // namespace game
