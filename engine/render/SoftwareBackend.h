#pragma once
// SoftwareBackend: draws each frame with SDL's software renderer into an off-screen RGBA surface
// of the Display's size; needs no display, so headless runs can write screenshots (PNG, through
// SDL_image). The surface is remade when the Display's size changes.
#include <memory>

#include "engine/render/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class SdlDrawer;

class SoftwareBackend : public RenderBackend {
public:
    SoftwareBackend();
    ~SoftwareBackend() override;

    void Present(const DrawList& list) override;
    bool SaveScreenshot(const std::filesystem::path& file) override;
    /// The colour of one pixel of the last frame (x, y from the bottom left), 0..255 per channel.
    glm::u8vec4 PixelAt(int x, int y) const;
    bool hasFrame() const { return surface_ != nullptr && drawn_; }

private:
    void Resize(glm::ivec2 size);

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDrawer> drawer_;
    bool drawn_ = false;
};

}  // namespace engine
