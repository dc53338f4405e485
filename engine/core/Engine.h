#pragma once
// Engine: one running instance of the engine: the world of scenes, the clocks, the routine
// scheduler and the engine systems (tweens, input, UI, physics, audio, render...), and the frame.
//
// The frame (Step) runs, in order:
//   1  time advances (unscaled dt = the frame's real time; scaled dt = unscaled x time scale),
//      then the first pending scene request is carried out
//   2  fixed steps of 0.02 s of scaled time: systems' FixedStep (physics and its callbacks)
//   3  systems' Input (devices, then action callbacks), then systems' Pointer (UI pointer events)
//   4  Start of components enabled since the last frame, in creation order
//   5  Update, in scene load order then object order
//   6  routines waiting for the next frame, then those whose time has come
//   7  systems' Tweens
//   8  LateUpdate
//   9  systems' Render
//   10 routines waiting for the end of the frame
//   11 objects destroyed during the frame are removed
// Exactly one Engine is current at a time (the last one constructed that is still alive).
// A run ends with its engine: once the objects are gone, the process-wide state registered with
// RunStatics is put back to its start-of-run values, so the next engine starts as the first did.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/DeviceEvents.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

namespace engine {

struct EngineConfig {
    bool headless = true;
    /// Frame time of a headless frame, in seconds.
    double headlessFrameTime = 1.0 / 60.0;
    /// Longest frame the window clock will report (a stall does not become a huge step).
    double maximumFrameTime = 0.1;
    std::filesystem::path contentRoot;          // empty: the built-in content folder
    std::filesystem::path persistentDataPath;   // empty: $XDG_DATA_HOME/casebook or ~/.local/share/casebook
    std::uint32_t randomSeed = 12345;
    std::string systemLanguage = "English";
};

/// A facility of the engine that takes part in the frame. Created on first use through Engine::Get.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void FixedStep(double /*fixedDeltaTime*/) {}
    virtual void Input() {}
    virtual void Pointer() {}
    virtual void Tweens() {}
    virtual void Render() {}
};

struct Clock {
    std::uint64_t frameCount = 0;
    double deltaTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double timeScale = 1.0;
    double time = 0.0;           // scaled time since start
    double unscaledTime = 0.0;   // real time since start, as frames have reported it
    double fixedDeltaTime = 0.02;
    double fixedTime = 0.0;
    double fixedAccumulator = 0.0;
    bool inFixedTimeStep = false;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();

    /// One frame with the headless frame time.
    void Step();
    /// One frame whose real duration was `realDeltaTime` seconds.
    void Step(double realDeltaTime);
    void StepFrames(int frames);
    /// Steps headless frames until at least `seconds` of real time have passed.
    void StepSeconds(double seconds);

    /// The engine system of type S, created on first use; systems are destroyed in reverse order.
    template <class S>
    S& Get() {
        const std::type_index key(typeid(S));
        auto it = systemIndex_.find(key);
        if (it != systemIndex_.end()) return static_cast<S&>(*it->second);
        auto system = std::make_unique<S>();
        S& created = *system;
        systemIndex_.emplace(key, system.get());
        systems_.push_back(std::move(system));
        return created;
    }
    template <class S>
    S* Find() const {
        auto it = systemIndex_.find(std::type_index(typeid(S)));
        return it == systemIndex_.end() ? nullptr : static_cast<S*>(it->second);
    }

    const EngineConfig& config() const { return config_; }
    World& world() { return *world_; }
    RoutineScheduler& routines() { return routines_; }
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Random& random() { return random_; }
    DeviceEvents& devices() { return devices_; }

    const std::filesystem::path& contentRoot() const { return contentRoot_; }
    const std::filesystem::path& persistentDataPath() const { return persistentDataPath_; }

    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    int targetFrameRate = -1;

private:
    void AdvanceTime(double realDeltaTime);
    void RunFixedSteps();
    template <class Fn>
    void ForEachSystem(Fn fn);

    EngineConfig config_;
    std::filesystem::path contentRoot_;
    std::filesystem::path persistentDataPath_;
    Clock clock_;
    Random random_;
    RoutineScheduler routines_;
    DeviceEvents devices_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::unordered_map<std::type_index, EngineSystem*> systemIndex_;
    std::unique_ptr<World> world_;
    bool quitRequested_ = false;
    Engine* previous_ = nullptr;
};

}  // namespace engine
