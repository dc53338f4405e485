/*
 * Keeps a copy of the latest draw list and turns it into pixels only on demand. Present marks the
 * copy undrawn; SaveScreenshot and PixelAt both go through DrawLastFrame, which fits the surface
 * to the list, draws once and sets drawn_ so that later reads reuse the pixels. The drawer uses
 * the renderer, which in turn draws into the surface, so they are released in that order.
 */
#include "engine/render/SoftwareBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/render/SdlDrawer.h"

namespace engine {

SoftwareBackend::SoftwareBackend() = default;

SoftwareBackend::~SoftwareBackend() {
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SoftwareBackend::Resize(glm::ivec2 size) {
    // An unchanged size keeps the drawer, and with it the textures it has already uploaded.
    if (surface_ && surface_->w == size.x && surface_->h == size.y) return;
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    // Catches a failed surface as well as a failed renderer; drawer_ stays empty, which
    // DrawLastFrame reports as false.
    if (!renderer_) {
        Log::Error(std::string("software renderer unavailable: ") + SDL_GetError());
        return;
    }
    drawer_ = std::make_unique<SdlDrawer>(renderer_, surface_);
}

void SoftwareBackend::Present(const DrawList& list) {
    last_ = list;
    presented_ = true;
    drawn_ = false;
}

bool SoftwareBackend::DrawLastFrame() {
    if (!presented_) return false;
    if (drawn_) return true;
    Resize(last_.screenSize());
    if (!drawer_) return false;
    drawer_->Draw(last_);
    SDL_RenderPresent(renderer_);
    drawn_ = true;
    ++framesDrawn_;
    return true;
}

bool SoftwareBackend::SaveScreenshot(const std::filesystem::path& file) {
    if (!DrawLastFrame()) return false;
    if (IMG_SavePNG(surface_, file.string().c_str()) != 0) {
        Log::Error("cannot write screenshot " + file.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

glm::u8vec4 SoftwareBackend::PixelAt(int x, int y) {
    // DrawLastFrame must run first: until it succeeds, surface_ may be null.
    if (!DrawLastFrame() || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
    // Surface rows run from the top, so in a frame 100 high y = 0 reads row 99.
    const int row = surface_->h - 1 - y;
    const auto* pixels = static_cast<const Uint8*>(surface_->pixels);
    const Uint32 value = *reinterpret_cast<const Uint32*>(pixels + row * surface_->pitch + x * 4);
    Uint8 r, g, b, a;
    SDL_GetRGBA(value, surface_->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

}  // namespace engine
