/*
 * Binds the condition and its conversation to the field names used in data.
 */
#include "game/Dialogue/NextConversationCheck.h"

namespace game {

void NextConversationCheck::Describe(engine::Fields<NextConversationCheck>& f) {
    f("check", &NextConversationCheck::check);
    f("conversation", &NextConversationCheck::conversation);
}

}  // namespace game
