/*
 * Draws each list into a window at once and presents it, keeping a copy only when asked to.
 * SaveScreenshot replays that copy through the same drawer and reads the result back. Without a
 * renderer there is no drawer, and both calls then do nothing but return.
 */
#include "engine/render/WindowBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/render/SdlDrawer.h"

namespace engine {

WindowBackend::WindowBackend(SDL_Window* window) {
    renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Log::Error(std::string("cannot draw into the window: ") + SDL_GetError());
        return;
    }
    // Passing no surface makes the drawer grade by reading pixels back.
    drawer_ = std::make_unique<SdlDrawer>(renderer_);
}

WindowBackend::~WindowBackend() {
    // The drawer's textures belong to the renderer, so they must go before it.
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
}

void WindowBackend::Present(const DrawList& list) {
    if (!drawer_) return;
    drawer_->Draw(list);
    SDL_RenderPresent(renderer_);
    if (keepFrames_) last_ = list;
}

bool WindowBackend::SaveScreenshot(const std::filesystem::path& file) {
    if (!drawer_ || !last_) return false;
    // Drawn again but not presented, since the back buffer's contents are not dependable after a
    // present.
    drawer_->Draw(*last_);
    const glm::ivec2 size = outputSize();
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!picture) return false;
    // The format must equal the surface's, as the pixels are copied straight into its memory.
    bool written = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, picture->pixels, picture->pitch) == 0;
    if (!written) Log::Error(std::string("cannot read the window's pixels: ") + SDL_GetError());
    if (written && IMG_SavePNG(picture, file.string().c_str()) != 0) {
        Log::Error("cannot write screenshot " + file.string() + ": " + IMG_GetError());
        written = false;
    }
    SDL_FreeSurface(picture);
    return written;
}

glm::ivec2 WindowBackend::outputSize() const {
    int width = 0, height = 0;
    // Without a renderer the size stays 0 by 0.
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &width, &height);
    return {width, height};
}

}  // namespace engine
