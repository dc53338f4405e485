#pragma once
// ChangeBoolCommand: sets a story flag as one step of a sequence; skipping sets it too.
#include "engine/data/Fields.h"
#include "game/BoolsAndChecks/StateBool.h"
#include "game/Triggers/Sequences/SequenceCommand.h"

namespace game {

class ChangeBoolCommand : public SequenceCommand {
public:
    StateBool* stateBool = nullptr;
    bool newValue = false;

    static void Describe(engine::Fields<ChangeBoolCommand>& f) {
        f("stateBool", &ChangeBoolCommand::stateBool);
        f("newValue", &ChangeBoolCommand::newValue);
    }

    engine::Sequence Execute() override;
    void FinishEarly() override;

private:
    void SetFlag() const;
};

}  // namespace game
