/*
 * Sets an object's active state through Switch(), shared by playing and skipping.
 */
#include "game/Triggers/Sequences/Commands/SetObjectActiveCommand.h"

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(SetObjectActiveCommand)

engine::Sequence SetObjectActiveCommand::Execute() {
    engine::Sequence step = SequenceCommand::Execute();
    step.AppendCallback([this] { Switch(); });
    return step;
}

void SetObjectActiveCommand::FinishEarly() {
    SequenceCommand::FinishEarly();
    Switch();
}

void SetObjectActiveCommand::Switch() const {
    // Switch() applies the value of On and does not toggle, so playing the step and then skipping
    // leaves the same state.
    if (target) target->SetActive(On);
    else engine::Log::Error("SetObjectActiveCommand on " + name() + " names no object");
}

}  // namespace game
