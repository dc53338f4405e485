/*
 * Goes through an ordered list of candidates and writes the chosen asset name to DialogueService;
 * playing and skipping each evaluate the conditions anew.
 */
#include "game/Triggers/Sequences/Commands/NextConversationCommand.h"

#include "engine/data/TypeRegistry.h"
#include "game/Dialogue/DialogueService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(NextConversationCommand)

engine::Sequence NextConversationCommand::Execute() {
    engine::Sequence step = SequenceCommand::Execute();
    step.AppendCallback([this] { QueueConversation(); });
    return step;
}

void NextConversationCommand::FinishEarly() {
    SequenceCommand::FinishEarly();
    QueueConversation();
}

void NextConversationCommand::QueueConversation() const {
    if (!DialogueService::Instance) return;
    for (const NextConversationCheck& candidate : conversations) {
        // Order matters: a candidate without a check always matches, so those after it are never
        // reached.
        if (candidate.check && !candidate.check->Output()) continue;
        // A match without a conversation still overwrites NextConversation, unlike no match at
        // all.
        DialogueService::Instance->NextConversation = candidate.conversation ? candidate.conversation->assetName() : "";
        return;
    }
}

}  // namespace game
