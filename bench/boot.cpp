// The boot to the main menu on the demo content: the boot scene, the services, the studio
// splash, the main-menu area and its menu turned on, with every picture of the main menu decoded
// (as its first drawn frame decodes them). Every frame from the boot to the menu's turning on is
// counted, the idle frames of the splash and the waits included; only the waiting itself (the
// time the authored waits stand for) is not. Each run is a fresh engine with an empty data folder.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunStatics.h"
#include "engine/core/SceneManager.h"
#include "engine/data/SceneLoader.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/InstanceAreas/InstanceService.h"

namespace {

bool MainMenuTurnedOn() {
    const engine::GameObject* menu = engine::GameObject::Find("StartMenuCanvas/MainMenu");
    return menu && menu->activeInHierarchy() && !game::InstanceService::LoadingScene;
}

/// Decodes the pictures the main menu shows (the first drawn frame would).
int LoadMainMenuArt() {
    int pictures = 0;
    for (const char* root : {"MainMenuCanvas", "StartMenuCanvas"})
        if (const engine::GameObject* canvas = engine::GameObject::Find(root))
            for (const engine::Image* image : canvas->GetComponentsInChildren<engine::Image>(true))
                if (image->sprite()) ++pictures;
    return pictures;
}

void BM_BootToTheMainMenu(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "casebook_bench_boot";
    int frames = 0;
    int pictures = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        engine::EngineConfig config;
        config.headless = true;
        config.contentRoot = CASEBOOK_SOURCE_CONTENT;
        config.persistentDataPath = data;
        auto engine = std::make_unique<engine::Engine>(config);
        engine::SceneLoader::InstallInto(*engine);

        const auto started = Clock::now();
        engine::SceneManager::LoadSceneAsync("Scene_Boot");
        for (frames = 0; frames < 60 * 30 && !MainMenuTurnedOn(); ++frames) engine->Step();
        pictures = LoadMainMenuArt();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - started).count());

        engine::RunStatics::ResetAll();
        engine.reset();
    }
    std::filesystem::remove_all(data);
    state.counters["frames"] = frames;
    state.counters["pictures"] = pictures;
    if (frames >= 60 * 30) state.SkipWithError("the main menu never turned on");
}

}  // namespace

BENCHMARK(BM_BootToTheMainMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_MAIN();
