/*
 * Fills a render texture with one colour and tolerates a null target.
 */
#include "game/Utility/RenderTextureExtensions.h"

#include "engine/render/RenderTexture.h"

namespace game {

void RenderTextureExtensions::Clear(engine::RenderTexture* target, const engine::Color& colour) {
    if (target) target->Fill(colour);
}

}  // namespace game
