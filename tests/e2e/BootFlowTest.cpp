// The real start-up, from the boot scene through the services and the studio splash to the main
// menu, run on the demo content: the order and waits of the boot, the "[GAME SETUP] " line, the
// splash's 5.3 s, the fades, and what the screen shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/ResourceDatabase.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/InstanceAreas/InstanceArea.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Platforms/PlatformManager.h"
#include "engine/ui/CanvasGroup.h"     // SplashScreen describes its canvas group and video
#include "engine/video/VideoPlayer.h"
#include "game/UI/Scripts/Misc/SplashScreen.h"
#include "game/Utility/MainService.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Png.h"
#include "tests/support/Process.h"

namespace {

// Runs the real content one fixed frame at a time, so the tests can place events by seconds or by
// exact frame. CurrentArea and StepUntil work as a pair: the area is polled between frames until
// the boot has moved on, and the checks then read whatever the services hold on that frame.
class BootFlow : public testsupport::EngineFixture {
protected:
    BootFlow() : EngineFixture(CASEBOOK_SOURCE_CONTENT) {}

    // With no current instance the name is empty, so this can be polled from the very first frame,
    // before the boot has chosen an area.
    std::string CurrentArea() const {
        const auto* area = game::InstanceService::CurrentInstance.get();
        return area ? area->assetName() : "";
    }
    // Steps frames until `done` holds (at most `seconds` of frames); false when it never did.
    template <class Done>
    bool StepUntil(Done done, double seconds) {
        // The condition is tested before each step, so one that already holds costs no frame. The
        // limit counts frames at 60 a second: 5 s allows at most 300 steps.
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Step();
        // Asked once more after the loop, so a condition met by the last permitted step still
        // counts. It may be called twice on the same frame and should therefore only read state.
        return done();
    }
};

}  // namespace

TEST_F(BootFlow, BootsThroughTheServicesAndTheSplashToTheMainMenu) {
    engine::LogCapture log;
    std::vector<std::string> loaded;
    bool bootKeptBesideServices = false;
    // Added before the first load is asked for, so that Scene_Boot itself is recorded at the head
    // of the list.
    engine::SceneManager::sceneLoaded().Add([&](engine::Scene* scene, engine::LoadSceneMode) {
        loaded.push_back(scene->name());
        // Looked up inside the event, because only at this moment does the presence of the boot
        // scene show that the services were added beside it.
        if (scene->name() == "Scene_Services2")
            bootKeptBesideServices = engine::SceneManager::GetSceneByName("Scene_Boot") != nullptr;
    });
    engine::SceneManager::LoadSceneAsync("Scene_Boot");

    // The area and its scene are separate facts, and both must hold before the order of loads is
    // compared. That comparison reads the first four entries and ignores later ones.
    ASSERT_TRUE(StepUntil([&] { return CurrentArea() == "SplashArea" && engine::SceneManager::GetSceneByName("SplashArea"); }, 5));
    EXPECT_TRUE(game::PlatformManager::instance) << "the platform manager comes before anything else";
    EXPECT_TRUE(game::MainService::Instance);
    EXPECT_EQ(log.Count("[GAME SETUP] Casebook v"), 1);
    EXPECT_TRUE(bootKeptBesideServices) << "the services load next to the boot scene";
    // Boot, services, then the area change's loading scene and the splash.
    EXPECT_EQ(std::vector<std::string>(loaded.begin(), loaded.begin() + 4),
              (std::vector<std::string>{"Scene_Boot", "Scene_Services2", "Scene_Loading", "SplashArea"}));

    // Taken on the frame the wait ended and used as zero for the times below. The 0.05 s tolerance
    // is three frames of 1/60 s.
    const double splashStart = engine::Time::unscaledTime();
    ASSERT_TRUE(StepUntil([&] { return CurrentArea() == "MainMenuArea"; }, 10));
    EXPECT_NEAR(engine::Time::unscaledTime() - splashStart, 5.3, 0.05) << "the main menu is asked for at 5.3 s";
    // Kept as a reference because the list is read again once the menu is up, where a third entry
    // is expected.
    const auto& heard = engine().Get<engine::AudioSystem>().Recording()->Heard();
    // The splash's sound and the logo clip's soundtrack are the first heard, together.
    ASSERT_GE(heard.size(), 2u);
    // Just the first two entries are searched, so the two sounds may stand in either order, but a
    // later one does not count. Not found is therefore begin() + 2, not end().
    const auto chime = std::find_if(heard.begin(), heard.begin() + 2, [](const auto& v) { return v.file == "logo_splash.ogg"; });
    const auto clip = std::find_if(heard.begin(), heard.begin() + 2, [](const auto& v) { return v.event == "sound:/StudioLogoVideo"; });
    // These two checks stop the test before the iterators are read; without them a missing sound
    // would have its times taken from the wrong entry.
    ASSERT_NE(chime, heard.begin() + 2);
    ASSERT_NE(clip, heard.begin() + 2);
    EXPECT_NEAR(chime->startTime - splashStart, 1.0, 0.05) << "1 s into the splash";
    EXPECT_NEAR(chime->stopTime - chime->startTime, 2.0, 0.05) << "for the length of its file";
    // Equal up to rounding, so both must start on the same frame: a lag of one frame would already
    // be about 0.017 s.
    EXPECT_DOUBLE_EQ(clip->startTime, chime->startTime);
    // The clip runs from 1 s to 5 s and the chime from 1 s to 3 s, so both have stopped before the
    // menu is asked for at 5.3 s and their stop times are settled when read here.
    EXPECT_NEAR(clip->stopTime - clip->startTime, 4.0, 0.05) << "for the length of the clip";

    // The area is current before its scene exists, so the scene is awaited first and the end of
    // the loading after it. The fade and the title are looked at only then.
    ASSERT_TRUE(StepUntil([&] { return engine::SceneManager::GetSceneByName("MainMenu") != nullptr; }, 5));
    ASSERT_TRUE(StepUntil([] { return !game::InstanceService::LoadingScene; }, 6));
    EXPECT_TRUE(engine::GameObject::Find("MainMenuCanvas/Title"));
    auto* fade = engine::GameObject::Find("Services/FadeCanvas/Fade")->GetComponent<engine::Image>();
    EXPECT_LT(fade->alpha(), 0.05f) << "the fade has revealed the menu";
    // Exactly three, so nothing else sounded between the splash and the menu's music.
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[2].file, "music_gp_camp.ogg") << "the main menu begins the music with its area's track";
    // The shorter prefix counts every set-up line of the whole boot, whereas the check above
    // matched only the one with the game's name.
    EXPECT_EQ(log.Count("[GAME SETUP] "), 1);
}

// Where the boot test allows three frames either way, this one counts them: 5.3 × 60 = 318, and a
// change of a single frame fails it.
TEST_F(BootFlow, TheSplashAsksForTheMainMenuOnTheFrameOfItsFiveAndAThirdSeconds) {
    engine::SceneManager::LoadSceneAsync("Scene_Boot");
    game::SplashScreen* splash = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        // Looked up afresh on each frame, since the object does not exist until the splash scene
        // is in. Counting starts when the sequence exists, not when the object appears.
        engine::GameObject* object = engine::GameObject::Find("Splash");
        splash = object ? object->GetComponent<game::SplashScreen>() : nullptr;
        return splash && !splash->_sequence.IsNone();
    }, 5)) << "the splash has started";
    // Its sequence was made this frame and first moves on the next: 5.3 s is 318 frames of 1/60 s.
    int frames = 0;
    // The limit of 400 lets a splash that does not end fail with a wrong count instead of looping
    // for good.
    while (CurrentArea() != "MainMenuArea" && frames < 400) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 318);
}

// Runs the game as a process of its own, so it needs no fixture: the exit code, the printed output
// and the two pictures are its evidence.
TEST(BootRun, TheHeadlessGameShowsTheSplashAndThenTheMainMenu) {
    testsupport::TempDir dir;
    // The pictures are asked for after 3.5 s and 9.5 s. At 60 frames a second that is frames 210
    // and 570, the second just inside the 600 the run lasts.
    dir.Write("boot.script", "wait 3.5s\nscreenshot splash\nwait 6s\nscreenshot menu\n");
    // The arguments travel as one command line, so each path is quoted. Data, script and pictures
    // all lie in the temporary directory.
    const auto run = testsupport::RunCasebook("--headless --frames 600 --data-dir " +
                                              testsupport::ShellQuote((dir.path() / "data").string()) + " --screenshots " +
                                              testsupport::ShellQuote(dir.path().string()) + " --script " +
                                              testsupport::ShellQuote((dir.path() / "boot.script").string()));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("[GAME SETUP] Casebook v"), std::string::npos) << run.output;

    // Away from the middle, where the logo and the title sit: the two backgrounds.
    const auto splash = testsupport::ReadPng(dir.path() / "splash.png");
    const auto menu = testsupport::ReadPng(dir.path() / "menu.png");
    // Both pictures are dereferenced below, so a missing one ends the test here with the game's
    // output as the explanation.
    ASSERT_TRUE(splash && menu) << run.output;
    // Red and green are compared on the 0 to 255 scale: 0x1B is 27, so 21 to 33 passes. The
    // greens, 31 for the splash and 80 for the menu, lie much further apart than the tolerance, so
    // one screen cannot pass for the other.
    EXPECT_NEAR(testsupport::PixelOf(*splash, 40, 40).x, 0x1B, 6);
    EXPECT_NEAR(testsupport::PixelOf(*splash, 40, 40).y, 0x1F, 6);
    EXPECT_NEAR(testsupport::PixelOf(*menu, 40, 40).x, 0x24, 6);
    EXPECT_NEAR(testsupport::PixelOf(*menu, 40, 40).y, 0x50, 6);
}

namespace {

// A platform whose user engagement fails: the boot must go on regardless.
class RefusingPlatformManager : public game::PlatformManager {
public:
    bool ShouldBeActive() override { return true; }
    // Together with Load, which succeeds with no content, this plays a platform whose storage
    // works but is empty. Engagement is then the one thing reported as failed.
    bool HasData(const std::string&) override { return false; }
    void Save(const game::Bytes&, const std::string&, SaveCallback callback) override {
        // Answers before returning, with no frame in between. The test for an empty callback is
        // needed because calling an empty std::function throws.
        if (callback) callback(true);
    }
    void Load(const std::string&, LoadCallback callback) override {
        if (callback) callback(true, std::nullopt);
    }
    bool DirectoryExists(const std::string&) override { return true; }
    bool CreateDirectory(const std::string&) override { return true; }
    void Delete(const std::string&, SaveCallback) override {}
    bool OpenURL(const std::string&) override { return false; }
    // The refusal is given twice, through the validated callback and as the return value, so a
    // caller relying on either one sees it.
    bool EngageUser(BoolCallback, BoolCallback validated) override {
        if (validated) validated(false);
        return false;
    }
};

}  // namespace

// Makes the class creatable from the type name in the JSON below; the string there must match this
// name.
CASEBOOK_REGISTER_COMPONENT(RefusingPlatformManager)

TEST_F(BootFlow, AFailedUserEngagementStillBoots) {
    // The file's name is what ties it to the boot scene below: the loader's list names
    // "RefusingPlatform", and this supplies a template of that name.
    engine().Get<engine::ResourceDatabase>().AddVirtualFile(
        "Platforms/RefusingPlatform.json",
        R"({"type": "Template", "fields": {"object": {"name": "Refusing", "components": [{"type": "RefusingPlatformManager"}]}}})");
    // A boot scene cut down to the platform loader and the game's start, with the splash as its
    // target.
    engine().Get<engine::SceneLoader>().RegisterScene("RefusingBoot", R"({"objects": [
        {"name": "PlatformLoader", "components": [{"type": "PlatformLoader", "fields": {"platforms": ["RefusingPlatform"]}}]},
        {"name": "GameInit", "components": [{"type": "GameInit", "fields": {"areaToLoadTo": "SplashArea"}}]}]})");
    engine::SceneManager::LoadSceneAsync("RefusingBoot");
    EXPECT_TRUE(StepUntil([&] { return engine::SceneManager::GetSceneByName("SplashArea") != nullptr; }, 5));
    // The small boot scene contains no main service, so finding one shows that the boot went on to
    // load the services.
    EXPECT_TRUE(game::MainService::Instance);
}

TEST_F(BootFlow, ASecondMainServiceDoesNothing) {
    engine::LogCapture log;
    // The services scene is loaded directly, without the boot, as only the main service matters
    // here.
    engine::SceneManager::LoadSceneAsync("Scene_Services2");
    Step();
    ASSERT_TRUE(game::MainService::Instance);
    const auto* first = game::MainService::Instance.get();
    // Additive, so the first service's scene stays loaded while the second one wakes beside it.
    LoadScene("AnotherServices", R"({"objects": [{"name": "Copy", "components": [{"type": "MainService"}]}]})",
              engine::LoadSceneMode::Additive);
    EXPECT_EQ(game::MainService::Instance.get(), first);
    // The whole object is gone, not merely its component switched off.
    EXPECT_FALSE(engine::GameObject::Find("Copy"));
    EXPECT_EQ(log.Count("[GAME SETUP] "), 1) << "no second set-up";
    const auto& calls = engine().Get<engine::AudioSystem>().Calls();
    // The calls of the whole test are counted, so banks loaded again by the copy would raise the
    // number above three.
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const engine::AudioCall& c) { return c.what == "bank"; }), 3)
        << "the three banks were loaded once";
}
