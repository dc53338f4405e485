#pragma once
// WindowBackend: draws each frame into the game window with an accelerated SDL renderer (vsync),
// falling back to SDL's software renderer for the window. Its output size is the window's
// drawable size, which the RenderSystem gives the Display every frame. A graded frame's world
// picture is read back from the renderer and graded on the CPU (see SdlDrawer), so the window
// shows what a headless screenshot shows; only graded frames pay for the read-back.
#include <memory>

#include "engine/render/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class SdlDrawer;

class WindowBackend : public RenderBackend {
public:
    /// The window stays the caller's; the backend owns its renderer. Check ok() after building.
    explicit WindowBackend(SDL_Window* window);
    ~WindowBackend() override;

    bool ok() const { return renderer_ != nullptr; }
    void Present(const DrawList& list) override;
    glm::ivec2 outputSize() const override;

private:
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDrawer> drawer_;
};

}  // namespace engine
