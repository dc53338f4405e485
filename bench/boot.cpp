// The boot to the main menu on the demo content: the boot scene, the services, the studio
// splash and the main-menu area up to its menu turning on, with the pictures of the shown menu
// decoded (as its first drawn frame decodes them). Counted are the frames that do the boot's
// work: each frame in which a scene loads and the frame in which the menu turns on, plus the
// decoding. The frames in between only play the authored waits and fades (the splash's 5.3 s,
// the menu's 0.6 s, the fades) and are not counted, as in the area-change benchmark. Each run is
// a fresh engine with an empty data folder.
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
#include "engine/ui/Image.h"
#include "game/InstanceAreas/InstanceService.h"

namespace {

using Clock = std::chrono::steady_clock;

bool MainMenuTurnedOn() {
    const engine::GameObject* menu = engine::GameObject::Find("StartMenuCanvas/MainMenu");
    return menu && menu->activeInHierarchy() && !game::InstanceService::LoadingScene;
}

/// Decodes the pictures of everything the main menu shows.
int LoadShownMainMenuArt() {
    int pictures = 0;
    for (const char* root : {"MainMenuCanvas", "StartMenuCanvas"})
        if (const engine::GameObject* canvas = engine::GameObject::Find(root))
            for (const engine::Image* image : canvas->GetComponentsInChildren<engine::Image>())
                if (image->sprite()) ++pictures;
    return pictures;
}

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

void BM_BootToTheMainMenu(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "casebook_bench_boot";
    int frames = 0;
    int countedFrames = 0;
    int pictures = 0;
    double artSeconds = 0.0;
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        engine::EngineConfig config;
        config.headless = true;
        config.contentRoot = CASEBOOK_SOURCE_CONTENT;
        config.persistentDataPath = data;
        auto engine = std::make_unique<engine::Engine>(config);
        engine::SceneLoader::InstallInto(*engine);
        bool loadedThisFrame = false;
        auto loaded = engine::SceneManager::sceneLoaded().Add(
            [&loadedThisFrame](engine::Scene*, engine::LoadSceneMode) { loadedThisFrame = true; });

        Clock::duration work{};
        countedFrames = 0;
        engine::SceneManager::LoadSceneAsync("Scene_Boot");
        for (frames = 0; frames < 60 * 30 && !MainMenuTurnedOn(); ++frames) {
            loadedThisFrame = false;
            const auto started = Clock::now();
            engine->Step();
            const auto took = Clock::now() - started;
            if (loadedThisFrame || MainMenuTurnedOn()) work += took, ++countedFrames;
        }
        const auto art = Clock::now();
        pictures = LoadShownMainMenuArt();
        const auto artTook = Clock::now() - art;
        artSeconds = Seconds(artTook);
        state.SetIterationTime(Seconds(work + artTook));

        engine::SceneManager::sceneLoaded().Remove(loaded);
        engine::RunStatics::ResetAll();
        engine.reset();
    }
    std::filesystem::remove_all(data);
    state.counters["frames"] = frames;
    state.counters["counted_frames"] = countedFrames;
    state.counters["pictures"] = pictures;
    state.counters["art_ms"] = artSeconds * 1000.0;
    if (frames >= 60 * 30) state.SkipWithError("the main menu never turned on");
}

}  // namespace

BENCHMARK(BM_BootToTheMainMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_MAIN();
