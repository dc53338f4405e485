#pragma once
// SoftwareBackend: draws frames with SDL's software renderer into an off-screen RGBA surface of
// the frame's screen size; needs no display, so headless runs can take screenshots (PNG, through
// SDL_image). Drawing in software is slow, so a presented frame is only kept: it is drawn when
// its pixels are first asked for (a screenshot, a pixel), and a frame nobody looks at is never
// drawn. The surface is remade when the screen size changes. A camera's colour grading is applied
// to the surface's pixels in place.
#include <memory>

#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class SdlDrawer;

class SoftwareBackend : public RenderBackend {
public:
    SoftwareBackend();
    ~SoftwareBackend() override;

    /// Keeps the frame to be drawn if it is ever looked at.
    void Present(const DrawList& list) override;
    /// Writes the last presented frame; false when none was presented or the file cannot be written.
    bool SaveScreenshot(const std::filesystem::path& file) override;
    /// The colour of one pixel of the last presented frame (x, y from the bottom left), 0..255 per
    /// channel; 0 outside the frame or when none was presented.
    glm::u8vec4 PixelAt(int x, int y);
    /// Whether a frame has been presented (and so can be looked at).
    bool HasFrame() const { return presented_; }
    /// How many frames have been drawn into pixels so far.
    int framesDrawn() const { return framesDrawn_; }

private:
    /// Draws the last presented frame unless it is drawn already; false when there is no picture.
    bool DrawLastFrame();
    void Resize(glm::ivec2 size);

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDrawer> drawer_;
    DrawList last_;
    bool presented_ = false;
    bool drawn_ = false;
    int framesDrawn_ = 0;
};

}  // namespace engine
