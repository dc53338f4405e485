/*
 * Waits for the trigger's Completed event, then marks the game finished, saves the settings and
 * changes area from the save's callback. Execute only subscribes; FinishEarly serves as both the
 * event handler and the skip path.
 */
#include "game/Triggers/Sequences/CustomCommands/GoToCreditsOnEndCommand.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeRegistry.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Saving/SaveService.h"
#include "game/Triggers/Sequences/SequenceTrigger.h"
#include "game/Utility/SettingsService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(GoToCreditsOnEndCommand)

void GoToCreditsOnEndCommand::OnDestroy() {
    if (trigger) trigger->Completed.Remove(this, &GoToCreditsOnEndCommand::FinishEarly);
}

void GoToCreditsOnEndCommand::Execute() {
    if (!trigger) {
        engine::Log::Error("GoToCreditsOnEndCommand on " + name() + " names no trigger; the credits follow at once");
        FinishEarly();
        return;
    }
    trigger->Completed.Remove(this, &GoToCreditsOnEndCommand::FinishEarly);
    trigger->Completed.Add(this, &GoToCreditsOnEndCommand::FinishEarly);
}

void GoToCreditsOnEndCommand::FinishEarly() {
    // On a skip this runs before the trigger's End raises Completed; still subscribed, it would
    // save and change area twice.
    if (trigger) trigger->Completed.Remove(this, &GoToCreditsOnEndCommand::FinishEarly);
    SettingsService::FinishedGame = true;
    // The save may report back after this component is gone, so the callback holds a Ref and tests
    // it.
    const engine::Ref<GoToCreditsOnEndCommand> self(this);
    SaveService::SaveSettings(SettingsService::Instance().SaveSettings(), [self](bool) {
        if (self) self->GoToCredits();
    });
}

void GoToCreditsOnEndCommand::GoToCredits() const {
    InstanceService::ChangeInstance(creditsArea, glm::vec3(0.0f), -1, false, std::nullopt, false);
}

}  // namespace game
