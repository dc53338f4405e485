/*
 * Owns one run of the engine and drives its frames. Step advances the clock first, then goes
 * through scene requests, fixed steps, input, starts, updates, routines, tweens, late updates and
 * rendering, and removes destroyed objects last. Systems are called through ForEachSystem, which
 * logs an ordinary exception and goes on but lets a FatalError out. StepFrames and StepSeconds
 * repeat Step with the headless frame time.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/FatalError.h"
#include "engine/core/Log.h"
#include "engine/core/RunStatics.h"

namespace engine {
namespace {

Engine* current = nullptr;

std::filesystem::path DefaultPersistentDataPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "casebook";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "casebook";
    return std::filesystem::temp_directory_path() / "casebook";
}

constexpr int kMaxFixedStepsPerFrame = 8;

}  // namespace

Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      contentRoot_(config_.contentRoot.empty() ? std::filesystem::path(CASEBOOK_SOURCE_CONTENT) : config_.contentRoot),
      persistentDataPath_(config_.persistentDataPath.empty() ? DefaultPersistentDataPath() : config_.persistentDataPath),
      random_(config_.randomSeed),
      previous_(current) {
    // Set before the world is built, so that code run by its construction can already reach
    // Engine::Current. previous_ holds the engine that was current until now; nested engines must
    // therefore be destroyed in reverse order.
    current = this;
    world_ = std::make_unique<World>();
}

Engine::~Engine() {
    // Scenes unload while the systems still exist, systems then go from the back of the list, and
    // `current` is restored last so teardown can still reach this engine.
    world_->UnloadAll();
    while (!systems_.empty()) systems_.pop_back();
    systemIndex_.clear();
    world_.reset();
    // Nothing of this run may be reached once its objects are gone.
    RunStatics::ResetAll();
    current = previous_;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

Engine* Engine::TryCurrent() { return current; }

template <class Fn>
void Engine::ForEachSystem(Fn fn) {
    // A system created during the walk joins from the next frame.
    const std::size_t count = systems_.size();
    // Walks by index because a system added by fn may reallocate the vector.
    for (std::size_t i = 0; i < count; ++i) {
        try {
            fn(*systems_[i]);
        } catch (const FatalError&) {
            throw;
        } catch (const std::exception& e) {
            Log::Error(std::string("engine system failed: ") + e.what());
        }
    }
}

void Engine::Step() { Step(config_.headlessFrameTime); }

void Engine::Step(double realDeltaTime) {
    AdvanceTime(realDeltaTime);
    routines_.BeginFrame(clock_.frameCount, clock_.time, clock_.unscaledTime);
    world_->ProcessSceneRequests();
    RunFixedSteps();
    devices_.BeginFrame();
    ForEachSystem([](EngineSystem& s) { s.Input(); });
    ForEachSystem([](EngineSystem& s) { s.Pointer(); });
    world_->RunStarts();
    world_->RunUpdates();
    routines_.ResumeFrame();
    ForEachSystem([](EngineSystem& s) { s.Tweens(); });
    world_->RunLateUpdates();
    ForEachSystem([](EngineSystem& s) { s.Render(); });
    routines_.ResumeEndOfFrame();
    world_->RemoveDestroyed();
}

void Engine::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

void Engine::StepSeconds(double seconds) {
    // Rounds up to whole frames: 0.05 s at 0.02 s per frame gives 3. The small slack keeps a
    // quotient a hair above 50 from becoming 51.
    const int frames = static_cast<int>(std::ceil(seconds / config_.headlessFrameTime - 1e-6));
    StepFrames(frames);
}

void Engine::AdvanceTime(double realDeltaTime) {
    // A stall counts as at most maximumFrameTime and a negative time as 0. Only the scaled clock
    // follows timeScale: at 0.5, a dt of 0.02 adds 0.01 to time and 0.02 to unscaledTime.
    const double dt = std::clamp(realDeltaTime, 0.0, config_.maximumFrameTime);
    ++clock_.frameCount;
    clock_.unscaledDeltaTime = dt;
    clock_.deltaTime = dt * clock_.timeScale;
    clock_.time += clock_.deltaTime;
    clock_.unscaledTime += dt;
}

void Engine::RunFixedSteps() {
    clock_.fixedAccumulator += clock_.deltaTime;
    int steps = 0;
    // With 0.05 s stored and steps of 0.02 s, two steps run and 0.01 s waits for the next frame.
    // The 1e-9 keeps rounding from delaying a step that is due.
    while (clock_.fixedAccumulator + 1e-9 >= clock_.fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        clock_.fixedAccumulator -= clock_.fixedDeltaTime;
        clock_.fixedTime += clock_.fixedDeltaTime;
        clock_.inFixedTimeStep = true;
        ForEachSystem([this](EngineSystem& s) { s.FixedStep(clock_.fixedDeltaTime); });
        clock_.inFixedTimeStep = false;
        ++steps;
    }
    // At the cap the remaining time is dropped, so a slow frame does not hand a growing backlog to
    // the next.
    if (steps == kMaxFixedStepsPerFrame) clock_.fixedAccumulator = 0.0;
}

}  // namespace engine
