/*
 * Only stores the page in SequenceTrigger::OpenMenu; the trigger's End acts on it after raising
 * Completed.
 */
#include "game/Triggers/Sequences/CustomCommands/OpenBookMenuCommand.h"

#include "engine/data/TypeRegistry.h"
#include "game/Triggers/Sequences/SequenceTrigger.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(OpenBookMenuCommand)

void OpenBookMenuCommand::Execute() { SequenceTrigger::OpenMenu = Menu; }

void OpenBookMenuCommand::FinishEarly() { SequenceTrigger::OpenMenu = Menu; }

}  // namespace game
