#pragma once
// UiElement: one graphic as a UI pass sees it, in draw order: where its rectangle lies on the
// screen (pixels, origin bottom left), its alpha after canvas groups, whether the pointer may hit
// it, and the masks that clip it. Built by UiSystem; read by hit tests and by drawing.
#include <array>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class Graphic;

struct UiClip {
    std::array<glm::vec2, 4> quad{};  // the mask's outline on screen
    Rect bounds;                     // screen-aligned, intersected with the masks above
    int parent = -1;
};

struct UiElement {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    /// Local rectangle space to screen pixels (affine: overlays and the orthographic camera).
    glm::mat4 localToScreen{1.0f};
    std::array<glm::vec2, 4> screen{};  // bottom left, top left, top right, bottom right
    Rect bounds;                        // screen-aligned bounds of `screen`
    bool axisAligned = true;            // `screen` is its bounds
    bool target = true;                 // raycast target, not below a group that blocks no raycasts
    float alpha = 1.0f;                 // canvas groups' alpha product
    bool blocksRaycasts = true;
    bool drawn = true;   // false: a mask's hidden graphic
    int hitClip = -1;    // innermost mask above (every element)
    int drawClip = -1;   // innermost mask that clips the drawing (maskable graphics)
    std::shared_ptr<detail::Life> life;  // the graphic's, to skip one removed since the rebuild
};

}  // namespace engine
