#pragma once
// SdlHost: runs the game in a resizable window titled with the product name, drawn by
// WindowBackend. Mouse and keys arrive through SDL's event pump (the left button is the touch;
// positions are turned from window points into drawable pixels, origin bottom left; held keys do
// not repeat); closing the window asks the engine to quit. Frames are paced to at most 60 a
// second and report their real duration. The game is heard through SDL2_mixer on SDL's audio
// device (the audio model's callbacks then come from its own thread); without a device the
// sounds are only recorded. Given a frame count, the run ends after that many frames.
#include <cstdint>
#include <optional>

#include "engine/host/Host.h"

struct SDL_Window;

namespace engine {

class SdlHost : public Host {
public:
    explicit SdlHost(std::optional<int> frames = std::nullopt) : frames_(frames) {}
    bool Open(Engine& engine) override;
    bool PumpEvents(Engine& engine) override;
    double PaceFrame(Engine& engine) override;
    void Close(Engine& engine) override;

private:
    bool OpenWindow();
    static void OpenAudio(Engine& engine);
    /// Tells the render system the sizes the window's display offers; the game runs in a window.
    void ReportScreen(Engine& engine) const;
    static void CloseAudio(Engine& engine);

    SDL_Window* window_ = nullptr;
    bool sdlStarted_ = false;
    std::uint64_t lastFrame_ = 0;
    std::optional<int> frames_;
};

}  // namespace engine
