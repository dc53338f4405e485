#pragma once
// RenderTexture: a picture made at run time (a video's frames) that UI images show like a
// sprite. Its pixels are RGBA32: 8-bit red, green, blue and alpha in that byte order, rows from
// the top, no padding. It starts filled with its clear colour. Every change of the pixels moves
// `version` on, so a drawer knows when to upload it again.
//
// Nothing draws into a texture through the frame's draw list: the frame always goes to the
// screen, so filling or writing a texture never changes where the frame is drawn.
// Bad input: sizes below 1 pixel are raised to 1; colour channels are clamped to 0..1.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"

namespace engine {

class RenderTexture {
public:
    RenderTexture(glm::ivec2 size, const Color& clearColor);

    glm::ivec2 size() const { return size_; }
    int pitch() const { return size_.x * 4; }
    const Color& clearColor() const { return clearColor_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    std::uint64_t version() const { return version_; }

    /// Whether every pixel is known to be opaque, so a drawer need not blend it.
    bool IsOpaque() const { return opaque_; }

    /// Sets every pixel to the colour.
    void Fill(const Color& color);
    /// The pixels to write a whole new picture into; the texture counts as changed. `opaque`:
    /// the writer gives every pixel alpha 255.
    std::uint8_t* WritablePixels(bool opaque = false);
    /// The colour of one pixel (x, y from the top left), 0..255 per channel; 0 outside.
    glm::u8vec4 PixelAt(int x, int y) const;

private:
    glm::ivec2 size_;
    Color clearColor_;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t version_ = 0;
    bool opaque_ = false;
};

}  // namespace engine
