// A headless frame of the demo's main menu when the run takes screenshots (the software backend
// is set): a frame whose picture nobody takes must cost no drawing at all; a frame whose picture
// is taken pays for drawing it once.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"

namespace {

constexpr int kFramesToTheMainMenu = 600;

struct MainMenuRun {
    MainMenuRun() : data(std::filesystem::temp_directory_path() / "casebook-bench-screenshots"), engine(Config(data)) {
        engine::SceneLoader::InstallInto(engine);
        auto backend = std::make_unique<engine::SoftwareBackend>();
        software = backend.get();
        engine.Get<engine::RenderSystem>().SetBackend(std::move(backend));
        engine::SceneManager::LoadSceneAsync("Scene_Boot");
        engine.StepFrames(kFramesToTheMainMenu);
    }
    static engine::EngineConfig Config(const std::filesystem::path& data) {
        engine::EngineConfig config;
        config.persistentDataPath = data;
        return config;
    }

    std::filesystem::path data;
    engine::Engine engine;
    engine::SoftwareBackend* software = nullptr;
};

/// One boot serves both benchmarks: the game's services are process-wide and claimed once, so
/// the run is kept until the process ends.
MainMenuRun& TheRun() {
    static MainMenuRun* const run = new MainMenuRun();
    return *run;
}

void BM_MainMenuFrameWithoutAPicture(benchmark::State& state) {
    MainMenuRun& run = TheRun();
    const int drawnBefore = run.software->framesDrawn();
    for (auto _ : state) run.engine.Step();
    const int drawn = run.software->framesDrawn() - drawnBefore;
    state.counters["drawn"] = drawn;
    if (drawn != 0) state.SkipWithError(("a frame without a picture drew " + std::to_string(drawn) + " times").c_str());
}

void BM_MainMenuFrameWithAPicture(benchmark::State& state) {
    MainMenuRun& run = TheRun();
    const int drawnBefore = run.software->framesDrawn();
    for (auto _ : state) {
        run.engine.Step();
        benchmark::DoNotOptimize(run.software->PixelAt(40, 40));
    }
    state.counters["drawn per frame"] =
        benchmark::Counter(static_cast<double>(run.software->framesDrawn() - drawnBefore), benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(BM_MainMenuFrameWithoutAPicture)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainMenuFrameWithAPicture)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
