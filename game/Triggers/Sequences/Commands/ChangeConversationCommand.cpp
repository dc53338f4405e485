/*
 * Applies the conversation from the step's callback or from a skip, through one shared method.
 */
#include "game/Triggers/Sequences/Commands/ChangeConversationCommand.h"

#include "engine/data/TypeRegistry.h"
#include "game/Interaction/InteractObject.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(ChangeConversationCommand)

engine::Sequence ChangeConversationCommand::Execute() {
    engine::Sequence step = SequenceCommand::Execute();
    step.AppendCallback([this] { ChangeConversation(); });
    return step;
}

void ChangeConversationCommand::FinishEarly() {
    SequenceCommand::FinishEarly();
    ChangeConversation();
}

void ChangeConversationCommand::ChangeConversation() const {
    // Asked when the step runs, not when the sequence is built, so changes made by earlier steps
    // count.
    if (check && !check->Output()) return;
    if (npc) npc->SetConversation(conversation);
}

}  // namespace game
