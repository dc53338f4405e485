#pragma once
// HeadlessHost: runs the game with no display, at the engine's fixed frame time, with its input
// from a script of timed commands (see ScriptCommand) played between frames.
//
// Length of a run: the given number of frames; else, with a script, the script and one frame
// more; else 600 frames. A script's quit ends the run before the next frame.
// Pictures: with a screenshot folder, frames go to the software backend, which draws a frame
// only when its picture is taken; a screenshot shows the last frame run. Without a folder
// nothing is drawn at all, and a screenshot command is skipped with a warning in the engine log.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DeviceEvents.h"
#include "engine/host/Host.h"
#include "engine/host/ScriptCommand.h"

namespace engine {

struct HeadlessRun {
    std::optional<int> frames;
    std::optional<std::vector<ScriptCommand>> script;
    std::filesystem::path screenshotDir;
};

class HeadlessHost : public Host {
public:
    explicit HeadlessHost(HeadlessRun run) : run_(std::move(run)) {}

    bool Open(Engine& engine) override;
    bool PumpEvents(Engine& engine) override;
    double PaceFrame(Engine& engine) override;
    void Close(Engine& engine) override;

private:
    /// Carries out script commands until one needs a frame; false once the script has ended.
    bool PlayScriptUntilAFrameIsDue(Engine& engine);
    void Carry(const ScriptCommand& command, Engine& engine);
    void PushPointer(Engine& engine, DeviceEventKind kind, float x, float y);
    void Screenshot(Engine& engine, const std::string& name) const;
    static void PushKey(Engine& engine, DeviceEventKind kind, const std::string& name);

    HeadlessRun run_;
    std::optional<int> lastFrame_;
    int framesGranted_ = 0;
    std::size_t nextCommand_ = 0;
    int framesToWait_ = 0;
    std::optional<DeviceEvent> afterFrame_;
    float pointerX_ = 0.0f;
    float pointerY_ = 0.0f;
};

}  // namespace engine
