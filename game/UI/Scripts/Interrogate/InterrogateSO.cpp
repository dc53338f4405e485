/*
 * Works out which questions of a set exist, which can be asked, and whether an unheard one
 * remains. The three lists are matched by index, and both other answers build on CanAsk or
 * QuestionCount.
 */
#include "game/UI/Scripts/Interrogate/InterrogateSO.h"

#include <algorithm>

#include "engine/data/TypeRegistry.h"
#include "game/BoolsAndChecks/StateCheck.h"
#include "game/Dialogue/DialogueService.h"

namespace game {

void InterrogateSO::Describe(engine::Fields<InterrogateSO>& f) {
    f("conversations", &InterrogateSO::conversations);
    f("sprites", &InterrogateSO::sprites);
    f("canAskChecks", &InterrogateSO::canAskChecks);
}

int InterrogateSO::QuestionCount() const {
    // Lists of 5, 6 and 4 entries give 4 questions.
    return static_cast<int>(std::min({conversations.size(), sprites.size(), canAskChecks.size()}));
}

bool InterrogateSO::CanAsk(int index) const {
    // Only the upper end is checked, so `index` must not be negative; past the end there is no
    // condition.
    const StateCheck* check = index < static_cast<int>(canAskChecks.size()) ? canAskChecks[index] : nullptr;
    return !check || check->Output();
}

bool InterrogateSO::IsThereAvailableConversation() const {
    for (int i = 0; i < QuestionCount(); ++i) {
        const engine::TextAsset* conversation = conversations[i];
        // The condition is evaluated last, only for conversations with no plays yet.
        if (conversation && DialogueService::GetConversationPlays(conversation->name()) <= 0 && CanAsk(i))
            return true;
    }
    return false;
}

CASEBOOK_REGISTER_RECORD(InterrogateSO)

}  // namespace game
