/*
 * Adds a bare interval to the base step, with no callback and no skip handling of its own.
 */
#include "game/Triggers/Sequences/Commands/DelayCommand.h"

#include "engine/data/TypeRegistry.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(DelayCommand)

engine::Sequence DelayCommand::Execute() {
    engine::Sequence step = SequenceCommand::Execute();
    step.AppendInterval(DelayLength);
    return step;
}

}  // namespace game
