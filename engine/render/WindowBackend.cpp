#include "engine/render/WindowBackend.h"

#include <SDL.h>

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
    drawer_ = std::make_unique<SdlDrawer>(renderer_);
}

WindowBackend::~WindowBackend() {
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
}

void WindowBackend::Present(const DrawList& list) {
    if (!drawer_) return;
    drawer_->Draw(list);
    SDL_RenderPresent(renderer_);
}

glm::ivec2 WindowBackend::outputSize() const {
    int width = 0, height = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &width, &height);
    return {width, height};
}

}  // namespace engine
