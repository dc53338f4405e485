// The platform layer: choosing the manager at boot, the phone's file storage, achievements, the
// store sign-in and review flow, and the inert managers.
#include <gtest/gtest.h>

#include "engine/core/FatalError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/format/Base64.h"
#include "engine/os/AddressOpener.h"
#include "engine/os/FileSystem.h"
#include "engine/store/StoreServices.h"
#include "game/Platforms/Android/AndroidPlatformManager.h"
#include "game/Platforms/PlatformLoader.h"
#include "game/Platforms/IOS/IOSPlatformManager.h"
#include "game/Platforms/Nintendo/NintendoPlatformManager.h"
#include "game/Platforms/PlayStation/PlayStationPlatformManager.h"
#include "game/Platforms/Windows/StandalonePlatformManager.h"
#include "game/Platforms/WindowsStore/WindowsStorePlatformManager.h"
#include "game/Platforms/Xbox/XboxPlatformManager.h"
#include "tests/support/EngineFixture.h"

namespace {

// Puts three manager templates into the content and loads scenes whose loader names some of them.
// In these tests the Android manager is the one that counts as active and the Xbox one is not, and
// the second Android template exists to make two active managers compete.
class PlatformLayer : public testsupport::EngineFixture {
protected:
    PlatformLayer() {
        content().Write("resources/Platforms/AndroidPlatform.json",
                        R"({"type": "Template", "fields": {"object": {"name": "Android",
                            "components": [{"type": "AndroidPlatformManager"}]}}})");
        content().Write("resources/Platforms/SecondAndroidPlatform.json",
                        R"({"type": "Template", "fields": {"object": {"name": "Android2",
                            "components": [{"type": "AndroidPlatformManager"}]}}})");
        content().Write("resources/Platforms/XboxPlatform.json",
                        R"({"type": "Template", "fields": {"object": {"name": "Xbox",
                            "components": [{"type": "XboxPlatformManager"}]}}})");
    }

    // The list is pasted into the scene as it is, so it must be a valid JSON array of template
    // names.
    void LoadBoot(const std::string& platformList) {
        LoadScene("Boot", R"({"objects": [{"name": "PlatformLoader", "components": [
            {"type": "PlatformLoader", "fields": {"platforms": )" + platformList + "}}]}]}");
    }

    // Boots with an inactive manager listed first, so the loader has to pass over it. The cast to
    // a reference throws if some other manager became the instance, which ends the test at once.
    game::AndroidPlatformManager& Android() {
        LoadBoot(R"(["XboxPlatform", "AndroidPlatform"])");
        return dynamic_cast<game::AndroidPlatformManager&>(*game::PlatformManager::instance);
    }

    std::string File(const std::string& name) { return (content().path() / name).string(); }
    // The file must exist, since the result of reading it is dereferenced. Text that is not Base64
    // gives a marker string, so a comparison fails with a readable message.
    static std::string Decoded(const std::string& path) {
        const auto bytes = engine::Base64::Decode(*engine::FileSystem::ReadText(path));
        return bytes ? std::string(bytes->begin(), bytes->end()) : "<not base64>";
    }
    static game::Bytes BytesOf(const std::string& text) { return game::Bytes(text.begin(), text.end()); }
};

}  // namespace

TEST_F(PlatformLayer, TheLoaderBringsTheOneActiveManagerToLifeAndItOutlivesAreaChanges) {
    engine::LogCapture log;
    LoadBoot(R"(["XboxPlatform", "AndroidPlatform"])");
    ASSERT_TRUE(game::PlatformManager::instance);
    EXPECT_TRUE(log.Contains("Loaded platform: AndroidPlatform"));
    EXPECT_EQ(game::PlatformManager::instance->gameObject()->parent(), nullptr) << "detached from the loader";
    // Replaces the boot scene and destroys what belongs to it. A manager still parented to the
    // loader would go with it, which is why the detachment is checked first.
    LoadScene("Area", R"({"objects": [{"name": "Somewhere"}]})");
    EXPECT_TRUE(game::PlatformManager::instance) << "kept alive across a single scene load";
}

// The second loader is added beside the first scene, so the existing manager is still there when
// it starts. It must remove its own object and create nothing, leaving exactly one manager.
TEST_F(PlatformLayer, ASecondLoaderFindsTheManagerAlreadyLoaded) {
    LoadBoot(R"(["AndroidPlatform"])");
    engine::LogCapture log;
    LoadScene("Boot2", R"({"objects": [{"name": "Loader2", "components": [
        {"type": "PlatformLoader", "fields": {"platforms": ["AndroidPlatform"]}}]}]})",
              engine::LoadSceneMode::Additive);
    EXPECT_TRUE(log.Contains("A platform manager is already loaded"));
    EXPECT_FALSE(engine::GameObject::Find("Loader2"));
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<game::PlatformManager>().size(), 1u);
}

TEST_F(PlatformLayer, NoneOrTwoActiveManagersStopTheStartUp) {
    struct Case {
        const char* list;
        const char* message;
    };
    // The second list has Xbox between the two Android templates. The expected message names the
    // two active ones in list order and leaves Xbox out.
    for (const Case& c : {Case{R"(["XboxPlatform"])", "No Platformmanager loaded"},
                          Case{R"(["AndroidPlatform", "XboxPlatform", "SecondAndroidPlatform"])",
                               "More than one PlatformManagers are attempting to load AndroidPlatform SecondAndroidPlatform"}}) {
        // Registers and requests the scene by hand instead of calling LoadBoot, so that the loader
        // runs inside the Step below, where the error can be caught and compared.
        engine().Get<engine::SceneLoader>().RegisterScene("Boot", std::string(R"({"objects": [{"name": "L", "components": [
            {"type": "PlatformLoader", "fields": {"platforms": )") + c.list + "}}]}]}");
        engine::SceneManager::LoadSceneAsync("Boot");
        try {
            Step();
            ADD_FAILURE() << "no fatal error for " << c.list;
        } catch (const engine::FatalError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

TEST_F(PlatformLayer, SavingKeepsThePreviousFileAsABackupAndStoresBase64Text) {
    auto& android = Android();
    const std::string path = File("SavegameData_0.kwf");
    int callbacks = 0;
    // Adding the flag counts successes only: true adds 1 and false adds 0, so a total of 2 means
    // that both saves reported success.
    android.Save(BytesOf("first save"), path, [&](bool ok) { callbacks += ok; });
    android.Save(BytesOf("second save"), path, [&](bool ok) { callbacks += ok; });
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(Decoded(path), "second save");
    // The second save moves the first content to the backup before writing, so the last good state
    // is still on disk. The backup holds Base64 text like the main file, as Decoded can read it.
    EXPECT_EQ(Decoded(path + ".backup"), "first save");
    EXPECT_EQ(*engine::FileSystem::ReadText(path), engine::Base64::Encode(BytesOf("second save")));
}

TEST_F(PlatformLayer, LoadingCallsBackBeforeItReturnsWithBytesOrNone) {
    auto& android = Android();
    const std::string path = File("settings.st");
    bool called = false;
    android.Load(path, [&](bool ok, std::optional<game::Bytes> bytes) {
        called = true;
        // A missing file counts as success without bytes. Callers have to look at the optional to
        // know whether there was anything to load, since the flag alone does not say.
        EXPECT_TRUE(ok);
        EXPECT_FALSE(bytes.has_value());
    });
    // No frame has run since Load, so the callback must have been called inside it.
    EXPECT_TRUE(called);

    // Saving without a callback is allowed.
    android.Save(BytesOf("[{}]"), path, nullptr);
    engine::LogCapture log;
    std::optional<game::Bytes> loaded;
    android.Load(path, [&](bool, std::optional<game::Bytes> bytes) { loaded = std::move(bytes); });
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(std::string(loaded->begin(), loaded->end()), "[{}]");
    EXPECT_TRUE(log.Contains("Android Load " + engine::Base64::Encode(BytesOf("[{}]"))));
}

TEST_F(PlatformLayer, ADamagedFileIsAnErrorForTheCallerAndNoCallback) {
    auto& android = Android();
    const std::string path = File("SavegameData_0.kwf");
    // Written past Save, which would have encoded it. Spaces and the exclamation mark are not part
    // of the Base64 alphabet, so decoding must fail.
    engine::FileSystem::WriteText(path, "this is not base64!");
    bool called = false;
    // The error leaves Load before the callback is reached, so a caller that waits for the
    // callback must also handle the exception.
    EXPECT_THROW(android.Load(path, [&](bool, std::optional<game::Bytes>) { called = true; }), game::PlatformFileError);
    EXPECT_FALSE(called);
}

TEST_F(PlatformLayer, DeletingAMissingFileDoesNotCallBack) {
    auto& android = Android();
    const std::string path = File("gone.kwf");
    int calls = 0;
    android.Delete(path, [&](bool) { ++calls; });
    // Deleting a file that is not there gives no answer at all, not even a false one, so nothing
    // may depend on the callback in that case.
    EXPECT_EQ(calls, 0);
    android.Save(BytesOf("x"), path, nullptr);
    android.Delete(path, [&](bool ok) { calls += ok; });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(engine::FileSystem::FileExists(path));
}

TEST_F(PlatformLayer, AchievementsWithAStoreIdentifierAreReportedAndOthersLogged) {
    auto& android = Android();
    auto& store = engine().Get<engine::StoreServices>();
    engine::LogCapture log;
    android.UnlockAchievement("Achievement.Scream");
    android.UnlockAchievement("Achievement.EarlyBird");
    // Two achievements were unlocked and one report arrived, so the one without an identifier is
    // logged and never sent to the store.
    ASSERT_EQ(store.progressReports().size(), 1u);
    EXPECT_EQ(store.progressReports()[0].progress, 100.0);
    EXPECT_TRUE(log.Contains("GUID not found in achievements Achievement.EarlyBird"));
}

TEST_F(PlatformLayer, SignInIsAttemptedAtStartAndItsAnswerLogged) {
    // The answer and the log capture have to be set up before the manager is created, because it
    // signs in as soon as it starts. The steps afterwards give the answer time to arrive.
    engine().Get<engine::StoreServices>().outcomes.signIn = engine::SignInStatus::Canceled;
    engine::LogCapture log;
    Android();
    Step(2);
    EXPECT_TRUE(log.Contains("Authenticate Google Play Services"));
    EXPECT_TRUE(log.Contains("Signed in FAILED to Google Play Services Canceled"));
}

TEST_F(PlatformLayer, TheReviewFlowRequestsThenLaunchesAndLogsFailures) {
    auto& android = Android();
    auto& store = engine().Get<engine::StoreServices>();
    {
        // Each part has its own capture, so the messages of the first flow cannot satisfy the
        // checks of the second.
        engine::LogCapture log;
        android.ShowRatingPopup();
        Step(5);
        EXPECT_TRUE(log.Contains("Initializing in-app review request flow"));
        EXPECT_TRUE(log.Contains("In-app review launch is done!"));
        EXPECT_EQ(store.reviewLaunches(), 1);
        // The ticket is cleared once the review has been launched. If it were kept, the failed
        // request below could launch with the old one.
        EXPECT_TRUE(game::AndroidPlatformManager::_playReviewInfo.empty());
    }
    {
        store.outcomes.reviewRequest = engine::ReviewErrorCode::ErrorRequestingFlow;
        engine::LogCapture log;
        android.AndroidRequestStoreReview();
        Step(5);
        EXPECT_TRUE(log.Contains("ErrorRequestingFlow"));
        EXPECT_TRUE(log.Contains("PlayReviewInfo is null."));
        // The store counts launches over the whole test, so staying at 1 means that the failed
        // request added none.
        EXPECT_EQ(store.reviewLaunches(), 1) << "no launch without a ticket";
    }
}

TEST_F(PlatformLayer, EngagingCallsTheValidatedCallbackBeforeReturning) {
    auto& android = Android();
    bool validated = false;
    // The first callback may be null. The second one is called before the function returns, as the
    // check below runs without a step in between.
    EXPECT_TRUE(android.EngageUser(nullptr, [&](bool ok) { validated = ok; }));
    EXPECT_TRUE(validated);
}

TEST_F(PlatformLayer, OnlyWebAddressesAreOpened) {
    auto& android = Android();
    // The opener keeps its record in static state, so addresses from an earlier test are removed
    // first.
    engine::AddressOpener::ClearRecord();
    EXPECT_TRUE(android.OpenURL("https://example.org/casebook"));
    // Two have other schemes, one is a web address with a space in it, and one looks like a
    // command-line option. The final comparison shows that none of them reached the opener.
    for (const char* unsafe : {"file:///etc/passwd", "javascript:alert(1)", "https://example.org/a b", "--help"})
        EXPECT_FALSE(android.OpenURL(unsafe)) << unsafe;
    EXPECT_EQ(engine::AddressOpener::opened(), (std::vector<std::string>{"https://example.org/casebook"}));
}

TEST(PlatformLanguage, SystemLanguagesMapToTwoLetterCodes) {
    EXPECT_EQ(game::PlatformManager::GetLanguageString("German"), "de");
    EXPECT_EQ(game::PlatformManager::GetLanguageString("Vietnamese"), "vi");
    // A language without a code gives an empty string, the same answer as for "Unknown", so
    // callers must be ready for an empty result.
    EXPECT_EQ(game::PlatformManager::GetLanguageString("Hindi"), "");
    EXPECT_EQ(game::PlatformManager::GetLanguageString("Unknown"), "");
}

// The managers are created directly, without a scene or loader, so the answers do not depend on a
// start-up. The table keeps the differences in one place: Nintendo refuses to create directories
// or open addresses but does call back after saving, and the Windows store manager is the one that
// reports no data.
TEST_F(PlatformLayer, TheInertManagersAnswerAsTheirPlatformsDo) {
    struct Case {
        const char* name;
        std::unique_ptr<game::PlatformManager> manager;
        bool hasData, createsDirectory, opensUrl, saveCallsBack;
    };
    Case cases[] = {
        {"iOS", std::make_unique<game::IOSPlatformManager>(), true, true, true, false},
        {"Nintendo", std::make_unique<game::NintendoPlatformManager>(), true, false, false, true},
        {"PlayStation", std::make_unique<game::PlayStationPlatformManager>(), true, true, true, false},
        {"desktop", std::make_unique<game::StandalonePlatformManager>(), true, true, true, false},
        {"Windows store", std::make_unique<game::WindowsStorePlatformManager>(), false, true, true, false},
        {"Xbox", std::make_unique<game::XboxPlatformManager>(), true, true, true, false},
    };
    for (Case& c : cases) {
        game::PlatformManager& m = *c.manager;
        EXPECT_FALSE(m.ShouldBeActive()) << c.name;
        EXPECT_EQ(m.HasData("x"), c.hasData) << c.name;
        EXPECT_TRUE(m.DirectoryExists("x")) << c.name;
        EXPECT_EQ(m.CreateDirectory("x"), c.createsDirectory) << c.name;
        EXPECT_EQ(m.OpenURL("https://example.org"), c.opensUrl) << c.name;
        bool savedBack = false, loadedBack = false;
        m.Save({}, "x", [&](bool) { savedBack = true; });
        m.Load("x", [&](bool, std::optional<game::Bytes>) { loadedBack = true; });
        EXPECT_EQ(savedBack, c.saveCallsBack) << c.name;
        // None of these managers calls back from Load, so code that waits for the callback would
        // wait for ever on them.
        EXPECT_FALSE(loadedBack) << c.name;
    }
}
