#pragma once
// Ease: the shape of a tween's progress over its duration. Easing::Evaluate maps a linear
// progress t in [0, 1] to the eased progress (the back eases leave [0, 1] on the way).
//
// The library's default ease is OutQuad: every tween that names no ease uses it. Sequences are
// the exception: their own time runs linearly unless a sequence is given an ease.
// The back eases take an overshoot (kDefaultOvershoot when none is given); the others ignore it.
namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InExpo,
    OutExpo,
    InOutExpo,
};

class Easing {
public:
    static constexpr Ease kDefaultEase = Ease::OutQuad;
    static constexpr float kDefaultOvershoot = 1.70158f;

    /// t is clamped to [0, 1]; Evaluate(e, 0) is 0 and Evaluate(e, 1) is 1 for every ease.
    static float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);
};

}  // namespace engine
