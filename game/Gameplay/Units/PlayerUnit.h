#pragma once
// PlayerUnit: the one detective. The player moves it by tapping or holding (FollowMousePos) or
// by the movement action; it talks, inspects and interrogates through the interaction checker's
// current target, turning toward it and turning a talking character toward itself until the
// conversation ends. It quacks (not again until the quack has ended, 0.5 to 1 s), falls into an
// idle pose for 10 s after 20 s on the "Gameplay" map without input, pushes loose props it walks
// into, and goes back to its last safe position when it falls below y -10.
//
// The first detective wins; a later copy destroys its own object. The safe position is taken
// when the first detective is created and survives area changes.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/Fields.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/tween/Sequence.h"
#include "game/Gameplay/Units/MovingUnit.h"
#include "game/Interaction/InteractObject.h"

namespace game {

class CustomPather;
class InteractionChecker;
class NPCUnit;
class SpriteAnimator;

class PlayerUnit : public MovingUnit, public engine::ControllerHitListener {
public:
    static engine::Ref<PlayerUnit> Instance;
    static engine::Event<> OnQuack;
    /// Where a teleport to (1, 1, 1) and a fall out of the world lead: where the detective stood
    /// when it was first created or when the pause menu last opened.
    static glm::vec3 lastTeleportPosition;

    CustomPather* pather = nullptr;
    SpriteAnimator* spriteAnimator = nullptr;
    std::string normalSprite;
    std::string idleSprite;
    std::string quackSprite;
    engine::Transform* followerPosition = nullptr;
    InteractionChecker* interactionChecker = nullptr;

    static void Describe(engine::Fields<PlayerUnit>& f);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    glm::vec3 GetMoveDirection() override;
    void TeleportToPosition(const glm::vec3& position, FacingDirection newDirection) override;
    void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override;

    void InteractUp() override;
    void EvidenceUp() override;
    void InspectDown() override;
    void LateInspectDown() override;

    void TryInteractWithObject(InteractObject::InteractType interactType);
    void Quack();
    bool CanQuack() const { return _canQuack; }
    void StopPath();
    void TryTurnNpc(bool isTalk);
    void TryTurningNpcToTalk();
    void ReturnNpcDirection();
    void TurnToFaceFollower(bool faceAway);
    void ResetIdle();

    bool isIdling() const { return _isIdling; }
    float idleCapacitor() const { return _idleCapacitor; }
    /// The squared-velocity threshold below which a touch pushes nothing.
    static constexpr float kPushVelocitySquared = 0.5f;
    /// The impulse direction of a push toward `offset` on the ground: each part rounded to a whole number.
    static glm::vec3 PushDirection(const glm::vec3& offset);

private:
    void Face(const glm::vec3& point);
    void StepIdle();
    void StartIdling();
    void EndQuack();

    engine::Sequence _quackSequence;
    engine::Sequence _idleSequence;
    bool _canQuack = true;
    bool _isIdling = false;
    float _idleCapacitor = 0.0f;
    float _idleTimeMax = 20.0f;
    engine::Ref<NPCUnit> _talkingUnit;
    FacingDirection _talkingNpcDirection = FacingDirection::None;
    float _pushForce = 1.0f;
};

}  // namespace game
