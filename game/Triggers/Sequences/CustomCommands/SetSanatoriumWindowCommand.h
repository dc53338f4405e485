#pragma once
// SetSanatoriumWindowCommand: lights the sanatorium's window. Skipping after it acted changes
// nothing more; the window also lights itself from its flag when its area starts.
#include "engine/data/Fields.h"
#include "game/Interaction/ChangeSanatoriumWindow.h"
#include "game/Triggers/Sequences/CustomCommand.h"

namespace game {

class SetSanatoriumWindowCommand : public CustomCommand {
public:
    ChangeSanatoriumWindow* window = nullptr;

    static void Describe(engine::Fields<SetSanatoriumWindowCommand>& f) {
        f("window", &SetSanatoriumWindowCommand::window);
    }

    void Execute() override;
    void FinishEarly() override {}
};

}  // namespace game
