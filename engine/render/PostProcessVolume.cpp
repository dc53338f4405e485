#include "engine/render/PostProcessVolume.h"

#include <algorithm>

#include "engine/data/TypeRegistry.h"

namespace engine {

CASEBOOK_REGISTER_COMPONENT(PostProcessVolume)

void ColorAdjustments::Describe(Fields<ColorAdjustments>& f) {
    f("postExposure", &ColorAdjustments::postExposure);
    f("contrast", &ColorAdjustments::contrast);
    f("colorFilter", &ColorAdjustments::colorFilter);
    f("hueShift", &ColorAdjustments::hueShift);
    f("saturation", &ColorAdjustments::saturation);
}

void Vignette::Describe(Fields<Vignette>& f) { f("intensity", &Vignette::intensity); }

float Vignette::Shade(glm::vec2 uv, float intensity) {
    // The usual stack scales the intensity by 3 and keeps 1 - |d|^2 of the colour, d being the
    // point's offset from the centre; at the default smoothness the falloff is that, unpowered.
    const glm::vec2 offset = glm::abs(uv - glm::vec2(0.5f)) * (std::clamp(intensity, 0.0f, 1.0f) * 3.0f);
    return std::clamp(1.0f - glm::dot(offset, offset), 0.0f, 1.0f);
}

void PostProcessVolume::Describe(Fields<PostProcessVolume>& f) {
    f("colorAdjustments", &PostProcessVolume::colorAdjustments);
    f("vignette", &PostProcessVolume::vignette);
}

}  // namespace engine
