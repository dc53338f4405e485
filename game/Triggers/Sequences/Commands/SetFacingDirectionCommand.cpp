/*
 * Turns a unit to a fixed side through Face(), shared by playing and skipping.
 */
#include "game/Triggers/Sequences/Commands/SetFacingDirectionCommand.h"

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(SetFacingDirectionCommand)

engine::Sequence SetFacingDirectionCommand::Execute() {
    engine::Sequence step = SequenceCommand::Execute();
    step.AppendCallback([this] { Face(); });
    return step;
}

void SetFacingDirectionCommand::FinishEarly() {
    SequenceCommand::FinishEarly();
    Face();
}

void SetFacingDirectionCommand::Face() const {
    // The direction is set outright, not flipped, so a skip after the step has played asks for the
    // same side again.
    if (unit) unit->SetFacingDirection(facingDirection);
    else engine::Log::Error("SetFacingDirectionCommand on " + name() + " names no character");
}

}  // namespace game
