#pragma once
// XboxPlatformManager: an inert placeholder for a platform this build does not run on.
#include <string>

#include "game/Platforms/InertPlatformManager.h"

namespace game {

class XboxPlatformManager : public InertPlatformManager {
public:
    void Initialise() override {}
    bool ShowGameExitOption() override { return false; }
    bool EngageUser(BoolCallback, BoolCallback) override { return true; }
    void ValidateUser(const BoolCallback& callback) { if (callback) callback(true); }
    std::string GetPersistentDataPath() override { return ""; }
    std::string GetUsername() override { return ""; }
    void UnlockAchievement(const std::string&) override {}
    void DisableCursor() {}
    void UpdateGamerTag() {}
    void RichPresence_PlayingGame() {}
};

}  // namespace game
