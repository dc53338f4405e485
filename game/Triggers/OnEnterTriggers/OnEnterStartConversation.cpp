/*
 * Hands the conversation's name to the dialogue service, and returns true only when it has done
 * so.
 */
#include "game/Triggers/OnEnterTriggers/OnEnterStartConversation.h"

#include "engine/data/TypeRegistry.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Utility/DebugService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(OnEnterStartConversation)

bool OnEnterStartConversation::OnEnter() {
    // Runs ahead of the refusals, so entered() becomes true even when no conversation starts.
    OnEnterTrigger::OnEnter();
    if (DialogueService::InDialogue) {
        DebugService::Log("Already in conversation, on enter convo failed.");
        return false;
    }
    if (!conversation || !DialogueService::Instance) return false;
    DialogueService::Instance->PlayConversation(conversation->name());
    return true;
}

}  // namespace game
