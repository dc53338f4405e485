#pragma once
// AchievementService: the achievements the player has unlocked in the current save, by key
// ("Achievement." + name, also the localisation key of its name). A key is unlocked once: the
// first unlock announces it with a toast and reports it to the platform's game service; any
// later unlock of the same key does nothing. The set travels in the save slot and is replaced
// whole when a save is applied; what the platform was told stays told.
#include <string>

#include "engine/core/OrderedSet.h"

namespace game {

class AchievementService {
public:
    using UnlockedSet = engine::OrderedSet<std::string>;

    AchievementService() = delete;

    static void UnlockAchievement(const std::string& key);
    static bool IsUnlocked(const std::string& key);

    /// A copy of the unlocked keys, for the save record.
    static UnlockedSet Save();
    /// The unlocked keys become the saved ones.
    static void Load(const UnlockedSet& saved);

    static UnlockedSet _unlockedAchievements;
};

}  // namespace game
