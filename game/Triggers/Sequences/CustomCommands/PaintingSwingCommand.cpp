/*
 * Starts the swing for the step and the skip alike; a missing painting is logged and the sequence
 * goes on.
 */
#include "game/Triggers/Sequences/CustomCommands/PaintingSwingCommand.h"

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(PaintingSwingCommand)

void PaintingSwingCommand::FinishEarly() {
    if (painting) painting->SwingPainting();
    else engine::Log::Error("PaintingSwingCommand on " + name() + " names no painting");
}

}  // namespace game
