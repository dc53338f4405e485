#pragma once
// PostProcessVolume: the colour grading and vignette of the picture of the camera on the same
// object. Each setting carries an override flag; a setting whose flag is off leaves the picture
// as it is. The game reads and tweens the settings; the render system hands the ones that apply
// to the backends each frame (see ColorGrading), which grade the camera's world picture and lay
// the vignette over it before the screen-space UI is drawn, so the UI stays ungraded.
//
//   postExposure  EV stops: the colour is multiplied by 2^EV
//   contrast      -100..100: the spread around mid grey, from flat (-100) to twice as steep (100)
//   colorFilter   multiplies the colour
//   hueShift      degrees, -180..180, turning the hue around the colour wheel
//   saturation    -100..100: -100 is grey, 100 twice as vivid
//   vignette      intensity 0..1: darkens toward the corners, leaving the centre
//
// All of it acts on the picture's colour values as they are displayed (0..1 per channel).
#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace engine {

template <class T>
struct VolumeParameter {
    bool overrideState = false;
    T value{};

    static void Describe(Fields<VolumeParameter>& f) {
        f("overrideState", &VolumeParameter::overrideState);
        f("value", &VolumeParameter::value);
    }
};

struct ColorAdjustments {
    VolumeParameter<float> postExposure;
    VolumeParameter<float> contrast;
    VolumeParameter<Color> colorFilter{false, Color::White()};
    VolumeParameter<float> hueShift;
    VolumeParameter<float> saturation;

    static void Describe(Fields<ColorAdjustments>& f);
};

struct Vignette {
    VolumeParameter<float> intensity;

    static void Describe(Fields<Vignette>& f);
    /// Whether it darkens anything at all.
    bool Applies() const { return intensity.overrideState && intensity.value > 0.0f; }
    /// How much of a pixel's colour is kept (1 none darkened) at a point of the screen, 0..1 from
    /// the bottom left, with the smoothness of the usual stack's default (a plain radial falloff).
    static float Shade(glm::vec2 uv, float intensity);
};

class PostProcessVolume : public Behaviour {
public:
    static void Describe(Fields<PostProcessVolume>& f);

    ColorAdjustments colorAdjustments;
    Vignette vignette;
};

}  // namespace engine
