/*
 * Folds the overridden adjustments into a scale, an offset, a hue shift and a saturation, and runs
 * colours or whole pixel buffers through them. For also multiplies these steps into one matrix and
 * constant, which give the full result only while the hue shift is zero. With a shift, Grade goes
 * through hue, saturation and value instead. ApplyToPixels chooses its loop by the same test.
 */
#include "engine/render/ColorGrading.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Rec. 709 luma weights, which the usual stack's saturation keeps constant.
constexpr glm::vec3 kLuma{0.2126f, 0.7152f, 0.0722f};

// With the override off the stored value is ignored and the neutral one stands in.
float ValueOr(const VolumeParameter<float>& parameter, float neutral) {
    return parameter.overrideState ? parameter.value : neutral;
}

/// Hue (turns, 0..1), saturation and value of a colour whose channels are not negative.
glm::vec3 ToHsv(glm::vec3 c) {
    const float high = std::max({c.x, c.y, c.z}), low = std::min({c.x, c.y, c.z});
    const float chroma = high - low;
    float hue = 0.0f;
    // A grey has no hue: it stays 0, and the division by a zero chroma is avoided.
    if (chroma > 0.0f) {
        if (high == c.x) hue = (c.y - c.z) / chroma;
        else if (high == c.y) hue = 2.0f + (c.z - c.x) / chroma;
        else hue = 4.0f + (c.x - c.y) / chroma;
        hue /= 6.0f;
        // Wraps negative hues into one turn: (1, 0, 0.5) gives -0.5 / 6 = -0.083, which becomes
        // 0.917.
        hue -= std::floor(hue);
    }
    return {hue, high > 0.0f ? chroma / high : 0.0f, high};
}

glm::vec3 FromHsv(glm::vec3 hsv) {
    // Each channel is a triangle wave of the hue, a third of a turn apart. Hue 1/3 gives k = (-1,
    // -3, 1) and so the ramp (0, 1, 0), pure green. fract drops whole turns, so a hue pushed past
    // 0..1 by the shift needs no wrapping first.
    const glm::vec3 k = glm::fract(glm::vec3(hsv.x) + glm::vec3(1.0f, 2.0f / 3.0f, 1.0f / 3.0f)) * 6.0f - 3.0f;
    const glm::vec3 ramp = glm::clamp(glm::abs(k) - 1.0f, 0.0f, 1.0f);
    return hsv.z * glm::mix(glm::vec3(1.0f), ramp, hsv.y);
}

std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

std::optional<ColorGrading> ColorGrading::For(const ColorAdjustments& adjustments) {
    // Exposure counts in stops: +1 doubles the colour, -1 halves it.
    const float exposure = std::exp2(ValueOr(adjustments.postExposure, 0.0f));
    const float contrast = 1.0f + std::clamp(ValueOr(adjustments.contrast, 0.0f), -100.0f, 100.0f) / 100.0f;
    const Color filterColor = adjustments.colorFilter.overrideState ? adjustments.colorFilter.value : Color::White();
    const glm::vec3 filter{filterColor.r, filterColor.g, filterColor.b};
    const float hueDegrees = std::clamp(ValueOr(adjustments.hueShift, 0.0f), -180.0f, 180.0f);
    const float saturation = 1.0f + std::clamp(ValueOr(adjustments.saturation, 0.0f), -100.0f, 100.0f) / 100.0f;

    ColorGrading grading;
    // Contrast spreads the exposed colour around mid grey: (c × exposure - ½) × contrast + ½.
    grading.scale_ = glm::vec3(exposure * contrast) * filter;
    // The filter follows contrast, so it multiplies the offset as well. With contrast 1.5 and a
    // white filter the offset is -0.25, and mid grey stays put: 0.5 × 1.5 - 0.25 = 0.5.
    grading.offset_ = glm::vec3(0.5f - 0.5f * contrast) * filter;
    grading.hueShift_ = hueDegrees / 360.0f;
    grading.saturation_ = saturation;
    // Exact comparison works here because neutral settings give exactly 1 and 0.
    const bool unchanged = grading.scale_ == glm::vec3(1.0f) && grading.offset_ == glm::vec3(0.0f) &&
                           grading.hueShift_ == 0.0f && grading.saturation_ == 1.0f;
    if (unchanged) return std::nullopt;
    // Saturation mixes each channel with the luma: s × c + (1 - s) × luma(c), a matrix.
    const glm::mat3 saturate = glm::mat3(saturation) + glm::outerProduct(glm::vec3(1.0f - saturation), kLuma);
    // The scale stands on the right because it acts on the colour first. Saturation comes after
    // the offset too, hence the same matrix on the constant below.
    grading.linear_ = saturate * glm::mat3(glm::vec3(grading.scale_.x, 0, 0), glm::vec3(0, grading.scale_.y, 0),
                                           glm::vec3(0, 0, grading.scale_.z));
    grading.constant_ = saturate * grading.offset_;
    return grading;
}

glm::vec3 ColorGrading::Grade(glm::vec3 rgb) const {
    if (hueShift_ == 0.0f) return linear_ * rgb + constant_;
    // Contrast can push a channel below zero, which ToHsv does not take, so negatives are raised
    // to 0. Values above 1 pass through and are clamped by the callers.
    glm::vec3 hsv = ToHsv(glm::max(rgb * scale_ + offset_, glm::vec3(0.0f)));
    hsv.x += hueShift_;
    const glm::vec3 turned = FromHsv(hsv);
    return glm::vec3(saturation_) * turned + glm::vec3((1.0f - saturation_) * glm::dot(kLuma, turned));
}

Color ColorGrading::Apply(const Color& color) const {
    const glm::vec3 graded = glm::clamp(Grade({color.r, color.g, color.b}), 0.0f, 1.0f);
    return {graded.x, graded.y, graded.z, color.a};
}

void ColorGrading::ApplyToPixels(std::uint8_t* pixels, int width, int height, int pitch) const {
    if (hueShift_ != 0.0f) return ApplyPerPixel(pixels, width, height, pitch);
    // The affine map on 0..255 values, pixel by pixel in plain arithmetic the compiler can run
    // several pixels at a time, which keeps a full-screen grading well within a frame.
    float m[3][4];
    for (int out = 0; out < 3; ++out) {
        // glm stores columns first, so the indices swap to give one row for each output channel.
        for (int in = 0; in < 3; ++in) m[out][in] = linear_[in][out];
        // Input and output share the 0..255 scale, so only the constant is scaled. The added half
        // makes the truncating cast in channel round to nearest.
        m[out][3] = constant_[out] * 255.0f + 0.5f;
    }
    const auto channel = [](float value) { return static_cast<std::uint8_t>(std::min(std::max(value, 0.0f), 255.0f)); };
    for (int y = 0; y < height; ++y) {
        // pitch is the distance between rows in bytes and can exceed width × 4. Widening y first
        // keeps the product from overflowing an int.
        std::uint8_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
        for (int x = 0; x < width; ++x) {
            std::uint8_t* pixel = row + x * 4;
            // All three channels are read before the first is written, since each result needs
            // every input. The fourth byte, alpha, is left alone.
            const float r = pixel[0], g = pixel[1], b = pixel[2];
            pixel[0] = channel(m[0][0] * r + m[0][1] * g + m[0][2] * b + m[0][3]);
            pixel[1] = channel(m[1][0] * r + m[1][1] * g + m[1][2] * b + m[1][3]);
            pixel[2] = channel(m[2][0] * r + m[2][1] * g + m[2][2] * b + m[2][3]);
        }
    }
}

void ColorGrading::ApplyPerPixel(std::uint8_t* pixels, int width, int height, int pitch) const {
    constexpr float kToUnit = 1.0f / 255.0f;
    for (int y = 0; y < height; ++y) {
        std::uint8_t* pixel = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
        for (int x = 0; x < width; ++x, pixel += 4) {
            const glm::vec3 graded = Grade(glm::vec3(pixel[0], pixel[1], pixel[2]) * kToUnit);
            pixel[0] = ToByte(graded.x);
            pixel[1] = ToByte(graded.y);
            pixel[2] = ToByte(graded.z);
        }
    }
}

}  // namespace engine
