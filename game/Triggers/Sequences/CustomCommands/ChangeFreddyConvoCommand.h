#pragma once
// ChangeFreddyConvoCommand: gives the crocodile follower another talk conversation when it
// runs; skipping the sequence leaves the follower as it is.
#include "engine/data/Fields.h"
#include "engine/data/Record.h"
#include "game/Triggers/Sequences/CustomCommand.h"

namespace game {

class ChangeFreddyConvoCommand : public CustomCommand {
public:
    static constexpr const char* kFollowerName = "velt2_NPC_Croc_Follower";

    engine::TextAsset* conversation = nullptr;

    static void Describe(engine::Fields<ChangeFreddyConvoCommand>& f) {
        f("conversation", &ChangeFreddyConvoCommand::conversation);
    }

    void Execute() override;
    void FinishEarly() override {}
};

}  // namespace game
