#pragma once
// WalkingFrame: the frame benchmark of an area with the detective walking, shared by the area
// benchmarks. It boots the content straight into the area through its boot scene, headless, with
// a backend that takes the draw list and draws nothing (so building it is measured, not pixels),
// and times whole frames while the detective walks back and forth between two points.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "game/Gameplay/Units/CustomPather.h"
#include "game/Gameplay/Units/PlayerUnit.h"
#include "game/InstanceAreas/InstanceService.h"

namespace bench {

class CountingBackend : public engine::RenderBackend {
public:
    void Present(const engine::DrawList& list) override { commands += list.commands().size(); }
    std::size_t commands = 0;
};

inline void TimeWalkingFrames(benchmark::State& state, const std::string& bootScene, const glm::vec3& from,
                              const glm::vec3& to) {
    engine::EngineConfig config;
    config.headless = true;
    config.contentRoot = CASEBOOK_SOURCE_CONTENT;
    config.persistentDataPath = std::filesystem::temp_directory_path() / ("casebook-bench-" + bootScene);
    engine::Engine engine(config);
    engine::SceneLoader::InstallInto(engine);
    auto backend = std::make_unique<CountingBackend>();
    CountingBackend& counting = *backend;
    engine.Get<engine::RenderSystem>().SetBackend(std::move(backend));
    engine::SceneManager::LoadSceneAsync(bootScene);
    for (int frame = 0; frame < 60 * 15 && !(game::PlayerUnit::Instance && !game::InstanceService::LoadingScene);
         ++frame)
        engine.Step();
    game::PlayerUnit* player = game::PlayerUnit::Instance.get();
    if (!player) {
        state.SkipWithError("the area did not load");
        return;
    }
    const glm::vec3 ends[] = {from, to};
    int next = 0;
    double walked = 0.0;
    for (auto _ : state) {
        if (!player->OnPath && !player->pather->isPathMoving()) {
            state.PauseTiming();
            player->pather->FindAndStartPath(ends[next], game::MovingUnit::FacingDirection::None);
            next = 1 - next;
            state.ResumeTiming();
        }
        const glm::vec3 before = player->transform()->position();
        engine.Step();
        walked += glm::distance(before, player->transform()->position());
    }
    state.counters["walked_per_frame"] = benchmark::Counter(walked, benchmark::Counter::kAvgIterations);
    state.counters["draw_commands"] = benchmark::Counter(static_cast<double>(counting.commands),
                                                         benchmark::Counter::kAvgIterations);
}

}  // namespace bench
