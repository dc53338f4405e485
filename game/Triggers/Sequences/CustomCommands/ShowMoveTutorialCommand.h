#pragma once
// ShowMoveTutorialCommand: asks the movement prompt box for its first prompt, which this touch
// build never shows (the box switches itself off).
#include "engine/data/Fields.h"
#include "game/Triggers/Sequences/CustomCommand.h"

namespace game {

class TutorialBox;

class ShowMoveTutorialCommand : public CustomCommand {
public:
    TutorialBox* tutorial = nullptr;

    static void Describe(engine::Fields<ShowMoveTutorialCommand>& f);

    void Execute() override { FinishEarly(); }
    void FinishEarly() override;
};

}  // namespace game
