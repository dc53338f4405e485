#pragma once
// AchievementWorldServiceSeam: stands in the save for the four achievement counters until the
// world's achievement service, AchievementWorldService with SaveProgressData and
// LoadProgressData, is built. See HeldStore.
#include <vector>

#include "game/Saving/HeldStore.h"

namespace game {

class AchievementWorldServiceSeam : public HeldStore<std::vector<int>, AchievementWorldServiceSeam> {};

}  // namespace game
