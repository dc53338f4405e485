/*
 * Copies SDL surfaces into Bitmaps and wraps Bitmaps as surfaces that borrow their pixels.
 */
#include "engine/ui/SdlBitmap.h"

#include <SDL.h>

#include <cstring>

namespace engine {

Bitmap SdlBitmap::FromSurface(SDL_Surface* surface) {
    if (!surface) return {};
    // RGBA32 means the bytes lie in the order R, G, B, A on any machine. The conversion makes a
    // new surface, which is freed below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return {};
    Bitmap bitmap;
    bitmap.size = {rgba->w, rgba->h};
    bitmap.rgba.resize(static_cast<std::size_t>(bitmap.pitch()) * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    const auto* rows = static_cast<const std::uint8_t*>(rgba->pixels);
    // Copied row by row because SDL may pad its rows, so the two pitches can differ and one block
    // copy would skew the picture.
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(bitmap.rgba.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(bitmap.pitch()),
                    rows + static_cast<std::ptrdiff_t>(row) * rgba->pitch, static_cast<std::size_t>(bitmap.pitch()));
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return bitmap;
}

SDL_Surface* SdlBitmap::ViewOf(const Bitmap& bitmap) {
    if (bitmap.IsEmpty()) return nullptr;
    // SDL only reads through this view: the drawers upload it into a texture and free it.
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.rgba.data()), bitmap.size.x,
                                              bitmap.size.y, 32, bitmap.pitch(), SDL_PIXELFORMAT_RGBA32);
}

}  // namespace engine
