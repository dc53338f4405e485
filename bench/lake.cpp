// One frame of the lake shore in the release build: the whole frame (physics with the loose
// props and the swing on its hinge, the trigger volumes of the grass, the daisies and the water,
// the reeds turning, the detective and the crocodile walking, the camera rig and the draw list,
// which a backend that draws nothing receives) while the detective walks back and forth through
// the tall grass and across the meadow past the swing and the beach ball.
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

void BM_LakeFrameWhileWalking(benchmark::State& state) {
    engine::EngineConfig config;
    config.headless = true;
    config.contentRoot = CASEBOOK_SOURCE_CONTENT;
    config.persistentDataPath = std::filesystem::temp_directory_path() / "casebook-bench-lake";
    engine::Engine engine(config);
    engine::SceneLoader::InstallInto(engine);
    auto backend = std::make_unique<CountingBackend>();
    CountingBackend& counting = *backend;
    engine.Get<engine::RenderSystem>().SetBackend(std::move(backend));
    engine::SceneManager::LoadSceneAsync("Scene_Boot_Lake");
    for (int frame = 0; frame < 60 * 15 && !(game::PlayerUnit::Instance && !game::InstanceService::LoadingScene);
         ++frame)
        engine.Step();
    game::PlayerUnit* player = game::PlayerUnit::Instance.get();
    if (!player) {
        state.SkipWithError("the lake did not load");
        return;
    }
    // From the tall grass, past the swing and the beach ball to the reeds by the sandcastle, and back.
    const glm::vec3 ends[] = {{-7.0f, 0.0f, -4.5f}, {3.5f, 0.0f, 4.0f}};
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

BENCHMARK(BM_LakeFrameWhileWalking)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
