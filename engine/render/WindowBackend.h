#pragma once
// WindowBackend: draws each frame into the game window with an accelerated SDL renderer (vsync),
// falling back to SDL's software renderer for the window. Its output size is the window's
// drawable size, which the RenderSystem gives the Display every frame. A graded frame's world
// picture is read back from the renderer and graded on the CPU (see SdlDrawer), so the window
// shows what a headless screenshot shows; only graded frames pay for the read-back.
// Asked to keep its frames, it keeps the last one drawn, so that a screenshot can draw it again
// and read the window's pixels back before they are shown (once shown, they are not the
// renderer's to read).
#include <memory>
#include <optional>

#include "engine/render/DrawList.h"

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
    /// Keeps every frame's draw list from now on, for SaveScreenshot.
    void KeepFramesForScreenshots() { keepFrames_ = true; }
    /// Writes the last kept frame as the window draws it; false when none was kept or the file
    /// cannot be written.
    bool SaveScreenshot(const std::filesystem::path& file) override;

private:
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDrawer> drawer_;
    bool keepFrames_ = false;
    std::optional<DrawList> last_;
};

}  // namespace engine
