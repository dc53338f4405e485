/*
 * Answers platform calls with fixed values and touches no files, differing from the inert base
 * where a caller needs another reply.
 */
#pragma once
// NintendoPlatformManager: an inert placeholder for a platform this build does not run on.
#include <string>

#include "game/Platforms/InertPlatformManager.h"

namespace game {

class NintendoPlatformManager : public InertPlatformManager {
public:
    void Initialise() override {}
    // Nothing is stored, but the callback is told true at once, so a caller waiting for it can
    // continue; the base never calls it.
    void Save(const Bytes&, const std::string&, SaveCallback callback) override { if (callback) callback(true); }
    bool CreateDirectory(const std::string&) override { return false; }
    bool OpenURL(const std::string&) override;
    bool ShowGameExitOption() override { return false; }
    std::string GetSystemLanguage() override { return "en"; }
    std::string GetSaveContainerName() override { return "velt1_saves"; }
    std::string GetPersistentDataPath() override { return ""; }
    void Shutdown() {}
    void RenameFile(const std::string&, const std::string&) {}
};

}  // namespace game
