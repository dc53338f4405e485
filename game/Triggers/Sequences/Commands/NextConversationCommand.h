#pragma once
// NextConversationCommand: queues the conversation that follows the current one, the first
// candidate whose condition is unset or holds; without one the queue stays as it is.
#include <vector>

#include "engine/data/Fields.h"
#include "game/Dialogue/NextConversationCheck.h"
#include "game/Triggers/Sequences/SequenceCommand.h"

namespace game {

class NextConversationCommand : public SequenceCommand {
public:
    std::vector<NextConversationCheck> conversations;

    static void Describe(engine::Fields<NextConversationCommand>& f) {
        f("conversations", &NextConversationCommand::conversations);
    }

    engine::Sequence Execute() override;
    void FinishEarly() override;

private:
    void QueueConversation() const;
};

}  // namespace game
