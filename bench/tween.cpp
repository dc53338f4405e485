// The tween update's cost per frame with the game's reserve in use at once: 500 tweens moving
// transforms and 312 sequences (each a scale tween, an interval and a step action), all looping.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

void BM_TweenUpdateWithTheFullReserve(benchmark::State& state) {
    engine::Engine engine;
    engine::TweenManager& manager = engine.Get<engine::TweenManager>();
    constexpr int kTweens = 500;
    constexpr int kSequences = 312;
    // Each sequence holds two nodes of its own (its tween and its step action) besides itself.
    manager.SetCapacity(kTweens + 2 * kSequences, kSequences);
    int actions = 0;
    for (int i = 0; i < kTweens; ++i) {
        auto* object = engine::GameObject::Create("Mover" + std::to_string(i));
        engine::Tweens::MoveLocal(*object->transform(), {1.0f, 2.0f, 3.0f}, 0.5f + 0.001f * i).SetLoops(-1);
    }
    for (int i = 0; i < kSequences; ++i) {
        auto* object = engine::GameObject::Create("Pulse" + std::to_string(i));
        engine::Sequence s = engine::Tweens::CreateSequence();
        s.Append(engine::Tweens::ScaleLocal(*object->transform(), 1.2f, 0.3f))
            .AppendInterval(0.1f)
            .AppendCallback([&actions] { ++actions; })
            .SetLoops(-1)
            .SetUnscaled(i % 2 == 0);
    }
    engine.Step();  // the frame after creation: everything is playing from here on
    for (auto _ : state) manager.Tweens();
    state.counters["playing"] = manager.PlayingCount();
    state.counters["actions"] = actions;
    state.SetItemsProcessed(state.iterations() * (kTweens + kSequences));
}

}  // namespace

BENCHMARK(BM_TweenUpdateWithTheFullReserve)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
