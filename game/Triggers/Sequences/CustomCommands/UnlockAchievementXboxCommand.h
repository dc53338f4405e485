#pragma once
// UnlockAchievementXboxCommand: an achievement of a console that this game does not ship on; it
// keeps its key so that sequences authored with it load, and does nothing.
#include <string>

#include "engine/data/Fields.h"
#include "game/Triggers/Sequences/CustomCommand.h"

namespace game {

class UnlockAchievementXboxCommand : public CustomCommand {
public:
    std::string achievementKey;

    static void Describe(engine::Fields<UnlockAchievementXboxCommand>& f) {
        f("achievementKey", &UnlockAchievementXboxCommand::achievementKey);
    }

    void Execute() override { FinishEarly(); }
    void FinishEarly() override {}
};

}  // namespace game
