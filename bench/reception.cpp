// One frame of the Reception with the detective walking, in the release build: the whole frame
// (physics and the character mover, the units and the path requester, the interaction checker,
// the camera rig, the prompts and the draw list, which a backend that draws nothing receives)
// while the detective walks back and forth across the hall, round the sofa.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "game/Gameplay/Units/CustomPather.h"
#include "game/Gameplay/Units/PlayerUnit.h"
#include "game/InstanceAreas/InstanceService.h"

namespace {

// Takes the draw list and draws nothing, so the benchmark measures building it, not pixels.
class CountingBackend : public engine::RenderBackend {
public:
    void Present(const engine::DrawList& list) override { commands += list.commands().size(); }
    std::size_t commands = 0;
};

void BM_ReceptionFrameWhileWalking(benchmark::State& state) {
    engine::EngineConfig config;
    config.headless = true;
    config.contentRoot = CASEBOOK_SOURCE_CONTENT;
    config.persistentDataPath = std::filesystem::temp_directory_path() / "casebook-bench-reception";
    engine::Engine engine(config);
    engine::SceneLoader::InstallInto(engine);
    auto backend = std::make_unique<CountingBackend>();
    CountingBackend& counting = *backend;
    engine.Get<engine::RenderSystem>().SetBackend(std::move(backend));
    engine::SceneManager::LoadSceneAsync("Scene_Boot_Reception");
    for (int frame = 0; frame < 60 * 15 && !(game::PlayerUnit::Instance && !game::InstanceService::LoadingScene);
         ++frame)
        engine.Step();
    game::PlayerUnit* player = game::PlayerUnit::Instance.get();
    if (!player) {
        state.SkipWithError("the Reception did not load");
        return;
    }
    // From behind the sofa to the counter, where the guest book's prompt opens, and back.
    const glm::vec3 ends[] = {{6.0f, 0.0f, 3.0f}, {-3.6f, 0.0f, 1.0f}};
    int next = 0;
    for (auto _ : state) {
        if (!player->OnPath && !player->pather->isPathMoving()) {
            state.PauseTiming();
            player->pather->FindAndStartPath(ends[next], game::MovingUnit::FacingDirection::None);
            next = 1 - next;
            state.ResumeTiming();
        }
        engine.Step();
    }
    state.counters["draw_commands"] = benchmark::Counter(static_cast<double>(counting.commands),
                                                         benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(BM_ReceptionFrameWhileWalking)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
