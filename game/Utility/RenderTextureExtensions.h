#pragma once
// RenderTextureExtensions: clearing a video's texture before the video plays into it, so the
// picture shows the colour instead of the last frame of whatever played there before.
#include "engine/core/Color.h"

namespace engine {
class RenderTexture;
}

namespace game {

class RenderTextureExtensions {
public:
    /// Fills the texture with the colour; none is left alone. Where the frame is drawn does not
    /// change (the engine never draws the frame into a texture).
    static void Clear(engine::RenderTexture* target, const engine::Color& colour);
};

}  // namespace game
