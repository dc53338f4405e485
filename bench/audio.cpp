// The audio model's cost per frame with 200 live instances, each a positioned loop whose own
// parameter and position change every frame while a global parameter seeks: what walking units,
// kicked props and the magnifying glass ask of it at their busiest. The recording backend mixes
// nothing, so this is the model's own cost (mix, buses, seeks) as the window pays it too.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace {

constexpr int kInstances = 200;

std::filesystem::path WriteBank() {
    const auto root = std::filesystem::temp_directory_path() / "casebook_bench_audio";
    std::filesystem::create_directories(root / "resources/Audio");
    std::ofstream(root / "resources/Audio/Bench.json") << R"({"type": "AudioBank", "fields": {
        "parameters": [{"name": "Surface", "seekSpeed": 4}, {"name": "MagnifyingGlassMovementSpeed", "seekSpeed": 2}],
        "events": [{"path": "event:/Step", "kind": "Loop", "file": "sounds/kick.ogg", "is3D": true,
                    "volumeBy": "Surface", "bus": "bus:/SFX/Steps"}]}})";
    return root;
}

void BM_AudioFrameWith200LiveInstances(benchmark::State& state) {
    engine::EngineConfig config;
    config.contentRoot = WriteBank();
    engine::Engine engine(config);
    engine::AudioSystem& audio = engine.Get<engine::AudioSystem>();
    audio.RecordCalls(false);
    audio.LoadBank("Bench");
    audio.SetBusVolume("bus:/SFX", 0.8f);
    std::vector<std::shared_ptr<engine::AudioEventInstance>> instances;
    for (int i = 0; i < kInstances; ++i) {
        instances.push_back(audio.CreateInstance("event:/Step"));
        instances.back()->Start();
    }
    engine.Step();  // the instances begin, and the clock holds a frame's time from here on
    float t = 0.0f;
    for (auto _ : state) {
        t += 1.0f / 60.0f;
        audio.SetGlobalParameter("MagnifyingGlassMovementSpeed", (static_cast<int>(t * 3) % 2) ? 1.0f : 0.0f);
        for (int i = 0; i < kInstances; ++i) {
            instances[static_cast<std::size_t>(i)]->SetParameter("Surface", static_cast<float>((i + static_cast<int>(t * 10)) % 11) / 10.0f);
            instances[static_cast<std::size_t>(i)]->Set3DPosition({static_cast<float>(i % 20) + t, 0.0f, static_cast<float>(i / 20)});
        }
        audio.Tweens();
    }
    state.counters["live"] = static_cast<double>(audio.LiveInstanceCount());
    state.SetItemsProcessed(state.iterations() * kInstances);
}

}  // namespace

BENCHMARK(BM_AudioFrameWith200LiveInstances)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
