#pragma once
// Tweens: the factories of tweens, sequences and delayed calls on the current engine.
//
// Every tween is created on scaled time with the default ease (Easing::kDefaultEase), one loop
// and no delay, and first moves at the tween update (frame step 7) of the next frame; a delayed
// call of 0 s therefore fires at that update. Start values are read from the getter when the
// tween begins (after its delay), not at creation.
//
// The generic tweens move a value between a getter and a setter and are tied to `target` for
// liveness (nullptr: no tie). They are what other facilities (the UI's anchored position, size,
// alpha, colour, fill and scroll tweens) are built on. The Transform shortcuts tie themselves to
// the transform they move.
//
// Durations are in seconds; a negative duration counts as 0 (the tween ends at its first
// update). Shakes and punches end where they started.
#include <cstdint>
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class Object;
class Transform;

struct ShakeOptions {
    /// Largest offset on each axis (a zero axis does not move).
    glm::vec3 strength{1.0f, 1.0f, 0.0f};
    /// Swings per second.
    float vibrato = 10.0f;
    /// Degrees (0 to 180) by which each swing may turn away from straight back.
    float randomness = 90.0f;
    /// Offsets are rounded to whole units.
    bool snapping = false;
    /// Swings shrink towards the end; otherwise they keep their size until the last one.
    bool fadeOut = true;
    /// Swings stay closer to one line (half the random spread) and fade along a cosine.
    bool harmonic = false;
};

class Tweens {
public:
    // --- generic ----------------------------------------------------------------------------
    static Tween To(const Object* target, std::function<float()> getter, std::function<void(float)> setter,
                    float end, float duration);
    static Tween To(const Object* target, std::function<glm::vec2()> getter,
                    std::function<void(const glm::vec2&)> setter, const glm::vec2& end, float duration);
    static Tween To(const Object* target, std::function<glm::vec3()> getter,
                    std::function<void(const glm::vec3&)> setter, const glm::vec3& end, float duration);
    static Tween To(const Object* target, std::function<Color()> getter, std::function<void(const Color&)> setter,
                    const Color& end, float duration);
    /// A float from `from` to `to`, handed to `onValue` at every update (and at the end).
    static Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
    /// Random swings of a 2D or 3D value around its start value.
    static Tween Shake(const Object* target, std::function<glm::vec2()> getter,
                       std::function<void(const glm::vec2&)> setter, float duration, const ShakeOptions& options);
    static Tween Shake(const Object* target, std::function<glm::vec3()> getter,
                       std::function<void(const glm::vec3&)> setter, float duration, const ShakeOptions& options);
    /// Swings out to start + punch and back, `vibrato` swings per second, each swing back
    /// reaching `elasticity` (0 to 1) of the way past the start.
    static Tween Punch(const Object* target, std::function<glm::vec3()> getter,
                       std::function<void(const glm::vec3&)> setter, const glm::vec3& punch, float duration,
                       float vibrato = 10.0f, float elasticity = 1.0f);

    // --- transforms -------------------------------------------------------------------------
    static Tween MoveLocal(Transform& transform, const glm::vec3& end, float duration);
    static Tween MoveLocalX(Transform& transform, float end, float duration);
    static Tween MoveLocalY(Transform& transform, float end, float duration);
    static Tween MoveLocalZ(Transform& transform, float end, float duration);
    static Tween Move(Transform& transform, const glm::vec3& end, float duration);
    static Tween MoveX(Transform& transform, float end, float duration);
    /// World y; with SetRelative an offset from where it stands when the tween begins.
    static Tween MoveY(Transform& transform, float end, float duration);
    /// To a local rotation given as Euler degrees, the shortest way round.
    static Tween RotateLocal(Transform& transform, const glm::vec3& endDegrees, float duration);
    /// Adds `degrees` about the local axes over the duration; turns beyond 360 degrees are kept.
    static Tween RotateLocalBy(Transform& transform, const glm::vec3& degrees, float duration);
    static Tween ScaleLocal(Transform& transform, float uniform, float duration);
    static Tween ScaleLocal(Transform& transform, const glm::vec3& end, float duration);
    static Tween ScaleLocalX(Transform& transform, float end, float duration);
    static Tween ScaleLocalY(Transform& transform, float end, float duration);
    static Tween ScaleLocalZ(Transform& transform, float end, float duration);
    static Tween ShakeLocalPosition(Transform& transform, float duration, const ShakeOptions& options);
    /// Local Euler degrees.
    static Tween PunchLocalRotation(Transform& transform, const glm::vec3& punchDegrees, float duration,
                                    float vibrato = 10.0f, float elasticity = 1.0f);

    // --- sequences and delayed calls --------------------------------------------------------
    static Sequence CreateSequence();
    /// Calls `action` once `delay` seconds have passed; completing it calls it at once.
    static Tween DelayedCall(float delay, std::function<void()> action, TweenTime time = TweenTime::Scaled);

private:
    /// The handle of a node made by the factories (an empty handle for kNoNode).
    static Tween Wrap(std::uint32_t index, const Object* target);
};

}  // namespace engine
