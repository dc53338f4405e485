#pragma once
// HeadlessHost: runs the game with no display, at the engine's fixed frame time, with its input
// from a script of timed commands (see ScriptCommand) played between frames.
//
// Length of a run: the given number of frames; else, with a script, the script and one frame
// more; else 600 frames. A script's quit ends the run before the next frame.
// Pictures: with a screenshot folder, frames go to the software backend, which draws a frame
// only when its picture is taken; a screenshot shows the last frame run. Without a folder
// nothing is drawn at all, and a screenshot command is skipped with a warning in the engine log.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DeviceEvents.h"
#include "engine/host/Host.h"
#include "engine/host/ScriptCommand.h"
#include "engine/host/ScriptInput.h"
#include "engine/host/ScriptPlayer.h"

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
    /// The script's input, handed straight to the engine.
    class DirectInput : public ScriptInput {
    public:
        DirectInput(Engine& engine, const HeadlessRun& run) : engine_(engine), run_(run) {}
        void Pointer(DeviceEventKind kind, float x, float y) override;
        void Key(DeviceEventKind kind, const std::string& name) override;
        void Screenshot(const std::string& name) override;
        void Quit() override;

    private:
        Engine& engine_;
        const HeadlessRun& run_;
    };

    HeadlessRun run_;
    std::optional<ScriptPlayer> player_;
    std::optional<int> lastFrame_;
    int framesGranted_ = 0;
};

}  // namespace engine
