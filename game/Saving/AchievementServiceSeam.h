#pragma once
// AchievementServiceSeam: stands in the save for the unlocked achievements until the achievement
// service, AchievementService with its _unlockedAchievements, is built. See HeldStore.
#include <string>

#include "engine/core/OrderedSet.h"
#include "game/Saving/HeldStore.h"

namespace game {

class AchievementServiceSeam : public HeldStore<engine::OrderedSet<std::string>, AchievementServiceSeam> {};

}  // namespace game
