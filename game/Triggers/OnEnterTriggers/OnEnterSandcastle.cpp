/*
 * Swaps the whole castle for the broken one, either on entry with effects or silently on load.
 */
#include "game/Triggers/OnEnterTriggers/OnEnterSandcastle.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "game/Audio/AudioService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(OnEnterSandcastle)

void OnEnterSandcastle::ShowBroken() {
    if (sandcastle) sandcastle->SetActive(false);
    if (broken) broken->SetActive(true);
}

bool OnEnterSandcastle::OnEnter() {
    OnEnterTrigger::OnEnter();
    ShowBroken();
    if (pfx) pfx->Play();
    AudioService::PlaySound("audio_velt2_kick_sandcastle");
    return true;
}

void OnEnterSandcastle::Load(const OnEnterData& data) {
    OnEnterTrigger::Load(data);
    // Must follow the base Load, which takes in the saved state that HasTriggered reports.
    if (HasTriggered()) ShowBroken();
}

}  // namespace game
