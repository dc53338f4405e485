#pragma once
// ColorGrading: the colour adjustments of a PostProcessVolume that apply (override on), turned
// into one transform of a pixel's colour and run over a picture's pixels. Its order is the usual
// stack's: post exposure, contrast, colour filter, hue shift, saturation; the result is clamped
// to 0..1 once, at the end, and alpha is kept. Adjustments that change nothing make no grading
// at all (For gives none), so an ungraded frame costs nothing.
#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/render/PostProcessVolume.h"

namespace engine {

class ColorGrading {
public:
    /// The grading of the adjustments whose override is on; none when they leave colours as they are.
    static std::optional<ColorGrading> For(const ColorAdjustments& adjustments);

    /// One colour graded (alpha kept).
    Color Apply(const Color& color) const;
    /// Grades 8-bit RGBA pixels (bytes in the order R, G, B, A) in place, row by row.
    void ApplyToPixels(std::uint8_t* pixels, int width, int height, int pitch) const;

private:
    glm::vec3 Grade(glm::vec3 rgb) const;
    /// The hue shift is not affine: each pixel is graded through its hue, saturation and value.
    void ApplyPerPixel(std::uint8_t* pixels, int width, int height, int pitch) const;

    // Exposure, contrast and filter act on each channel alone: rgb × scale + offset.
    glm::vec3 scale_{1.0f};
    glm::vec3 offset_{0.0f};
    float hueShift_ = 0.0f;  // in turns
    float saturation_ = 1.0f;
    // Without a hue shift, everything is one affine map: rgb' = linear_ × rgb + constant_.
    glm::mat3 linear_{1.0f};
    glm::vec3 constant_{0.0f};
};

}  // namespace engine
