#pragma once
#include "engine/data/Record.h"
#include "game/BoolsAndChecks/StateCheck.h"

namespace game {

/// compare(play count of the conversation, `operation`, `count`) XOR `negate`; the conversation
/// is its text file, counted by the file's asset name.
class CheckConversationPlays : public StateCheck {
public:
    engine::TextAsset* conversation = nullptr;
    StateOperation operation = StateOperation::LessThan;
    int count = 0;
    bool negate = false;

    bool Output() const override;
    static void Describe(engine::Fields<CheckConversationPlays>& f);
};

}  // namespace game
