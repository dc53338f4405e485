#pragma once
// PostProcessVolume: the colour grading and vignette settings of a camera's picture. Each colour
// adjustment carries an override flag; an adjustment whose flag is off leaves the picture as it
// is. The settings are held here for the game to read and tween; the render backends draw the
// picture ungraded for now.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace engine {

template <class T>
struct VolumeParameter {
    bool overrideState = false;
    T value{};
};

struct ColorAdjustments {
    VolumeParameter<float> postExposure;
    VolumeParameter<float> contrast;
    VolumeParameter<Color> colorFilter{false, Color::White()};
    VolumeParameter<float> hueShift;
    VolumeParameter<float> saturation;
};

struct Vignette {
    VolumeParameter<float> intensity;
};

class PostProcessVolume : public Behaviour {
public:
    static void Describe(Fields<PostProcessVolume>& f);

    ColorAdjustments colorAdjustments;
    Vignette vignette;
};

}  // namespace engine
