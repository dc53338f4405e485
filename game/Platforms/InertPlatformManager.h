#pragma once
// InertPlatformManager: the base of the managers of platforms this build does not run on. They
// never ask to be the active manager and do no real work: files are "there" but nothing is read,
// written or deleted and no callback comes, folders exist and can be made, and an address is
// "opened" without opening anything. Each platform overrides only where it differs.
#include <string>

#include "game/Platforms/PlatformManager.h"

namespace game {

class InertPlatformManager : public PlatformManager {
public:
    bool ShouldBeActive() override { return false; }
    bool HasData(const std::string&) override { return true; }
    void Save(const Bytes&, const std::string&, SaveCallback) override {}
    void Load(const std::string&, LoadCallback) override {}
    bool DirectoryExists(const std::string&) override { return true; }
    bool CreateDirectory(const std::string&) override { return true; }
    void Delete(const std::string&, SaveCallback) override {}
    bool OpenURL(const std::string&) override { return true; }
};

}  // namespace game
