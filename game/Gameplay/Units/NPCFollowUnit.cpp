/*
 * Each frame the follower compares its distance from the detective with two thresholds and starts
 * a walk, shifts the goal of a running one, or stands and turns. The goal is the detective's own
 * followerPosition transform, which is moved here and handed to the pather. Starting a walk
 * switches the talk volume off; the end of a path, or interactions being enabled, schedules a
 * delayed check that may switch it on again.
 */
#include "game/Gameplay/Units/NPCFollowUnit.h"

#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Gameplay/Units/CustomPather.h"
#include "game/Gameplay/Units/PlayerUnit.h"
#include "game/Interaction/InteractionChecker.h"
#include "game/Interaction/InteractObject.h"
#include "game/Triggers/Sequences/TriggerService.h"

namespace game {
namespace {

// While walking, the follow spot moves with the detective only once the follower is this far off,
// so it does not circle the spot as it arrives.
constexpr float kKeepUpdatingSpotDistance = 2.3f;
constexpr float kInteractBackDelay = 0.66f;

}  // namespace

CASEBOOK_REGISTER_COMPONENT(NPCFollowUnit)

void NPCFollowUnit::Describe(engine::Fields<NPCFollowUnit>& f) {
    f.Inherit<NPCUnit>();
    f("pather", &NPCFollowUnit::pather);
    f("InteractCollider", &NPCFollowUnit::InteractCollider);
}

void NPCFollowUnit::Awake() {
    NPCUnit::Awake();
    if (!pather) pather = GetComponent<CustomPather>();
}

void NPCFollowUnit::OnEnable() {
    NPCUnit::OnEnable();
    OnFinishPath.Add(this, &NPCFollowUnit::SetInteractOn);
    InteractObject::OnEnableInteraction.Add(this, &NPCFollowUnit::SetInteractOn);
}

void NPCFollowUnit::OnDisable() {
    NPCUnit::OnDisable();
    OnFinishPath.Remove(this, &NPCFollowUnit::SetInteractOn);
    InteractObject::OnEnableInteraction.Remove(this, &NPCFollowUnit::SetInteractOn);
    // A check still pending must not switch the talk volume on after the unit has been disabled.
    _interactTween.Kill();
}

void NPCFollowUnit::Update() {
    NPCUnit::Update();
    if (DialogueService::InDialogue || TriggerService::InCutscene) return;
    Follow();
}

// The gap between the thresholds prevents stop-and-go walking: at 3 units a standing follower
// stays put, while a walking one still has its goal updated.
void NPCFollowUnit::Follow() {
    PlayerUnit* player = PlayerUnit::Instance.get();
    if (!player) return;
    const float distance = GetDistanceFromPlayer();
    if (distance > kFollowDistance && !OnPath) {
        // The spot has to be placed before the path is requested, because the pather receives that
        // same transform as its goal.
        SetFollowPosition();
        if (pather && player->followerPosition) pather->FindAndStartPath(*player->followerPosition);
        if (InteractCollider) InteractCollider->SetActive(false);
    } else if (OnPath && distance > kKeepUpdatingSpotDistance) {
        SetFollowPosition();
    }
    if (!OnPath)
        SetDirectionForConversation(GetDirectionFromVector3(player->transform()->position() - transform()->position()));
}

float NPCFollowUnit::GetDistanceFromPlayer() const {
    const PlayerUnit* player = PlayerUnit::Instance.get();
    return player ? glm::distance(player->transform()->position(), transform()->position()) : 0.0f;
}

void NPCFollowUnit::SetFollowPosition() {
    const PlayerUnit* player = PlayerUnit::Instance.get();
    if (!player || !player->followerPosition) return;
    const glm::vec3 away = transform()->position() - player->transform()->position();
    const float length = glm::length(away);
    // A detective at the origin and a follower at (6, 0, 0) give the spot (2, 0, 0). When both
    // stand on the same point there is no direction to normalise, so the spot is zero instead of a
    // division by zero.
    const glm::vec3 spot = length > 1e-5f ? away / length * kFollowSpotDistance : glm::vec3(0.0f);
    player->followerPosition->setLocalPosition(spot);
}

void NPCFollowUnit::SetInteractOn() {
    // Killing the earlier call leaves one pending check, so two events in quick succession lead to
    // a single check 0.66 s after the later one.
    _interactTween.Kill();
    _interactTween = engine::Tweens::DelayedCall(
        kInteractBackDelay, [this] { TurnInteractOnIfStill(); }, engine::TweenTime::Unscaled);
    _interactTween.SetLink(this);
}

void NPCFollowUnit::TurnInteractOnIfStill() const {
    // The conditions are tested when the delay ends, not when it starts, since a new walk may have
    // begun in between.
    if (!InteractCollider || OnPath || InteractObject::DisabledInteraction) return;
    const PlayerUnit* player = PlayerUnit::Instance.get();
    const bool queued = player && player->interactionChecker && player->interactionChecker->GetLockingTriggerCount() > 0;
    if (!queued) InteractCollider->SetActive(true);
}

}  // namespace game
