/*
 * Lights the window when the step runs; a missing window is logged and the sequence goes on.
 */
#include "game/Triggers/Sequences/CustomCommands/SetSanatoriumWindowCommand.h"

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(SetSanatoriumWindowCommand)

void SetSanatoriumWindowCommand::Execute() {
    if (window) window->SetWindowOn();
    else engine::Log::Error("SetSanatoriumWindowCommand on " + name() + " names no window");
}

}  // namespace game
