#pragma once
// WindowsStorePlatformManager: an inert placeholder for a platform this build does not run on.
#include <string>

#include "game/Platforms/InertPlatformManager.h"

namespace game {

class WindowsStorePlatformManager : public InertPlatformManager {
public:
    bool HasData(const std::string&) override { return false; }
    std::string GetUsername() override { return ""; }
    void UnlockAchievement(const std::string&) override {}
    bool GameSaveOperationIsActive = false;
    bool GameInitOperationIsActive = false;
};

}  // namespace game
