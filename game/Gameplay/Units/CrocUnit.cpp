/*
 * Adds two timed reactions to the follower: a resting pose driven from Update and a startle driven
 * by the quack event. Each has its own timer and sequence, and both change the same sprite, so the
 * startle ends the resting pose before it shows its own picture. The base class's handlers are
 * called from each overridden one, except in a copy that fails to claim the Instance.
 */
#include "game/Gameplay/Units/CrocUnit.h"

#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/Audio/AudioService.h"
#include "game/Gameplay/Units/PlayerUnit.h"
#include "game/Gameplay/Units/SpriteAnimator.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "game/InstanceAreas/InstanceArea.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Utility/ServiceSingleton.h"
#include "game/Utility/TimeService.h"

namespace game {
namespace {

constexpr float kOutdoorSpeed = 6.5f;
constexpr float kIdlePoseTime = 3.0f;
constexpr float kStartleDelay = 0.3f;
constexpr float kSurpriseTime = 0.3f;

}  // namespace

CASEBOOK_REGISTER_COMPONENT(CrocUnit)

engine::Ref<CrocUnit> CrocUnit::Instance;

void CrocUnit::Describe(engine::Fields<CrocUnit>& f) {
    f.Inherit<NPCFollowUnit>();
    f("spriteAnimator", &CrocUnit::spriteAnimator);
    f("normalSprite", &CrocUnit::normalSprite);
    f("idleSprite", &CrocUnit::idleSprite);
    f("surpriseSprite", &CrocUnit::surpriseSprite);
}

void CrocUnit::Awake() {
    if (!ClaimInstance(Instance, this)) return;
    NPCFollowUnit::Awake();
    if (!spriteAnimator) spriteAnimator = GetComponentInChildren<SpriteAnimator>(true);
}

void CrocUnit::Start() {
    const InstanceArea* area = InstanceService::CurrentInstance.get();
    // Set before the base Start runs; indoors, or with no current area, the speed stays as it was.
    if (area && area->Outside) movementSpeed = kOutdoorSpeed;
    NPCFollowUnit::Start();
}

void CrocUnit::OnEnable() {
    NPCFollowUnit::OnEnable();
    PlayerUnit::OnQuack.Add(this, &CrocUnit::DuckQuacked);
}

void CrocUnit::OnDisable() {
    NPCFollowUnit::OnDisable();
    // Pairs with the Add in OnEnable, so a disabled crocodile hears no quacks and each enabling
    // registers it once.
    PlayerUnit::OnQuack.Remove(this, &CrocUnit::DuckQuacked);
    _idleSequence.Kill();
    _startleSequence.Kill();
}

void CrocUnit::Update() {
    NPCFollowUnit::Update();
    StepIdle();
    StepStartleCooldown();
}

void CrocUnit::ShowSprite(const std::string& sprite) const {
    if (spriteAnimator) spriteAnimator->ChangeSprite(sprite);
}

// --- the idle pose ---------------------------------------------------------------------------

void CrocUnit::StepIdle() {
    if (_isIdling) {
        if (OnPath) ResetIdle();
        return;
    }
    const bool still = InputService::CurrentActionMapName() == "Gameplay" && !OnPath;
    // The wait must be unbroken: after 10 s of standing, one frame on a path or on another action
    // map puts it back to 0 and the full 11 s start again.
    _idleCapacitor = still ? _idleCapacitor + TimeService::DeltaTime() : 0.0f;
    if (_idleCapacitor >= _idleTimeMax) StartIdling();
}

void CrocUnit::StartIdling() {
    _idleCapacitor = 0.0f;
    _isIdling = true;
    AudioService::PlaySound("audio_velt2_croc_idle");
    ShowSprite(idleSprite);
    _idleSequence = engine::Tweens::CreateSequence();
    _idleSequence.SetLink(this);
    _idleSequence.AppendInterval(kIdlePoseTime);
    _idleSequence.AppendCallback([this] {
        ShowSprite(normalSprite);
        _isIdling = false;
    });
}

void CrocUnit::ResetIdle() {
    // Only a running pose needs its picture put back; otherwise this call just restarts the wait.
    // The flag is cleared below as well, so the pose is over whatever completing the sequence
    // does.
    if (_isIdling) ShowSprite(normalSprite);
    _idleCapacitor = 0.0f;
    _idleSequence.Complete();
    _isIdling = false;
}

// --- the startle -----------------------------------------------------------------------------

void CrocUnit::StepStartleCooldown() {
    if (!_wasStartled) return;
    _startleCapacitor += TimeService::DeltaTime();
    if (_startleCapacitor >= _startleTimeMax) _wasStartled = false;
}

void CrocUnit::DuckQuacked() {
    // Tested before the distance, so during the cooldown a quack from anywhere restarts it: one at
    // 43 s moves the end to 87 s.
    if (_wasStartled) {
        _startleCapacitor = 0.0f;
        return;
    }
    const PlayerUnit* player = PlayerUnit::Instance.get();
    if (!player) return;
    const glm::vec3 offset = player->transform()->position() - transform()->position();
    // Squared lengths avoid a root. An offset of (3, 0, 3) gives 18 and startles; (4, 0, 3) gives
    // 25 and does not, nor does exactly 22.
    if (glm::dot(offset, offset) >= kStartleReachSquared) return;
    Startle();
}

void CrocUnit::Startle() {
    // Raised at once rather than after the delay, so a second quack within those 0.3 s only
    // restarts the cooldown and leaves the sequence alone.
    _wasStartled = true;
    _startleCapacitor = 0.0f;
    _startleSequence.Kill();
    _startleSequence = engine::Tweens::CreateSequence();
    _startleSequence.SetLink(this);
    _startleSequence.AppendInterval(kStartleDelay);
    _startleSequence.AppendCallback([this] {
        // Must come before the surprise picture, since it may put the normal one back. The
        // surprise shows from 0.3 s to 0.6 s after the quack.
        ResetIdle();
        AudioService::PlaySound("audio_velt2_croc_startled");
        ShowSprite(surpriseSprite);
    });
    _startleSequence.AppendInterval(kSurpriseTime);
    _startleSequence.AppendCallback([this] { ShowSprite(normalSprite); });
}

}  // namespace game
