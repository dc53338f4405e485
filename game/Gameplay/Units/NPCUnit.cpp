/*
 * Characters share one static registry, which they join in Awake and leave in OnDestroy, and
 * through which their position and conversation are saved and restored. Load and Start both run
 * the conversation changer, and _loaded keeps Start from repeating what Load has done. Separately,
 * each path step raises OnPathIncremented, where a random draw may hold the path until a delayed
 * call releases it.
 */
#include "game/Gameplay/Units/NPCUnit.h"

#include "engine/core/Random.h"
#include "engine/core/RunStatics.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/Dialogue/ChangeConversationOnStart.h"
#include "game/Dialogue/DialogueCharacter.h"
#include "game/Interaction/InteractObject.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(NPCUnit)

SavableRegistry<NPCUnitData> NPCUnit::savableNPCs;

CASEBOOK_RESET_EACH_RUN([] { NPCUnit::savableNPCs.Clear(); })

void NPCUnit::Describe(engine::Fields<NPCUnit>& f) {
    f.Inherit<MovingUnit>();
    f("interact", &NPCUnit::interact);
    f("conversationChanger", &NPCUnit::conversationChanger);
    f("dialogueCharacter", &NPCUnit::dialogueCharacter);
    f("PauseOnPathChance", &NPCUnit::PauseOnPathChance);
    f("PausePathTimeMin", &NPCUnit::PausePathTimeMin);
    f("PausePathTimeMax", &NPCUnit::PausePathTimeMax);
    f("PlayerWalkPosition", &NPCUnit::PlayerWalkPosition);
}

void NPCUnit::Awake() {
    MovingUnit::Awake();
    savableNPCs.Register(*this, *this);
}

void NPCUnit::OnDestroy() { savableNPCs.Unregister(*this); }

void NPCUnit::Start() {
    MovingUnit::Start();
    // If Load came first, it has already run the changer on top of the restored conversation, so
    // it is not run a second time here.
    if (!_loaded && conversationChanger) conversationChanger->ChangeConversation();
}

void NPCUnit::OnEnable() {
    MovingUnit::OnEnable();
    OnPathIncremented.Add(this, &NPCUnit::PausePath);
}

void NPCUnit::OnDisable() {
    MovingUnit::OnDisable();
    OnPathIncremented.Remove(this, &NPCUnit::PausePath);
    _pausePathTween.Kill();
}

NPCUnitData NPCUnit::Save() {
    return NPCUnitData(transform()->localPosition(), interact ? interact->conversationName() : std::string());
}

void NPCUnit::Load(const NPCUnitData& data) {
    BaseUnit::Load(data);
    // The restored conversation goes in before the changer runs, so a change made by the changer
    // is the one that stays. Reversing the two would overwrite it.
    if (interact && interact->gameObject()->activeInHierarchy()) interact->SetConversation(data.Conversation);
    if (conversationChanger) conversationChanger->ChangeConversation();
    _loaded = true;
}

void NPCUnit::SetDirectionForConversation(FacingDirection direction) {
    SetFacingDirection(direction);
    SetLastFacingDirection(direction);
}

void NPCUnit::PausePath() {
    // A chance of 0.25 pauses at roughly one path point in four; at 0 the draw is never below the
    // chance, so the walk is not held.
    if (engine::Random::value() >= PauseOnPathChance) return;
    OnPathPaused = true;
    // Without this, the release left over from an earlier pause could end the new one too soon.
    _pausePathTween.Kill();
    const float pause = engine::Random::Range(PausePathTimeMin, PausePathTimeMax);
    _pausePathTween = engine::Tweens::DelayedCall(pause, [this] { OnPathPaused = false; }, engine::TweenTime::Unscaled);
    _pausePathTween.SetLink(this);
}

}  // namespace game
