#pragma once
// ChangeConversationCommand: gives an interactable object another talk conversation, when the
// command has no condition or its condition holds. No file clears the object's conversation.
#include "engine/data/Fields.h"
#include "engine/data/Record.h"
#include "game/BoolsAndChecks/StateCheck.h"
#include "game/Triggers/Sequences/SequenceCommand.h"

namespace game {

class InteractObject;

class ChangeConversationCommand : public SequenceCommand {
public:
    engine::TextAsset* conversation = nullptr;
    InteractObject* npc = nullptr;
    StateCheck* check = nullptr;

    static void Describe(engine::Fields<ChangeConversationCommand>& f) {
        f("conversation", &ChangeConversationCommand::conversation);
        f("npc", &ChangeConversationCommand::npc);
        f("check", &ChangeConversationCommand::check);
    }

    engine::Sequence Execute() override;
    void FinishEarly() override;

private:
    void ChangeConversation() const;
};

}  // namespace game
