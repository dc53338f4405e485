/*
 * Raises the character's path-pause flag on entry and clears it on exit, while Update adds the
 * optional walking motion in between.
 */
#include "game/Triggers/OnEnterTriggers/OnEnterPauseNPCPath.h"

#include "engine/data/TypeRegistry.h"
#include "game/Gameplay/Units/CharacterAnimator.h"
#include "game/Gameplay/Units/NPCUnit.h"
#include "game/Gameplay/Units/PlayerUnit.h"

namespace game {
namespace {

constexpr float kOnSpotWalkSpeed = 2.2f;

}  // namespace

CASEBOOK_REGISTER_COMPONENT(OnEnterPauseNPCPath)

bool OnEnterPauseNPCPath::OnEnter() {
    if (unit) {
        unit->OnPathPaused = true;
        if (const PlayerUnit* player = PlayerUnit::Instance.get()) {
            // Target minus origin points from the character to the detective. It is worked out
            // once, on entry, and not followed afterwards.
            const glm::vec3 toPlayer = player->transform()->position() - unit->transform()->position();
            unit->SetDirectionForConversation(unit->GetDirectionFromVector3(toPlayer));
        }
    }
    return OnEnterTrigger::OnEnter();
}

void OnEnterPauseNPCPath::OnExit() {
    if (unit) unit->OnPathPaused = false;
    OnEnterTrigger::OnExit();
}

void OnEnterPauseNPCPath::Update() {
    // Repeated each frame while the volume is occupied.
    if (_entered && walksOnSpot && unit && unit->idleSqueeze) unit->idleSqueeze->Walks(kOnSpotWalkSpeed, true);
}

}  // namespace game
