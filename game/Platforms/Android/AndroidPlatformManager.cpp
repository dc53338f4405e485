/*
 * Carries out the platform calls on Android with the engine's file system, address opener and
 * store services. Save and Load work synchronously: their callbacks run before they return, and
 * read, write or decoding failures leave as PlatformFileError instead of a false result. Sign-in
 * and review requests finish later, the review as a coroutine that keeps its ticket in the static
 * _playReviewInfo between the request and the launch.
 */
#include "game/Platforms/Android/AndroidPlatformManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RunStatics.h"
#include "engine/data/TypeRegistry.h"
#include "engine/format/Base64.h"
#include "engine/os/AddressOpener.h"
#include "engine/os/FileSystem.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(AndroidPlatformManager)

std::string AndroidPlatformManager::_playReviewInfo;

// The ticket is static and outlives the manager object, so it is emptied here to keep one run's
// ticket out of the next.
CASEBOOK_RESET_EACH_RUN([] { AndroidPlatformManager::_playReviewInfo.clear(); })

AndroidPlatformManager::AndroidPlatformManager()
    : achievementIndexLookup{
          {"Achievement.WarmingUp", "store.casebook.warming_up"},
          {"Achievement.Judgemental", "store.casebook.judgemental"},
          {"Achievement.Elementary", "store.casebook.elementary"},
          {"Achievement.Kicking", "store.casebook.kicking"},
          {"Achievement.BirdBrain", "store.casebook.bird_brain"},
          {"Achievement.Water", "store.casebook.water"},
          {"Achievement.Ugly", "store.casebook.ugly"},
          {"Achievement.Feather", "store.casebook.feather"},
          {"Achievement.Scared", "store.casebook.scared"},
          {"Achievement.Time", "store.casebook.time"},
          {"Achievement.Scream", "store.casebook.scream"},
      } {}

void AndroidPlatformManager::Start() {
    _reviewManager = &engine::Engine::Current().Get<engine::StoreServices>();
    engine::Log::Info("Authenticate Google Play Services");
    // The callback captures nothing, so it does not depend on this manager still existing when the
    // sign-in result arrives.
    _reviewManager->Authenticate([](engine::SignInStatus status) {
        if (status == engine::SignInStatus::Success) engine::Log::Info("Signed in to Google Play Services");
        else engine::Log::Info(std::string("Signed in FAILED to Google Play Services ") + engine::SignInStatusName(status));
    });
}

bool AndroidPlatformManager::HasData(const std::string& fullpath) { return engine::FileSystem::FileExists(fullpath); }

void AndroidPlatformManager::Save(const Bytes& saveData, const std::string& fullpath, SaveCallback callback) {
    // The copy must come before the write, or the backup would hold the new data instead of the
    // previous save. A failed copy is only logged and the save goes ahead; a first save has
    // nothing to copy.
    if (engine::FileSystem::FileExists(fullpath) && !engine::FileSystem::Copy(fullpath, fullpath + ".backup"))
        engine::Log::Error("Failed to make backup!");
    // Base64 turns every 3 bytes into 4 characters, so the file is about a third larger than the
    // data. Load must decode the same format.
    if (!engine::FileSystem::WriteText(fullpath, engine::Base64::Encode(saveData)))
        throw PlatformFileError("cannot write " + fullpath);
    engine::Log::Info("Android Save");
    if (callback) callback(true);
}

void AndroidPlatformManager::Load(const std::string& fullpath, LoadCallback callback) {
    // Stays empty when there is no file. The callback still gets true then, so callers must test
    // the optional, not the flag, to learn whether a save exists.
    std::optional<Bytes> bytes;
    if (engine::FileSystem::FileExists(fullpath)) {
        const std::optional<std::string> text = engine::FileSystem::ReadText(fullpath);
        if (!text) throw PlatformFileError("cannot read " + fullpath);
        bytes = engine::Base64::Decode(*text);
        // Text that does not decode throws before the callback, so damaged data is not mistaken
        // for a missing save.
        if (!bytes) throw PlatformFileError("not Base64 text: " + fullpath);
        engine::Log::Info("Android Load " + *text);
    }
    if (callback) callback(true, std::move(bytes));
}

bool AndroidPlatformManager::DirectoryExists(const std::string& path) { return engine::FileSystem::DirectoryExists(path); }

bool AndroidPlatformManager::CreateDirectory(const std::string& dirname) {
    if (!engine::FileSystem::DirectoryExists(dirname)) {
        engine::Log::Warning("Saving file: path <" + dirname + "> does not exist yet");
        engine::FileSystem::CreateDirectory(dirname);
    }
    return true;
}

void AndroidPlatformManager::Delete(const std::string& fullpath, SaveCallback callback) {
    // With no file to delete the callback is not called.
    if (!engine::FileSystem::FileExists(fullpath)) return;
    engine::FileSystem::Delete(fullpath);
    if (callback) callback(true);
}

bool AndroidPlatformManager::OpenURL(const std::string& url) { return engine::AddressOpener::Open(url); }

void AndroidPlatformManager::UnlockAchievement(const std::string& achievementId) {
    // Maps the game's achievement id to the store's id; an id absent from the table is logged and
    // nothing is reported.
    const auto found = achievementIndexLookup.find(achievementId);
    if (found == achievementIndexLookup.end()) {
        engine::Log::Error("GUID not found in achievements " + achievementId);
        return;
    }
    // The store services are fetched here rather than through _reviewManager, which is null until
    // Start has run. The empty callback ignores the outcome.
    engine::Engine::Current().Get<engine::StoreServices>().ReportProgress(found->second, 100.0, [](bool) {});
}

void AndroidPlatformManager::ShowRatingPopup() { StartCoroutine(RequestReview()); }
void AndroidPlatformManager::AndroidRequestStoreReview() { StartCoroutine(RequestReview()); }

// Runs in two waits: first for a ticket, then for the review launched with it. Errors at either
// stage are logged and do not reach the caller, which has only started the coroutine.
engine::Routine AndroidPlatformManager::RequestReview() {
    engine::StoreServices& store = engine::Engine::Current().Get<engine::StoreServices>();
    engine::Log::Info("Initializing in-app review request flow");
    auto request = store.RequestReviewFlow();
    // The lambda may hold request by reference because the local lives in the coroutine's frame,
    // which is kept while it is suspended.
    co_await engine::WaitUntil([&request] { return request->IsDone; });
    if (request->error != engine::ReviewErrorCode::NoError) engine::Log::Warning(engine::ReviewErrorCodeName(request->error));
    else _playReviewInfo = request->ticket;

    // A failed request leaves the ticket unset, so this check is what ends the routine after an
    // error.
    if (_playReviewInfo.empty()) {
        engine::Log::Warning("PlayReviewInfo is null.");
        co_return;
    }
    auto launch = store.LaunchReviewFlow(_playReviewInfo);
    co_await engine::WaitUntil([&launch] { return launch->IsDone; });
    // Cleared before the result is examined, so a ticket is dropped after a failed launch too and
    // the next call must request a new one.
    _playReviewInfo.clear();
    if (launch->error != engine::ReviewErrorCode::NoError) engine::Log::Warning(engine::ReviewErrorCodeName(launch->error));
    else engine::Log::Info("In-app review launch is done!");
}

}  // namespace game
