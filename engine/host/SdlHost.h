#pragma once
// SdlHost: runs the game in a resizable window titled with the product name, drawn by
// WindowBackend. Mouse and keys arrive through SDL's event pump (the left button is the touch;
// positions are turned from window points into drawable pixels, origin bottom left; held keys do
// not repeat); closing the window asks the engine to quit. Frames are paced to at most 60 a
// second and report their real duration. The game is heard through SDL2_mixer on SDL's audio
// device (the audio model's callbacks then come from its own thread); without a device the
// sounds are only recorded. Given a frame count, the run ends after that many frames.
//
// Given an input script, the window plays it as the headless host does, but through SDL: each
// tap, move and key is pushed into SDL's event queue and read back by the same pump as a
// player's, and a screenshot reads the window's own pixels. A scripted run opens its window at
// the headless screen size (taps are screen pixels) and gives every frame the fixed headless
// frame time, so that it plays the same game as a headless run of the script; the pointer the
// desktop moves is left out of it. It ends with the script and one frame more.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/host/Host.h"
#include "engine/host/ScriptCommand.h"
#include "engine/host/ScriptInput.h"
#include "engine/host/ScriptPlayer.h"

struct SDL_Window;

namespace engine {

struct WindowRun {
    std::optional<int> frames;
    std::optional<std::vector<ScriptCommand>> script;
    std::filesystem::path screenshotDir;
};

class SdlHost : public Host {
public:
    explicit SdlHost(WindowRun run = {}) : run_(std::move(run)) {}
    bool Open(Engine& engine) override;
    bool PumpEvents(Engine& engine) override;
    double PaceFrame(Engine& engine) override;
    void Close(Engine& engine) override;

private:
    /// The script's input, pushed into SDL's queue as window events.
    class QueuedInput : public ScriptInput {
    public:
        QueuedInput(Engine& engine, SDL_Window* window, const WindowRun& run)
            : engine_(engine), window_(window), run_(run) {}
        void Pointer(DeviceEventKind kind, float x, float y) override;
        void Key(DeviceEventKind kind, const std::string& name) override;
        void Screenshot(const std::string& name) override;
        void Quit() override;

    private:
        Engine& engine_;
        SDL_Window* window_;
        const WindowRun& run_;
    };

    bool OpenWindow();
    static void OpenAudio(Engine& engine);
    /// Tells the render system the sizes the window's display offers; the game runs in a window.
    void ReportScreen(Engine& engine) const;
    static void CloseAudio(Engine& engine);
    /// Plays the script up to the next frame; false when the run is over.
    bool PlayScript(Engine& engine);

    WindowRun run_;
    std::optional<ScriptPlayer> player_;
    std::optional<int> lastFrame_;
    SDL_Window* window_ = nullptr;
    bool sdlStarted_ = false;
    std::uint64_t lastPresented_ = 0;
};

}  // namespace engine
