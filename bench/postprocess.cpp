// The cost of the camera's post-processing in the software backend, at 1920 x 1080: a drawn
// frame of the Reception with no post-processing at all, with the vignette the Reception always
// has, and with the sepia grading of a cutscene on top (set at once, not faded). Each iteration
// is the whole frame and the drawing of its picture; the differences between them are what the
// post-processing costs, against a frame budget of 16.7 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"
#include "game/Gameplay/Camera/CameraSepia.h"
#include "game/Gameplay/Units/PlayerUnit.h"
#include "game/InstanceAreas/InstanceService.h"

namespace {

struct ReceptionRun {
    ReceptionRun() : engine(Config()) {
        engine::SceneLoader::InstallInto(engine);
        auto backend = std::make_unique<engine::SoftwareBackend>();
        software = backend.get();
        engine.Get<engine::RenderSystem>().SetBackend(std::move(backend));
        engine::SceneManager::LoadSceneAsync("Scene_Boot_Reception");
        for (int frame = 0; frame < 60 * 15 && !(game::PlayerUnit::Instance && !game::InstanceService::LoadingScene);
             ++frame)
            engine.Step();
        engine.StepFrames(120);  // the camera settles into the hall
        if (engine::Camera* camera = engine::Camera::main()) volume = camera->GetComponent<engine::PostProcessVolume>();
        if (volume) plainAdjustments = volume->colorAdjustments, plainVignette = volume->vignette;
    }
    static engine::EngineConfig Config() {
        engine::EngineConfig config;
        config.headless = true;
        config.contentRoot = CASEBOOK_SOURCE_CONTENT;
        config.persistentDataPath = std::filesystem::temp_directory_path() / "casebook-bench-postprocess";
        return config;
    }

    engine::Engine engine;
    engine::SoftwareBackend* software = nullptr;
    engine::PostProcessVolume* volume = nullptr;
    engine::ColorAdjustments plainAdjustments;
    engine::Vignette plainVignette;
};

/// One boot serves every benchmark: the game's services are process-wide and claimed once.
ReceptionRun& TheRun() {
    static ReceptionRun* const run = new ReceptionRun();
    return *run;
}

enum class Look { Nothing, Vignette, Sepia };

void BM_ReceptionPicture(benchmark::State& state, Look look) {
    ReceptionRun& run = TheRun();
    if (!run.volume) {
        state.SkipWithError("the Reception's camera has no post-processing volume");
        return;
    }
    run.volume->colorAdjustments = run.plainAdjustments;
    run.volume->vignette = run.plainVignette;
    if (look == Look::Nothing) run.volume->vignette.intensity.overrideState = false;
    if (look == Look::Sepia) {
        auto& a = run.volume->colorAdjustments;
        a.postExposure = {true, 0.0f};
        a.contrast = {true, -15.0f};
        a.colorFilter = {true, {0.9734455f, 0.9559735f, 0.4019779f, 1.0f}};
        a.hueShift = {true, 0.0f};
        a.saturation = {true, -68.8f};
    }
    for (auto _ : state) {
        run.engine.Step();
        benchmark::DoNotOptimize(run.software->PixelAt(960, 540));
    }
    const auto& list = run.engine.Get<engine::RenderSystem>().lastDrawList();
    state.counters["passes"] = static_cast<double>(list.passes().size());
    state.counters["width"] = list.screenSize().x;
    state.counters["height"] = list.screenSize().y;
}

}  // namespace

BENCHMARK_CAPTURE(BM_ReceptionPicture, ungraded_no_post_processing, Look::Nothing)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReceptionPicture, vignette, Look::Vignette)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReceptionPicture, sepia_graded_and_vignette, Look::Sepia)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
