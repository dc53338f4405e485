#pragma once
// SdlBitmap: the one crossing between SDL's surfaces and Bitmap, for the engine code that
// decodes pictures and glyphs with SDL and the drawers that upload them. Nothing else needs it.
#include "engine/ui/Bitmap.h"

struct SDL_Surface;

namespace engine {

class SdlBitmap {
public:
    /// The surface's pixels as a Bitmap (converted to RGBA when they are in another format);
    /// empty when there is no surface or it cannot be converted. The surface stays the caller's.
    static Bitmap FromSurface(SDL_Surface* surface);
    /// A surface that shows the bitmap's pixels without copying them: it must not outlive the
    /// bitmap, and the caller frees it with SDL_FreeSurface. None for an empty bitmap.
    static SDL_Surface* ViewOf(const Bitmap& bitmap);
};

}  // namespace engine
