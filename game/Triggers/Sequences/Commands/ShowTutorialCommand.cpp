/*
 * Opens the tutorial overlay through MenuService, by the same route for playing and skipping.
 */
#include "game/Triggers/Sequences/Commands/ShowTutorialCommand.h"

#include "engine/data/TypeRegistry.h"
#include "game/UI/Scripts/MenuService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(ShowTutorialCommand)

engine::Sequence ShowTutorialCommand::Execute() {
    engine::Sequence step = SequenceCommand::Execute();
    // The callback calls FinishEarly() itself, so the base class's part of it runs in normal play
    // too.
    step.AppendCallback([this] { FinishEarly(); });
    return step;
}

void ShowTutorialCommand::FinishEarly() {
    SequenceCommand::FinishEarly();
    MenuService::OpenTutorialOverlayMenu(overlayTutorial);
}

}  // namespace game
