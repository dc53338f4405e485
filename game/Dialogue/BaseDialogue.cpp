#include "game/Dialogue/BaseDialogue.h"

#include "game/Dialogue/DialogueConversation.h"

namespace game {

std::string BaseDialogue::GetConversationName() const {
    const DialogueConversation* conversation = GetCurrentConversation();
    return conversation ? conversation->Id : std::string();
}

}  // namespace game
