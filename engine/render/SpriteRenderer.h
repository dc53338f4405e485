#pragma once
// SpriteRenderer: a sprite on a quad in its object's local x-y plane, tinted by colour. Its size
// in world units is `size`, or the sprite's pixels / pixelsPerUnit when size is zero; the pivot
// (0..1) is the point on the object's origin. flipX and flipY mirror the picture (a negative
// scale mirrors the quad too). A sprite without a picture is drawn as a named placeholder; no
// sprite at all draws a plain quad of the colour.
#include <string>

#include <glm/glm.hpp>

#include "engine/render/WorldRenderer.h"

namespace engine {

class Sprite;

class SpriteRenderer : public WorldRenderer {
public:
    static void Describe(Fields<SpriteRenderer>& f);

    std::string sprite;
    glm::vec2 size{0.0f};
    glm::vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    bool flipX = false;
    bool flipY = false;

    const Sprite* shownSprite() const;
    /// The quad's size in world units.
    glm::vec2 worldSize() const;
    void AppendDraw(DrawList& list, const glm::mat4& worldToScreen) const override;
};

}  // namespace engine
