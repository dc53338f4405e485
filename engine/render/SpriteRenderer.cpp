/*
 * Places a sprite's quad around its pivot, projects it and appends it with texture coordinates.
 * AppendDraw takes the extent from worldSize and the picture from shownSprite, which looks the
 * name up in the SpriteLibrary on each call, so changed fields show at the next draw.
 */
#include "engine/render/SpriteRenderer.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/DrawList.h"
#include "engine/ui/SpriteLibrary.h"

namespace engine {

CASEBOOK_REGISTER_COMPONENT(SpriteRenderer)

void SpriteRenderer::Describe(Fields<SpriteRenderer>& f) {
    f.Inherit<WorldRenderer>();
    f("sprite", &SpriteRenderer::sprite);
    f("size", &SpriteRenderer::size);
    f("pivot", &SpriteRenderer::pivot);
    f("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit);
    f("flipX", &SpriteRenderer::flipX);
    f("flipY", &SpriteRenderer::flipY);
}

const Sprite* SpriteRenderer::shownSprite() const {
    return sprite.empty() ? nullptr : &Engine::Current().Get<SpriteLibrary>().Get(sprite);
}

glm::vec2 SpriteRenderer::worldSize() const {
    // Both components must be positive to count. Otherwise 200 by 50 pixels at 100 per unit give 2
    // by 0.5 units, and no sprite counts as 100 by 100 pixels.
    if (size.x > 0.0f && size.y > 0.0f) return size;
    const Sprite* shown = shownSprite();
    const glm::vec2 pixels = shown ? glm::vec2(shown->size()) : glm::vec2(100.0f);
    return pixels / (pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f);
}

void SpriteRenderer::AppendDraw(DrawList& list, const glm::mat4& worldToScreen) const {
    const glm::vec2 extent = worldSize();
    // A pivot of 0.5 on an extent of 2 spans -1 to 1; a pivot of 0 spans 0 to 2.
    const glm::vec2 lo = -pivot * extent, hi = lo + extent;
    const glm::mat4 toScreen = worldToScreen * transform()->localToWorldMatrix();
    const auto at = [&](float x, float y) { return glm::vec2(toScreen * glm::vec4(x, y, 0.0f, 1.0f)); };
    const std::array<glm::vec2, 4> corners{at(lo.x, lo.y), at(lo.x, hi.y), at(hi.x, hi.y), at(hi.x, lo.y)};
    // Matches the corner order from bottom left through top left; v grows downwards, so bottom
    // corners take 1.
    std::array<glm::vec2, 4> uv{glm::vec2(0, 1), glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1)};
    if (flipX) std::swap(uv[0], uv[3]), std::swap(uv[1], uv[2]);
    if (flipY) std::swap(uv[0], uv[1]), std::swap(uv[2], uv[3]);
    const Sprite* shown = shownSprite();
    if (shown && !shown->HasPicture()) {
        // Placeholders take no texture coordinates, so the flips do not affect them.
        list.AddPlaceholder(corners, color, *shown);
        return;
    }
    list.AddQuad(corners, uv, color, shown);
}

}  // namespace engine
