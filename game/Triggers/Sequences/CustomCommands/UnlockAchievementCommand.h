#pragma once
// UnlockAchievementCommand: unlocks an achievement at this point of a sequence. Skipping after it
// acted asks again, which the achievements ignore for one already unlocked.
#include <string>

#include "engine/data/Fields.h"
#include "game/Triggers/Sequences/CustomCommand.h"

namespace game {

class UnlockAchievementCommand : public CustomCommand {
public:
    std::string achievementKey;

    static void Describe(engine::Fields<UnlockAchievementCommand>& f) {
        f("achievementKey", &UnlockAchievementCommand::achievementKey);
    }

    void Execute() override { FinishEarly(); }
    void FinishEarly() override;
};

}  // namespace game
