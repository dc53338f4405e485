/*
 * Writes a door's lock state through SetLock(), shared by playing and skipping.
 */
#include "game/Triggers/Sequences/Commands/UnlockDoorCommand.h"

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(UnlockDoorCommand)

engine::Sequence UnlockDoorCommand::Execute() {
    engine::Sequence step = SequenceCommand::Execute();
    step.AppendCallback([this] { SetLock(); });
    return step;
}

void UnlockDoorCommand::FinishEarly() {
    SequenceCommand::FinishEarly();
    SetLock();
}

void UnlockDoorCommand::SetLock() const {
    // A plain assignment, so doing it twice changes nothing more; with the default locked = false
    // the door is unlocked.
    if (door) door->Locked = locked;
    else engine::Log::Error("UnlockDoorCommand on " + name() + " names no door");
}

}  // namespace game
