#pragma once
// NintendoPlatformManager: an inert placeholder for a platform this build does not run on; it never asks to be
// the active manager.
#include <string>

#include "game/Platforms/PlatformManager.h"

namespace game {

class NintendoPlatformManager : public PlatformManager {
public:
    void Initialise() override {}
    bool ShouldBeActive() override { return false; }
    bool HasData(const std::string&) override { return true; }
    void Save(const Bytes&, const std::string&, SaveCallback callback) override { if (callback) callback(true); }
    void Load(const std::string&, LoadCallback) override {}
    bool DirectoryExists(const std::string&) override { return true; }
    bool CreateDirectory(const std::string&) override { return false; }
    void Delete(const std::string&, SaveCallback) override {}
    bool OpenURL(const std::string&) override;
    bool ShowGameExitOption() override { return false; }
    std::string GetSystemLanguage() override { return "en"; }
    std::string GetSaveContainerName() override { return "velt1_saves"; }
    std::string GetPersistentDataPath() override { return ""; }
    void Shutdown() {}
    void RenameFile(const std::string&, const std::string&) {}
};

}  // namespace game
