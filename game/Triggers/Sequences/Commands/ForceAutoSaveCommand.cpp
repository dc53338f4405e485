/*
 * Asks InstanceService for a forced save, with one path for playing and skipping.
 */
#include "game/Triggers/Sequences/Commands/ForceAutoSaveCommand.h"

#include "engine/data/TypeRegistry.h"
#include "game/InstanceAreas/InstanceService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(ForceAutoSaveCommand)

engine::Sequence ForceAutoSaveCommand::Execute() {
    engine::Sequence step = SequenceCommand::Execute();
    // Playing goes through FinishEarly(), so the base class's FinishEarly() also runs when the
    // step plays normally.
    step.AppendCallback([this] { FinishEarly(); });
    return step;
}

void ForceAutoSaveCommand::FinishEarly() {
    SequenceCommand::FinishEarly();
    InstanceService::CheckForAutoSave(true);
}

}  // namespace game
