// The whole headless playthrough (content/scripts/playthrough.script, every part of the story in
// order from the splash), played once in the release build as `casebook --headless --script`
// plays it, with a backend that takes each frame's draw list and draws nothing. Reported: the
// CPU time of each frame (the engine's step, the script's input excluded) as its median and 99th
// percentile, and the process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "bench/WalkingFrame.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/data/SceneLoader.h"
#include "engine/host/HeadlessHost.h"
#include "engine/render/RenderSystem.h"

namespace {

double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// The headless host, timing the CPU each frame takes from its pacing to the next pump.
class TimedHost : public engine::HeadlessHost {
public:
    using HeadlessHost::HeadlessHost;
    bool PumpEvents(engine::Engine& engine) override {
        EndFrame();
        return HeadlessHost::PumpEvents(engine);
    }
    double PaceFrame(engine::Engine& engine) override {
        frameStart_ = CpuSeconds();
        return HeadlessHost::PaceFrame(engine);
    }
    void Close(engine::Engine& engine) override {
        EndFrame();
        HeadlessHost::Close(engine);
    }
    std::vector<double> frameSeconds;

private:
    void EndFrame() {
        if (frameStart_ >= 0.0) frameSeconds.push_back(CpuSeconds() - frameStart_);
        frameStart_ = -1.0;
    }
    double frameStart_ = -1.0;
};

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0.0;
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

void BM_WholePlaythrough(benchmark::State& state) {
    std::string error;
    const auto script =
        app::InputScript::Load(std::filesystem::path(CASEBOOK_SOURCE_CONTENT) / "scripts" / "playthrough.script", error);
    if (!script) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::vector<double> frames;
    for (auto _ : state) {
        engine::EngineConfig config;
        config.headless = true;
        config.contentRoot = CASEBOOK_SOURCE_CONTENT;
        config.persistentDataPath = std::filesystem::temp_directory_path() / "casebook-bench-playthrough";
        std::filesystem::remove_all(config.persistentDataPath);
        engine::Engine engine(config);
        engine::SceneLoader::InstallInto(engine);
        engine.Get<engine::RenderSystem>().SetBackend(std::make_unique<bench::CountingBackend>());
        engine::HeadlessRun run;
        run.script = script->commands();
        TimedHost host(std::move(run));
        engine::SceneManager::LoadSceneAsync("Scene_Boot");
        if (!host.Open(engine)) {
            state.SkipWithError("the headless host did not open");
            return;
        }
        host.Run(engine);
        host.Close(engine);
        frames.insert(frames.end(), host.frameSeconds.begin(), host.frameSeconds.end());
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["median_frame_ms"] = Percentile(frames, 0.5) * 1e3;
    state.counters["p99_frame_ms"] = Percentile(frames, 0.99) * 1e3;
    state.counters["peak_memory_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace

BENCHMARK(BM_WholePlaythrough)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_MAIN();
