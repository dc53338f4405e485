/*
 * Turns the pointer into walking orders for the player's pather. A press reaches LateMouse0Down,
 * which places the marker and schedules Check; Check either presses an object's small dot or
 * starts a path to the marker. While the button stays down, Update runs StepHold, which moves the
 * marker and re-paths at intervals. _movedViaHold links the two: a hold's walk sets it so that
 * Update cancels that walk on release, and a tap's walk clears it, so release leaves that one
 * alone.
 */
#include "game/Gameplay/Units/FollowMousePos.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/Audio/AudioService.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Gameplay/Units/CustomPather.h"
#include "game/Gameplay/Units/NPCUnit.h"
#include "game/Gameplay/Units/PlayerUnit.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "game/InputSystemPlus/Services/MouseService.h"
#include "game/Interaction/DoorObject.h"
#include "game/Interaction/InteractDotButton.h"
#include "game/Interaction/InteractObject.h"
#include "game/Interaction/InteractObjectClickCollider.h"
#include "game/Triggers/Sequences/TriggerService.h"
#include "game/UI/Scripts/MenuService.h"
#include "game/Utility/Pooling/BasePool.h"
#include "game/Utility/Pooling/PoolService.h"
#include "game/Utility/TimeService.h"

namespace game {
namespace {

constexpr float kTapRayLength = 1000.0f;
// Every layer but 2 (ignore ray) and 7.
constexpr engine::LayerMask kTapRayMask = ~((1u << 2) | (1u << 7));
constexpr float kTapMarkLift = 0.25f;
constexpr float kCheckFrames = 2.0f;

// Presses the small dot of `object`, walking the detective to `walkPoint` (zero: the dot).
bool PressSmallDot(const InteractObject* object, const glm::vec3& walkPoint) {
    // True means a dot was there to press, whatever CheckInteract then did, so the caller starts
    // no ground walk of its own.
    if (!object || !object->smallDotButton) return false;
    object->smallDotButton->CheckInteract(walkPoint);
    return true;
}

}  // namespace

CASEBOOK_REGISTER_COMPONENT(FollowMousePos)

void FollowMousePos::Describe(engine::Fields<FollowMousePos>& f) { f("pather", &FollowMousePos::pather); }

void FollowMousePos::Start() {
    if (!pather && PlayerUnit::Instance) pather = PlayerUnit::Instance->pather;
}

void FollowMousePos::OnEnable() {
    GameplayInput::OnEnable();
    EnableInput();
}

void FollowMousePos::OnDisable() {
    GameplayInput::OnDisable();
    // A pending check captures this, so it must not fire after the component is switched off.
    _checkTween.Kill();
}

void FollowMousePos::MoveMarkerToFinger() {
    const PlayerUnit* player = PlayerUnit::Instance.get();
    MouseService* mouse = MouseService::Instance.get();
    if (!mouse) return;
    const glm::vec3 at = player ? player->transform()->position() : glm::vec3(0.0f);
    const glm::vec2 last = player ? player->LastMovementDirection : glm::vec2(0.0f);
    transform()->setPosition(mouse->GetMousePositionInWorld(at, last, true));
}

void FollowMousePos::LateMouse0Down() {
    _holdTime = 0.0f;
    // A full path timer makes the first re-path come as soon as the hold counts as one, not 0.3 s
    // later.
    _holdPathTime = _holdPathMax;
    MoveMarkerToFinger();
    _checkTween.Kill();
    // The delay is a time, not a frame count: at 0.02 s a frame the check comes after 0.04 s.
    _checkTween = engine::Tweens::DelayedCall(kCheckFrames * engine::Time::unscaledDeltaTime(), [this] { Check(); },
                                              engine::TweenTime::Unscaled);
}

bool FollowMousePos::CanWalkNow() const {
    const PlayerUnit* player = PlayerUnit::Instance.get();
    return pather && player && !MenuService::IsInMenu() && !TriggerService::InCutscene &&
           !DialogueService::InDialogue && !player->DisableMovement;
}

void FollowMousePos::Check() {
    // CanWalkNow comes before CanQuack because it also proves that the player exists.
    if (InteractDotButton::PressedButtonThisInput || !CanWalkNow() || !PlayerUnit::Instance->CanQuack()) return;
    if (CheckToHitInteractObject()) return;
    const glm::vec3 marker = transform()->position();
    // An exact zero position stands for no target, so neither path, ripple nor sound follows.
    if (marker == glm::vec3(0.0f)) return;
    pather->FindAndStartPath(marker, MovingUnit::FacingDirection::None);
    if (PoolService* pools = PoolService::Instance.get(); pools && pools->WaterRipplePool)
        pools->WaterRipplePool->Spawn(marker + glm::vec3(0.0f, kTapMarkLift, 0.0f));
    AudioService::PlaySound("audio_ui_general_move_click");
    _movedViaHold = false;
}

bool FollowMousePos::CheckToHitInteractObject() const {
    const engine::Camera* camera = engine::Camera::main();
    const engine::InputSystem* input = engine::InputSystem::TryCurrent();
    if (!camera || !input) return false;
    const engine::CameraRay ray = camera->ScreenPointToRay(input->touchPosition());
    const auto hit = engine::Physics::Raycast(ray.origin, ray.direction, kTapRayLength, kTapRayMask,
                                              engine::QueryTriggerInteraction::Ignore);
    if (!hit) return false;
    engine::GameObject* object = hit->collider->gameObject();
    const std::string& name = object->name();
    // A name match without the component falls through to the next test, while a match with it
    // decides the result: an NPC without a small dot returns false, and Check then walks to the
    // ground point.
    if (name.find("NPC") != std::string::npos) {
        if (const NPCUnit* npc = object->GetComponent<NPCUnit>()) {
            const glm::vec3 walk = npc->PlayerWalkPosition ? npc->PlayerWalkPosition->position() : glm::vec3(0.0f);
            return PressSmallDot(npc->interact, walk);
        }
    }
    if (name.find("Door") != std::string::npos) {
        if (const DoorObject* door = object->GetComponent<DoorObject>()) return PressSmallDot(door, glm::vec3(0.0f));
    }
    if (object->CompareTag(InteractObjectClickCollider::kTag)) {
        if (const auto* click = object->GetComponent<InteractObjectClickCollider>())
            return PressSmallDot(click->interactObject, glm::vec3(0.0f));
    }
    return false;
}

void FollowMousePos::Update() {
    if (!InputService::IsMousingMenus || InteractDotButton::PressedButtonThisInput) return;
    // Dropping the press when a menu opens lets the code below end a hold walk in this same frame.
    if (_mouse0Down && MenuService::IsInMenu()) _mouse0Down = false;
    if (_mouse0Down) {
        StepHold();
        return;
    }
    if (_movedViaHold) {
        if (PlayerUnit::Instance) PlayerUnit::Instance->CancelPath(true);
        _movedViaHold = false;
    }
}

void FollowMousePos::StepHold() {
    MoveMarkerToFinger();
    // The frame that fills _holdTime still returns, so re-pathing begins on the next one.
    if (_holdTime < _holdMax) {
        _holdTime += TimeService::DeltaTime();
        return;
    }
    _holdPathTime += TimeService::DeltaTime();
    if (_holdPathTime < _holdPathMax) return;
    // Reset before the tests, so a blocked walk is tried again after 0.3 s, not every frame.
    _holdPathTime = 0.0f;
    const glm::vec3 marker = transform()->position();
    if (marker == glm::vec3(0.0f) || !CanWalkNow()) return;
    pather->FindAndStartPath(marker, MovingUnit::FacingDirection::None);
    _movedViaHold = true;
}

}  // namespace game
