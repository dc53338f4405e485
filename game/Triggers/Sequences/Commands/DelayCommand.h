#pragma once
// DelayCommand: a pause of DelayLength seconds of game time between two steps of a sequence.
#include "engine/data/Fields.h"
#include "game/Triggers/Sequences/SequenceCommand.h"

namespace game {

class DelayCommand : public SequenceCommand {
public:
    float DelayLength = 1.0f;

    static void Describe(engine::Fields<DelayCommand>& f) { f("DelayLength", &DelayCommand::DelayLength); }

    engine::Sequence Execute() override;
};

}  // namespace game
