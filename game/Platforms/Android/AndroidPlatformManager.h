#pragma once
// AndroidPlatformManager: the active manager of this build. Files are stored as Base64 text,
// with the previous file kept beside it as path + ".backup"; achievements and the in-app review
// go to the phone store's services.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/store/StoreServices.h"
#include "game/Platforms/PlatformManager.h"

namespace game {

class AndroidPlatformManager : public PlatformManager {
public:
    AndroidPlatformManager();

    /// The review ticket from the last successful request, cleared once a review is launched.
    static std::string _playReviewInfo;
    std::map<std::string, std::string> achievementIndexLookup;

    void Start() override;

    bool ShouldBeActive() override { return true; }
    bool HasData(const std::string& fullpath) override;
    void Save(const Bytes& saveData, const std::string& fullpath, SaveCallback callback) override;
    void Load(const std::string& fullpath, LoadCallback callback) override;
    bool DirectoryExists(const std::string& path) override;
    bool CreateDirectory(const std::string& dirname) override;
    void Delete(const std::string& fullpath, SaveCallback callback) override;
    bool OpenURL(const std::string& url) override;
    void UnlockAchievement(const std::string& achievementId) override;

    void ShowRatingPopup();
    void AndroidRequestStoreReview();

private:
    engine::Routine RequestReview();
    engine::StoreServices* _reviewManager = nullptr;
};

}  // namespace game
