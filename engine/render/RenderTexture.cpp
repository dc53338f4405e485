/*
 * Keeps a CPU-side picture whose version and opacity flag change together with its pixels, so that
 * a drawer can tell from them alone whether to upload and whether to blend.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

// The pixel buffer is sized from the already raised size_, which works because size_ is declared
// before pixels_.
RenderTexture::RenderTexture(glm::ivec2 size, const Color& clearColor)
    : size_(glm::max(size, glm::ivec2(1))),
      clearColor_(clearColor),
      pixels_(static_cast<std::size_t>(size_.x) * static_cast<std::size_t>(size_.y) * 4) {
    Fill(clearColor_);
}

void RenderTexture::Fill(const Color& color) {
    const std::uint8_t rgba[4] = {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    for (std::size_t i = 0; i < pixels_.size(); i += 4) std::copy(rgba, rgba + 4, pixels_.begin() + static_cast<long>(i));
    opaque_ = rgba[3] == 255;
    ++version_;
}

// The version moves when the pointer is handed out, not when bytes are written, so call this again
// for each new picture rather than keeping the pointer.
std::uint8_t* RenderTexture::WritablePixels(bool opaque) {
    opaque_ = opaque;
    ++version_;
    return pixels_.data();
}

glm::u8vec4 RenderTexture::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= size_.x || y >= size_.y) return {0, 0, 0, 0};
    // Four bytes per pixel, rows from the top: in a texture 4 wide, pixel (1, 2) starts at byte (2
    // * 4 + 1) * 4 = 36.
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(size_.x) + static_cast<std::size_t>(x)) * 4;
    return {pixels_[at], pixels_[at + 1], pixels_[at + 2], pixels_[at + 3]};
}

}  // namespace engine
