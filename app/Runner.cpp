/*
 * Carries out one run from start to exit code: it sets up the engine, picks a host, asks for the
 * first scene and lets the host drive the frames. The order matters, since the scene loader is
 * installed before any scene is requested, and the request is made only once the host is open.
 * Closing the host and reporting the frames happen on success and on the failures handled here.
 */
#include "app/Runner.h"

#include "engine/core/Engine.h"
#include "engine/core/FatalError.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/SceneLoader.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/SdlHost.h"

namespace app {
namespace {

engine::EngineConfig ConfigFor(const RunOptions& options) {
    engine::EngineConfig config;
    config.headless = options.headless;
    config.contentRoot = options.contentDir;
    config.persistentDataPath = options.dataDir;
    return config;
}

}  // namespace

// Both hosts get the same frames, script and screenshot folder. An unset frame count is passed on
// unset, and without a script the run keeps its default one.
std::unique_ptr<engine::Host> Runner::ChooseHost() const {
    if (!options_.headless) {
        engine::WindowRun window;
        window.frames = options_.frames;
        if (options_.script) window.script = options_.script->commands();
        window.screenshotDir = options_.screenshotDir;
        return std::make_unique<engine::SdlHost>(std::move(window));
    }
    engine::HeadlessRun run;
    run.frames = options_.frames;
    if (options_.script) run.script = options_.script->commands();
    run.screenshotDir = options_.screenshotDir;
    return std::make_unique<engine::HeadlessHost>(std::move(run));
}

int Runner::Run() {
    engine::Engine engine(ConfigFor(options_));
    engine::SceneLoader::InstallInto(engine);
    auto loaded = engine.world().sceneLoaded.Add([](engine::Scene* scene, engine::LoadSceneMode) {
        engine::Log::Info("scene loaded: " + scene->name() + " (" + std::to_string(scene->rootCount()) + " objects)");
    });
    const std::unique_ptr<engine::Host> host = ChooseHost();
    // Stays 1 when the host cannot be opened, so that run skips the loop and exits as a failure.
    int code = 1;
    if (host->Open(engine)) {
        // A first scene that cannot be loaded is a fatal start-up error: the run ends, failing.
        bool startFailed = false;
        // The outcome is known only when the load completes, so it is handled in a callback that
        // leaves a flag for the code after Run.
        engine::SceneManager::LoadSceneAsync(options_.firstScene)->completed.Add([&](engine::AsyncOperation& load) {
            if (!load.failed()) return;
            engine::Log::Error("fatal: the first scene \"" + options_.firstScene + "\" could not be loaded");
            startFailed = true;
            engine.RequestQuit();
        });
        code = 0;
        try {
            host->Run(engine);
        } catch (const engine::FatalError& error) {
            engine::Log::Error(std::string("fatal: ") + error.what());
            code = 1;
        }
        // RequestQuit is not an exception, so a failed first scene can leave Run by the normal
        // path with the code still 0; the flag turns that into a failure.
        if (startFailed) code = 1;
    }
    host->Close(engine);
    engine.world().sceneLoaded.Remove(loaded);
    engine::Log::Info("ran " + std::to_string(host->framesRun()) + " frames");
    return code;
}

}  // namespace app
