#pragma once
// ShowTutorialCommand: opens a tutorial in the overlay as one step of a sequence; skipping opens
// it too. A tutorial already seen is not shown again.
#include "engine/data/Fields.h"
#include "game/Triggers/Sequences/SequenceCommand.h"
#include "game/UI/Scripts/Hud/Tutorial/TutorialMessageSO.h"

namespace game {

class ShowTutorialCommand : public SequenceCommand {
public:
    TutorialMessageSO* overlayTutorial = nullptr;

    static void Describe(engine::Fields<ShowTutorialCommand>& f) {
        f("overlayTutorial", &ShowTutorialCommand::overlayTutorial);
    }

    engine::Sequence Execute() override;
    void FinishEarly() override;
};

}  // namespace game
