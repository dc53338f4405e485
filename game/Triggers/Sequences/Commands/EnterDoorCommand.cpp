/*
 * Uses the door's ordinary action when the step is reached, and its instant room change when
 * skipped.
 */
#include "game/Triggers/Sequences/Commands/EnterDoorCommand.h"

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(EnterDoorCommand)

engine::Sequence EnterDoorCommand::Execute() {
    engine::Sequence step = SequenceCommand::Execute();
    step.AppendCallback([this] {
        // The door acts when the sequence gets here, not when Execute builds the step.
        if (door) door->DoAction(InteractObject::InteractType::Talk);
        else engine::Log::Error("EnterDoorCommand on " + name() + " names no door");
    });
    return step;
}

void EnterDoorCommand::FinishEarly() {
    SequenceCommand::FinishEarly();
    if (door) door->ChangeRoomInstantly();
}

}  // namespace game
