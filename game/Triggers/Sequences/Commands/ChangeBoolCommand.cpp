/*
 * Reaching the step and skipping it both call SetFlag, so a skip after the step has run writes the
 * same value again.
 */
#include "game/Triggers/Sequences/Commands/ChangeBoolCommand.h"

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "game/BoolsAndChecks/BoolService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(ChangeBoolCommand)

engine::Sequence ChangeBoolCommand::Execute() {
    engine::Sequence step = SequenceCommand::Execute();
    // The callback holds this, so the command must outlive the returned sequence.
    step.AppendCallback([this] { SetFlag(); });
    return step;
}

void ChangeBoolCommand::FinishEarly() {
    SequenceCommand::FinishEarly();
    SetFlag();
}

void ChangeBoolCommand::SetFlag() const {
    // A missing flag is logged and the sequence carries on.
    if (!stateBool) {
        engine::Log::Error("ChangeBoolCommand on " + name() + " names no flag");
        return;
    }
    BoolService::SetBool(stateBool->assetName(), newValue);
}

}  // namespace game
