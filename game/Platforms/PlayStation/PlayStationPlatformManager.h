#pragma once
// PlayStationPlatformManager: an inert placeholder for a platform this build does not run on.
#include <string>

#include "game/Platforms/InertPlatformManager.h"

namespace game {

class PlayStationPlatformManager : public InertPlatformManager {
public:
    std::string GetPersistentDataPath() override { return ""; }
    void UnlockAchievement(const std::string&) override {}
    void DeleteDirectory(const std::string&) {}
};

}  // namespace game
