// The engine's own cost of one frame with 10,000 active components whose hooks do nothing.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

struct Idle : engine::Behaviour {
    void Update() override {}
};

void BM_FrameWithTenThousandComponents(benchmark::State& state) {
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
}

}  // namespace

BENCHMARK(BM_FrameWithTenThousandComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
