#pragma once
// StandalonePlatformManager: an inert placeholder for a platform this build does not run on; it never asks to be
// the active manager.
#include <string>

#include "game/Platforms/PlatformManager.h"

namespace game {

class StandalonePlatformManager : public PlatformManager {
public:
    bool ShouldBeActive() override { return false; }
    bool HasData(const std::string&) override { return true; }
    void Save(const Bytes&, const std::string&, SaveCallback) override {}
    void Load(const std::string&, LoadCallback) override {}
    bool DirectoryExists(const std::string&) override { return true; }
    bool CreateDirectory(const std::string&) override { return true; }
    void Delete(const std::string&, SaveCallback) override {}
    bool OpenURL(const std::string& url) override;
};

}  // namespace game
