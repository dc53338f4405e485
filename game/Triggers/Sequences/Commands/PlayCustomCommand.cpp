/*
 * Forwards both playing and skipping to a CustomCommand. A missing one is logged when the step
 * plays, but a skip passes over it in silence.
 */
#include "game/Triggers/Sequences/Commands/PlayCustomCommand.h"

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(PlayCustomCommand)

engine::Sequence PlayCustomCommand::Execute() {
    engine::Sequence step = SequenceCommand::Execute();
    step.AppendCallback([this] {
        if (customCommand) customCommand->Execute();
        else engine::Log::Error("PlayCustomCommand on " + name() + " names no custom command");
    });
    return step;
}

void PlayCustomCommand::FinishEarly() {
    SequenceCommand::FinishEarly();
    if (customCommand) customCommand->FinishEarly();
}

}  // namespace game
