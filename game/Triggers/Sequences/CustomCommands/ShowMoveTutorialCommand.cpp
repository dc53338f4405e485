/*
 * Forwards to the tutorial box for both the step and the skip. The box is optional: with none set,
 * nothing happens or is logged.
 */
#include "game/Triggers/Sequences/CustomCommands/ShowMoveTutorialCommand.h"

#include "engine/data/TypeRegistry.h"
#include "game/UI/Scripts/Hud/Tutorial/TutorialBox.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(ShowMoveTutorialCommand)

void ShowMoveTutorialCommand::Describe(engine::Fields<ShowMoveTutorialCommand>& f) {
    f("tutorial", &ShowMoveTutorialCommand::tutorial);
}

void ShowMoveTutorialCommand::FinishEarly() {
    if (tutorial) tutorial->ShowFirstTutorial();
}

}  // namespace game
