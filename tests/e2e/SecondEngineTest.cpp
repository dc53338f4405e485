// Two engines one after the other in one process, as a restart of the game would be: nothing
// the first one built may still be reached through a service once it is gone, and the second
// boots from the boot scene to the main menu as the first did.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/PlayerInput.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "game/InstanceAreas/InstanceArea.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Saving/SaveService.h"
#include "game/Utility/MainService.h"
#include "game/Utility/SettingsService.h"
#include "game/Utility/TimeService.h"
#include "tests/support/EngineFixture.h"

namespace {

std::unique_ptr<engine::Engine> MakeEngine(const std::filesystem::path& dataFolder) {
    engine::EngineConfig config;
    config.headless = true;
    config.contentRoot = CASEBOOK_SOURCE_CONTENT;
    config.persistentDataPath = dataFolder;
    auto engine = std::make_unique<engine::Engine>(config);
    engine::SceneLoader::InstallInto(*engine);
    return engine;
}

bool MainMenuIsUp() {
    const auto* area = game::InstanceService::CurrentInstance.get();
    return area && area->assetName() == "MainMenuArea" && !game::InstanceService::LoadingScene &&
           engine::GameObject::Find("MainMenuCanvas/Title");
}

// Boots from the boot scene; true once the main menu is up and playable (at most 15 s of frames).
bool BootToMainMenu(engine::Engine& engine) {
    engine::SceneManager::LoadSceneAsync("Scene_Boot");
    for (int frame = 0; frame < 15 * 60 && !MainMenuIsUp(); ++frame) engine.Step();
    return MainMenuIsUp();
}

const engine::InputActionAsset* LiveActionAsset() {
    const game::InputService* input = game::InputService::Instance.get();
    return input && input->PlayerInput ? input->PlayerInput->actions : nullptr;
}

}  // namespace

TEST(SecondEngine, BootsToTheMainMenuAfterTheFirstIsGone) {
    testsupport::TempDir data;
    {
        auto first = MakeEngine(data.path());
        ASSERT_TRUE(BootToMainMenu(*first));
        game::SettingsService::Instance().SetMusicVolume(3);
        game::SaveService::SaveSettings(game::SettingsService::Instance().SaveSettings(), nullptr);
    }
    auto second = MakeEngine(data.path());
    engine::LogCapture log;
    ASSERT_TRUE(BootToMainMenu(*second));

    EXPECT_EQ(log.Count("[GAME SETUP] Casebook v"), 1) << "the second engine's services set themselves up";
    EXPECT_EQ(log.Count("Error"), 0);
    ASSERT_TRUE(game::MainService::Instance);
    EXPECT_EQ(&game::SettingsService::Instance(), game::MainService::Instance->SettingsService)
        << "the settings holder is the second engine's";
    EXPECT_EQ(game::SettingsService::Instance().MusicVolume, 3) << "the settings file of the first run is read";
    ASSERT_NE(LiveActionAsset(), nullptr);
    EXPECT_EQ(game::InputService::InputActionAsset.get(), LiveActionAsset());
}

// Once an engine is gone, its services, records and asset no longer answer; the settings holder
// with the defaults stands in until the next start-up hands its authored one over.
TEST(SecondEngine, NothingOfAnEngineThatIsGoneIsReachable) {
    testsupport::TempDir data;
    {
        auto first = MakeEngine(data.path());
        ASSERT_TRUE(BootToMainMenu(*first));
        ASSERT_TRUE(game::BoolService::CheckCondition("c_always"));
        game::SettingsService::Instance().SetMusicVolume(3);
    }
    EXPECT_FALSE(game::MainService::Instance);
    EXPECT_FALSE(game::InputService::Instance);
    EXPECT_FALSE(game::InputService::InputActionAsset);
    EXPECT_FALSE(game::InstanceService::CurrentInstance);
    EXPECT_FALSE(game::BoolService::CheckCondition("c_always")) << "a condition of the gone run reads false";

    auto second = MakeEngine(data.path());
    EXPECT_EQ(game::SettingsService::Instance().MusicVolume, 10);
    const std::string text = game::SettingsService::Instance().SaveSettings();
    EXPECT_NE(text.find("\"Rebinds\": \"\""), std::string::npos) << "no action asset, no overrides: " << text;

    ASSERT_TRUE(BootToMainMenu(*second));
    EXPECT_EQ(&game::SettingsService::Instance(), game::MainService::Instance->SettingsService)
        << "the authored holder replaces the stand-in";
}

// A run that ends halfway through an area change, paused behind the fade, holds up nothing.
TEST(SecondEngine, BootsAfterARunThatEndedInTheMiddleOfAnAreaChange) {
    testsupport::TempDir data;
    {
        auto first = MakeEngine(data.path());
        engine::SceneManager::LoadSceneAsync("Scene_Boot");
        for (int frame = 0; frame < 5 * 60 && !game::InstanceService::LoadingScene; ++frame) first->Step();
        ASSERT_TRUE(game::InstanceService::LoadingScene);
        ASSERT_TRUE(game::TimeService::_paused);
    }
    auto second = MakeEngine(data.path());
    EXPECT_TRUE(BootToMainMenu(*second));
}
