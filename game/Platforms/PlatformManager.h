#pragma once
// PlatformManager: the one gateway between the game and the device: files in the persistent
// data folder, achievements, outside addresses, the system language, the user and the start-up
// engagement. One concrete manager per platform; the platform loader brings the one that should
// be active to life, and it stays reachable through `instance` for the whole run.
//
// File operations report through their callbacks. A read, write or decoding failure of the
// active manager is thrown as PlatformFileError for the caller to catch and report; the callback
// is then not called.
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

using Bytes = std::vector<std::uint8_t>;

class PlatformFileError : public std::runtime_error {
public:
    explicit PlatformFileError(const std::string& message) : std::runtime_error(message) {}
};

class PlatformManager : public engine::Behaviour {
public:
    using SaveCallback = std::function<void(bool)>;
    using LoadCallback = std::function<void(bool, std::optional<Bytes>)>;
    using BoolCallback = std::function<void(bool)>;

    static engine::Ref<PlatformManager> instance;

    virtual void Initialise();
    virtual bool ShouldBeActive() = 0;
    virtual bool HasData(const std::string& fullpath) = 0;
    virtual void Save(const Bytes& saveData, const std::string& fullpath, SaveCallback callback) = 0;
    virtual void Load(const std::string& fullpath, LoadCallback callback) = 0;
    virtual bool DirectoryExists(const std::string& path) = 0;
    virtual bool CreateDirectory(const std::string& dirname) = 0;
    virtual void Delete(const std::string& fullpath, SaveCallback callback) = 0;
    float progress() const { return progress_; }
    void setProgress(float value) { progress_ = value; }
    virtual bool OpenURL(const std::string& url) = 0;
    virtual void UnlockAchievement(const std::string& achievementId);
    virtual void ResetAchievement(const std::string& achievementId);
    virtual void ShowAchievementUI();
    virtual void SetAchievementProgress(const std::string& achievementId, float progress);
    virtual bool ShowGameExitOption();
    virtual std::string GetSystemLanguage();
    virtual bool EngageUser(BoolCallback callbackOnEngaged, BoolCallback callbackOnValidated);
    virtual std::string GetUsername();
    virtual std::string GetSaveContainerName();
    virtual std::string GetPersistentDataPath();

    /// The two-letter code of one of the engine's system languages ("German" -> "de"), or "".
    static std::string GetLanguageString(const std::string& systemLanguage);

private:
    float progress_ = 0.0f;
};

}  // namespace game
