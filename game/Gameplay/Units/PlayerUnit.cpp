/*
 * Each frame the movement input is read, the base class moves the unit along the direction that
 * GetMoveDirection chooses between path and input, and the idle count advances. Button handlers
 * reset the idle pose and pass the checker's current target an action, and a successful talk also
 * turns the character until the conversation ends. Quack and idle share one sprite animator, so
 * each has a flag and a sequence that put the normal sprite back. The instance and the safe
 * position are static and are shared across areas.
 */
#include "game/Gameplay/Units/PlayerUnit.h"

#include <cfenv>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RunStatics.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/Audio/AudioService.h"
#include "game/Dialogue/DialogueCharacter.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Gameplay/PlayerSystems/Achievements/AchievementService.h"
#include "game/Gameplay/Units/CrocUnit.h"
#include "game/Gameplay/Units/CustomPather.h"
#include "game/Gameplay/Units/IPushable.h"
#include "game/Gameplay/Units/NPCUnit.h"
#include "game/Gameplay/Units/SpriteAnimator.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "game/InstanceAreas/InstanceArea.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Interaction/InteractionChecker.h"
#include "game/Triggers/Sequences/TriggerService.h"
#include "game/UI/Scripts/MenuService.h"
#include "game/UI/Scripts/SuspectMenu/SuspectService.h"
#include "game/Utility/ServiceSingleton.h"
#include "game/Utility/TimeService.h"

namespace game {
namespace {

constexpr float kOutdoorSpeed = 6.5f;
constexpr float kFallHeight = -10.0f;
constexpr float kCancelPathInputSquared = 0.25f;
constexpr float kIdleInputSquared = 0.1f;
constexpr float kIdlePoseTime = 10.0f;
constexpr float kQuackSpriteTime = 0.2f;
constexpr float kQuackRestMin = 0.3f;
constexpr float kQuackRestMax = 0.8f;
constexpr float kSamePointSquared = 1e-10f;
// Passing this point to TeleportToPosition asks for the safe position; it is not used as a place
// to go to.
const glm::vec3 kSafePositionRequest(1.0f, 1.0f, 1.0f);

float SquaredLength(const glm::vec2& v) { return glm::dot(v, v); }

// Halves go to the even neighbour, so a part counts only beyond ±0.5.
float RoundHalfToEven(float value) {
    // nearbyint follows the current rounding mode, so that mode is set for the one call and then
    // put back for the rest of the program's arithmetic.
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const float rounded = std::nearbyint(value);
    std::fesetround(previous);
    return rounded;
}

}  // namespace

CASEBOOK_REGISTER_COMPONENT(PlayerUnit)

engine::Ref<PlayerUnit> PlayerUnit::Instance;
engine::Event<> PlayerUnit::OnQuack;
glm::vec3 PlayerUnit::lastTeleportPosition{0.0f};

// Zero is the value Awake reads as "no safe position yet", so resetting to it lets the next run's
// first detective record its own.
CASEBOOK_RESET_EACH_RUN([] {
    PlayerUnit::OnQuack.Clear();
    PlayerUnit::lastTeleportPosition = glm::vec3(0.0f);
})

void PlayerUnit::Describe(engine::Fields<PlayerUnit>& f) {
    f.Inherit<MovingUnit>();
    f("pather", &PlayerUnit::pather);
    f("spriteAnimator", &PlayerUnit::spriteAnimator);
    f("normalSprite", &PlayerUnit::normalSprite);
    f("idleSprite", &PlayerUnit::idleSprite);
    f("quackSprite", &PlayerUnit::quackSprite);
    f("followerPosition", &PlayerUnit::followerPosition);
    f("interactionChecker", &PlayerUnit::interactionChecker);
}

// --- creation and the frame ------------------------------------------------------------------

void PlayerUnit::Awake() {
    MovingUnit::Awake();
    if (!interactionChecker) interactionChecker = GetComponent<InteractionChecker>();
    if (!pather) pather = GetComponent<CustomPather>();
    if (!spriteAnimator) spriteAnimator = GetComponentInChildren<SpriteAnimator>(true);
    // A later copy leaves here, before it can touch the safe position.
    if (!ClaimInstance(Instance, this)) return;
    // A position kept from an earlier area is not zero and therefore stays as it is.
    if (lastTeleportPosition == glm::vec3(0.0f)) lastTeleportPosition = transform()->position();
}

void PlayerUnit::Start() {
    const InstanceArea* area = InstanceService::CurrentInstance.get();
    // Indoors, or with no current area, the speed already in the field is kept.
    if (area && area->Outside) movementSpeed = kOutdoorSpeed;
    MovingUnit::Start();
    EnableInput();
}

void PlayerUnit::OnDisable() {
    MovingUnit::OnDisable();
    DialogueService::OnEndedConversation.Remove(this, &PlayerUnit::ReturnNpcDirection);
}

void PlayerUnit::Update() {
    // The movement action: silent on touch, the stick or the keys where a pad or keyboard is present.
    CheckMovement();
    MovingUnit::Update();
    StepIdle();
}

glm::vec3 PlayerUnit::GetMoveDirection() {
    if (transform()->position().y < kFallHeight) TeleportToPosition(lastTeleportPosition, LastFacingDirection());
    if (OnPath) {
        const bool scripted = TriggerService::InCutscene || DialogueService::InDialogue;
        if (!scripted && SquaredLength(_movementDirection) > kCancelPathInputSquared) CancelPath(false);
        // OnPath is tested again because the cancel above may have ended the path; the input then
        // steers in this same call.
        if (OnPath) return MovingUnit::GetMoveDirection();
    }
    return {_movementDirection.x, 0.0f, _movementDirection.y};
}

void PlayerUnit::TeleportToPosition(const glm::vec3& position, FacingDirection newDirection) {
    const glm::vec3 offset = position - kSafePositionRequest;
    // The request is matched within a distance of 0.00001 instead of by exact equality, so small
    // float error does not send the detective to (1, 1, 1).
    const glm::vec3 goal = glm::dot(offset, offset) < kSamePointSquared ? lastTeleportPosition : position;
    // The controller stays off during the jump, so the position is set directly instead of through
    // its collision movement. The checker is cleared before the move because its targets belong to
    // the place being left.
    if (characterController) characterController->setEnabled(false);
    if (interactionChecker) interactionChecker->ClearAll();
    MovingUnit::TeleportToPosition(goal, newDirection);
    if (characterController) characterController->setEnabled(true);
}

// --- pushing ---------------------------------------------------------------------------------

glm::vec3 PlayerUnit::PushDirection(const glm::vec3& offset) {
    const glm::vec2 ground(offset.x, offset.z);
    const float length = glm::length(ground);
    // An object straight above or below has no ground direction, so it gets no impulse.
    if (length < 1e-5f) return glm::vec3(0.0f);
    // An offset of (1, 0, 3) normalises to about (0.32, 0, 0.95) and pushes along (0, 0, 1). An
    // offset of (3, 0, 4) gives (0.6, 0, 0.8) and pushes along (1, 0, 1), so a diagonal push is
    // about 1.41 times as strong.
    return {RoundHalfToEven(ground.x / length), 0.0f, RoundHalfToEven(ground.y / length)};
}

void PlayerUnit::OnControllerColliderHit(const engine::ControllerColliderHit& hit) {
    const glm::vec3 velocity = characterController ? characterController->velocity() : glm::vec3(0.0f);
    const float speedSquared = glm::dot(velocity, velocity);
    // The threshold is squared: 0.5 means a speed of about 0.71. Without a controller the velocity
    // is zero and nothing is pushed.
    if (speedSquared < kPushVelocitySquared) return;
    engine::Rigidbody* body = hit.rigidbody;
    // Forces do not move a kinematic body, so it gets neither the impulse nor the OnPush call.
    if (!body || body->isKinematic()) return;
    const glm::vec3 toObject = body->transform()->position() - transform()->position();
    body->AddForce(PushDirection(toObject) * _pushForce, engine::ForceMode::Impulse);
    // Only the first pushable component is told, and it receives the detective's squared speed,
    // not that of the prop.
    for (const auto& component : body->gameObject()->components())
        if (auto* pushable = dynamic_cast<IPushable*>(component.get())) {
            pushable->OnPush(speedSquared);
            break;
        }
}

// --- interaction -----------------------------------------------------------------------------

void PlayerUnit::InteractUp() {
    ResetIdle();
    TryInteractWithObject(InteractObject::InteractType::Talk);
}

void PlayerUnit::InspectDown() {
    ResetIdle();
    TryInteractWithObject(InteractObject::InteractType::Inspect);
}

void PlayerUnit::EvidenceUp() {
    ResetIdle();
    TryInteractWithObject(InteractObject::InteractType::Evidence);
}

void PlayerUnit::TryInteractWithObject(InteractObject::InteractType interactType) {
    if (DisableMovement) return;
    // The walk is cancelled before a target is looked for, so a press stops the detective even
    // with nothing in reach.
    if (OnPath) CancelPath(false);
    InteractObject* target = interactionChecker ? interactionChecker->CurrentTrigger() : nullptr;
    // The click and the turning below happen only if the target accepted the action. Inspecting
    // turns nobody, evidence turns the detective alone, and talk turns both.
    if (!target || InteractObject::DisabledInteraction || !target->DoAction(interactType)) return;
    AudioService::PlaySound("audio_ui_general_move_click");
    if (interactType == InteractObject::InteractType::Talk) TryTurnNpc(true);
    else if (interactType == InteractObject::InteractType::Evidence) TryTurnNpc(false);
}

void PlayerUnit::StopPath() {
    if (OnPath) CancelPath(true);
}

void PlayerUnit::Face(const glm::vec3& point) {
    const FacingDirection direction = GetDirectionFromVector3(point - transform()->position());
    SetFacingDirection(direction);
    SetLastFacingDirection(direction);
}

void PlayerUnit::TryTurnNpc(bool isTalk) {
    // The target is looked up anew, since the action that has just run may have changed it.
    InteractObject* target = interactionChecker ? interactionChecker->CurrentTrigger() : nullptr;
    if (!target) return;
    Face(target->transform()->position());
    if (isTalk) TryTurningNpcToTalk();
}

void PlayerUnit::TryTurningNpcToTalk() {
    InteractObject* target = interactionChecker ? interactionChecker->CurrentTrigger() : nullptr;
    // The character is sought on the direct parent of the target, so a talk object nested any
    // deeper finds no one to turn.
    engine::Transform* parent = target ? target->transform()->parent() : nullptr;
    NPCUnit* npc = parent ? parent->gameObject()->GetComponent<NPCUnit>() : nullptr;
    if (!npc) return;
    _talkingUnit = npc;
    // The facing has to be stored before the turn on the next line, as it is what
    // ReturnNpcDirection restores.
    _talkingNpcDirection = npc->currentDirection;
    npc->SetDirectionForConversation(npc->GetDirectionFromVector3(transform()->position() - npc->transform()->position()));
    if (npc->dialogueCharacter) SuspectService::SetMet(*npc->dialogueCharacter);
    // Removing before adding keeps a single subscription when talk is started again before the
    // last conversation has ended.
    DialogueService::OnEndedConversation.Remove(this, &PlayerUnit::ReturnNpcDirection);
    DialogueService::OnEndedConversation.Add(this, &PlayerUnit::ReturnNpcDirection);
}

void PlayerUnit::ReturnNpcDirection() {
    if (MenuService::Instance) MenuService::Instance->OnCloseInterrogateMenu.Remove(this, &PlayerUnit::ReturnNpcDirection);
    DialogueService::OnEndedConversation.Remove(this, &PlayerUnit::ReturnNpcDirection);
    // With no character remembered, the call only drops the subscriptions.
    if (NPCUnit* npc = _talkingUnit.get()) npc->SetDirectionForConversation(_talkingNpcDirection);
    _talkingUnit = nullptr;
}

void PlayerUnit::TurnToFaceFollower(bool faceAway) {
    const CrocUnit* follower = CrocUnit::Instance.get();
    if (!follower) return;
    FacingDirection direction = GetDirectionFromVector3(follower->transform()->position() - transform()->position());
    // A follower on the right gives Left; every other direction gives Right, so the result is
    // always one of the two sides.
    if (faceAway) direction = direction == FacingDirection::Right ? FacingDirection::Left : FacingDirection::Right;
    SetFacingDirection(direction);
    SetLastFacingDirection(direction);
}

// --- quack and idle --------------------------------------------------------------------------

void PlayerUnit::LateInspectDown() { Quack(); }

void PlayerUnit::Quack() {
    if (!_canQuack || MenuService::IsInMenu()) return;
    // The idle pose is ended before the quack sprite is set, because ResetIdle may put the normal
    // sprite back and would wipe out the quack.
    ResetIdle();
    // Cleared before OnQuack is raised, so a listener that calls Quack returns at once. The flag
    // comes back when the sequence completes: 0.2 s of sprite plus 0.3 to 0.8 s of rest.
    _canQuack = false;
    AudioService::PlaySound("audio_char_duck_quack");
    if (spriteAnimator) spriteAnimator->ChangeSprite(quackSprite);
    OnQuack.Invoke();
    _quackSequence.Kill();
    _quackSequence = engine::Tweens::CreateSequence();
    _quackSequence.SetLink(gameObject());
    _quackSequence.AppendInterval(kQuackSpriteTime);
    _quackSequence.AppendCallback([this] {
        if (spriteAnimator) spriteAnimator->ChangeSprite(normalSprite);
    });
    _quackSequence.AppendInterval(engine::Random::Range(kQuackRestMin, kQuackRestMax));
    _quackSequence.OnComplete([this] { EndQuack(); });
}

void PlayerUnit::EndQuack() {
    _canQuack = true;
    AchievementService::UnlockAchievement("Achievement.Scream");
}

// While idling, the only question is whether input or a path should end the pose. Otherwise the
// quiet time must be unbroken: one frame with input, or on another action map, sets the count back
// to zero. A stick at 0.3 has the square 0.09 and counts as quiet; at 0.4 it is 0.16 and does not.
void PlayerUnit::StepIdle() {
    const float input = SquaredLength(_movementDirection);
    if (_isIdling) {
        if (input > kIdleInputSquared || OnPath) ResetIdle();
        return;
    }
    const bool quiet = InputService::CurrentActionMapName() == "Gameplay" && input < kIdleInputSquared;
    _idleCapacitor = quiet ? _idleCapacitor + TimeService::DeltaTime() : 0.0f;
    // Waiting for _canQuack keeps the idle sprite from replacing a quack that is still showing.
    if (_idleCapacitor >= _idleTimeMax && _canQuack) StartIdling();
}

void PlayerUnit::StartIdling() {
    _idleCapacitor = 0.0f;
    _isIdling = true;
    AudioService::PlaySound("audio_char_duck_idle");
    if (spriteAnimator) spriteAnimator->ChangeSprite(idleSprite);
    _idleSequence = engine::Tweens::CreateSequence();
    _idleSequence.SetLink(gameObject());
    _idleSequence.AppendInterval(kIdlePoseTime);
    // This is the natural end of the pose; the count starts again from zero, so another pose needs
    // the full quiet time.
    _idleSequence.OnComplete([this] {
        if (spriteAnimator) spriteAnimator->ChangeSprite(normalSprite);
        _isIdling = false;
    });
}

void PlayerUnit::ResetIdle() {
    // The flag is read before it is cleared below, so the sprite is left alone when no pose is
    // showing. Restoring sprite and flag here as well as in the sequence's callback means the
    // result does not depend on that callback running.
    if (_isIdling && spriteAnimator) spriteAnimator->ChangeSprite(normalSprite);
    _idleCapacitor = 0.0f;
    _idleSequence.Complete();
    _isIdling = false;
}

}  // namespace game
