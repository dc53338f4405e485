#pragma once
// OpenBookMenuCommand: asks for the journal to open on a page (0 deductions, 1 suspects,
// 2 evidence, 3 map) once the running sequence ends; skipping the sequence asks the same.
#include "engine/data/Fields.h"
#include "game/Triggers/Sequences/CustomCommand.h"

namespace game {

class OpenBookMenuCommand : public CustomCommand {
public:
    int Menu = 0;
    static void Describe(engine::Fields<OpenBookMenuCommand>& f) { f("Menu", &OpenBookMenuCommand::Menu); }

    void Execute() override;
    void FinishEarly() override;
};

}  // namespace game
