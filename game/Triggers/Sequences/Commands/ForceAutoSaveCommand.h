#pragma once
// ForceAutoSaveCommand: saves the game at this point of a sequence, whatever the autosave rules
// say. Skipping the sequence after the step saves once more.
#include "engine/data/Fields.h"
#include "game/Triggers/Sequences/SequenceCommand.h"

namespace game {

class ForceAutoSaveCommand : public SequenceCommand {
public:
    static void Describe(engine::Fields<ForceAutoSaveCommand>&) {}

    engine::Sequence Execute() override;
    void FinishEarly() override;
};

}  // namespace game
