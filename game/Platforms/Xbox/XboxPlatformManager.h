#pragma once
// XboxPlatformManager: an inert placeholder for a platform this build does not run on; it never asks to be
// the active manager.
#include <string>

#include "game/Platforms/PlatformManager.h"

namespace game {

class XboxPlatformManager : public PlatformManager {
public:
    void Initialise() override {}
    bool ShouldBeActive() override { return false; }
    bool HasData(const std::string&) override { return true; }
    void Save(const Bytes&, const std::string&, SaveCallback) override {}
    void Load(const std::string&, LoadCallback) override {}
    bool DirectoryExists(const std::string&) override { return true; }
    bool CreateDirectory(const std::string&) override { return true; }
    void Delete(const std::string&, SaveCallback) override {}
    bool OpenURL(const std::string&) override;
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
