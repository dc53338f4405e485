/*
 * Maps a tween's linear progress to its eased progress through one switch over the ease. Short
 * curves are written in the switch itself; the back, expo and in-out power curves go through small
 * helpers. Evaluate clamps t and settles 0 and 1 before the switch, so the formulas need not hit
 * the ends exactly.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kHalfPi = std::numbers::pi_v<float> / 2.0f;
constexpr float kPi = std::numbers::pi_v<float>;

// Dips below 0 while t < s / (s + 1), about 0.63 with the default overshoot. OutBack is the mirror
// image and rises above 1 instead.
float InBack(float t, float s) { return t * t * ((s + 1.0f) * t - s); }
float OutBack(float t, float s) {
    const float u = t - 1.0f;
    return 1.0f + u * u * ((s + 1.0f) * u + s);
}
float InOutBack(float t, float s) {
    const float k = s * 1.525f;
    if (t < 0.5f) {
        const float u = 2.0f * t;
        return 0.5f * u * u * ((k + 1.0f) * u - k);
    }
    // Here u runs from -1 to 0. At t = 0.5 both halves give 0.5 whatever k is, so the curve has no
    // jump in the middle.
    const float u = 2.0f * t - 2.0f;
    return 0.5f * (u * u * ((k + 1.0f) * u + k) + 2.0f);
}
float InExpo(float t) { return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f); }
float OutExpo(float t) { return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t); }
float InOutExpo(float t) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
}
float InOutPower(float t, float power) {
    // With power 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? std::pow(2.0f, power - 1.0f) * std::pow(t, power)
                    : 1.0f - std::pow(-2.0f * t + 2.0f, power) / 2.0f;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t, float overshoot) {
    t = std::clamp(t, 0.0f, 1.0f);
    // The ends are exact for every curve, so a finished tween lands on its end value.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad: return InOutPower(t, 2.0f);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::InOutCubic: return InOutPower(t, 3.0f);
        case Ease::InBack: return InBack(t, overshoot);
        case Ease::OutBack: return OutBack(t, overshoot);
        case Ease::InOutBack: return InOutBack(t, overshoot);
        case Ease::InExpo: return InExpo(t);
        case Ease::OutExpo: return OutExpo(t);
        case Ease::InOutExpo: return InOutExpo(t);
    }
    return t;
}

}  // namespace engine
