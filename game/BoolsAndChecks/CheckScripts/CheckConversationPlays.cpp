/*
 * Compares how often a conversation has played with a set count, using the play counts that the
 * dialogue service keeps.
 */
#include "game/BoolsAndChecks/CheckScripts/CheckConversationPlays.h"

#include "engine/data/TypeRegistry.h"
#include "game/Dialogue/DialogueService.h"

namespace game {

bool CheckConversationPlays::Output() const {
    // An unset conversation counts as zero plays, and the comparison and negate still decide the
    // answer.
    const int plays = conversation ? DialogueService::GetConversationPlays(conversation->assetName()) : 0;
    return CalculateOperation(operation, plays, count) != negate;
}

void CheckConversationPlays::Describe(engine::Fields<CheckConversationPlays>& f) {
    f("conversation", &CheckConversationPlays::conversation);
    f("operation", &CheckConversationPlays::operation);
    f("count", &CheckConversationPlays::count);
    f("negate", &CheckConversationPlays::negate);
}

CASEBOOK_REGISTER_RECORD(CheckConversationPlays)

}  // namespace game
