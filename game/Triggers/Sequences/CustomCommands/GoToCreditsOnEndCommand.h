#pragma once
// GoToCreditsOnEndCommand: the end of the game. When its trigger ends (or at once when the trigger
// is skipped) the game is marked finished, the settings are written and, whatever the write
// reports, the credits area follows.
#include "engine/data/Fields.h"
#include "game/Triggers/Sequences/CustomCommand.h"

namespace game {

class InstanceArea;
class SequenceTrigger;

class GoToCreditsOnEndCommand : public CustomCommand {
public:
    SequenceTrigger* trigger = nullptr;
    InstanceArea* creditsArea = nullptr;

    static void Describe(engine::Fields<GoToCreditsOnEndCommand>& f) {
        f("trigger", &GoToCreditsOnEndCommand::trigger);
        f("creditsArea", &GoToCreditsOnEndCommand::creditsArea);
    }

    void OnDestroy() override;
    void Execute() override;
    void FinishEarly() override;

private:
    void GoToCredits() const;
};

}  // namespace game
