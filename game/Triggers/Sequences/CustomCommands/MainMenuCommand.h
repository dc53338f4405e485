#pragma once
// MainMenuCommand: saves and goes back to the main menu.
#include "engine/data/Fields.h"
#include "game/Triggers/Sequences/CustomCommand.h"

namespace game {

class MainMenuCommand : public CustomCommand {
public:
    static void Describe(engine::Fields<MainMenuCommand>&) {}

    void Execute() override { FinishEarly(); }
    void FinishEarly() override;
};

}  // namespace game
