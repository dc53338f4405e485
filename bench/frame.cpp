// The engine's own cost of one frame with many active components whose hooks do nothing, at
// 1,000, 10,000 and 100,000 components, reported per component: it should stay flat as the
// scene grows.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

struct Idle : engine::Behaviour {
    void Update() override {}
};

void BM_FrameWithComponents(benchmark::State& state) {
    engine::EngineConfig config;
    config.headless = true;
    engine::Engine engine(config);
    const int objects = static_cast<int>(state.range(0));
    for (int i = 0; i < objects / 10; ++i) {
        auto* parent = engine::GameObject::Create("Group" + std::to_string(i));
        for (int j = 0; j < 9; ++j) engine::GameObject::Create("Item", parent)->AddComponent<Idle>();
        parent->AddComponent<Idle>();
    }
    engine.Step();  // starts
    for (auto _ : state) engine.Step();
    state.SetItemsProcessed(state.iterations() * objects);
    state.counters["per_component"] = benchmark::Counter(
        static_cast<double>(objects), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_FrameWithComponents)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
