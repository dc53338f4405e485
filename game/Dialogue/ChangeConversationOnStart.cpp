/*
 * Makes one pass over the authored candidates at Start and hands the first match's asset to the
 * interactable object.
 */
#include "game/Dialogue/ChangeConversationOnStart.h"

#include "engine/data/TypeRegistry.h"
#include "game/Interaction/InteractObject.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(ChangeConversationOnStart)

void ChangeConversationOnStart::Start() {
    if (interact) ChangeConversation();
}

void ChangeConversationOnStart::ChangeConversation() {
    if (!interact) return;
    for (const InteractConversation& candidate : conversations) {
        // List order is the priority: if A fails and B holds, C is not evaluated.
        if (!candidate.check || !candidate.check->Output()) continue;
        interact->SetConversation(candidate.conversationAsset);
        return;
    }
}

}  // namespace game
