#pragma once
// HideConversationCommand: takes the dialogue box out of view while a sequence shows something
// else; the conversation goes on and its next line brings the box back. Does nothing outside a
// conversation or while the box waits for the press that ends it.
#include "game/Triggers/Sequences/SequenceCommand.h"

namespace game {

class HideConversationCommand : public SequenceCommand {
public:
    engine::Sequence Execute() override;
    void FinishEarly() override;

private:
    static void HideBox();
};

}  // namespace game
