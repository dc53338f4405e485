/*
 * Turns requests to animate a value into pooled nodes of the tween manager and hands back handles
 * to them. A tween factory wraps the caller's getter and setter so that they speak vec4, MakeNode
 * stores them in a fresh node, and Wrap pairs the node's index with its serial and ties it to the
 * target. Shake, punch and start-value settings are written into the node afterwards, through the
 * handle. The transform shortcuts only supply lambdas over a Transform and go through the same
 * path. Nothing is animated here: the manager later calls the stored functions during its update.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

using detail::Interpolation;
using detail::NodeKind;
using detail::TweenNode;
using Getter = std::function<glm::vec4()>;
using Setter = std::function<void(const glm::vec4&)>;

// Cleans a duration before it reaches the timeline: -2 becomes 0, and so do NaN and infinity, so
// an endless duration cannot be asked for this way.
double Seconds(float value) { return std::isfinite(value) ? std::max(0.0, static_cast<double>(value)) : 0.0; }

glm::vec4 FromQuat(const glm::quat& q) { return glm::vec4(q.x, q.y, q.z, q.w); }
// glm's quat constructor takes w first, while the vec4 keeps w last. The identity rotation is
// therefore (0, 0, 0, 1) in a node, and both helpers must keep that order.
glm::quat ToQuat(const glm::vec4& v) { return glm::quat(v.w, v.x, v.y, v.z); }
glm::vec4 FromColor(const Color& c) { return glm::vec4(c.r, c.g, c.b, c.a); }
Color ToColor(const glm::vec4& v) { return Color{v.x, v.y, v.z, v.w}; }

}  // namespace

namespace {

// Every factory comes through here: one node with its value functions and its end.
std::uint32_t MakeNode(Interpolation interpolation, Getter getter, Setter setter, const glm::vec4& end,
                       float duration) {
    // Current() creates the manager on first use, so the very first tween needs no set-up call.
    // The later steps can use Existing(), because the manager is there by then.
    TweenManager* manager = TweenManager::Current();
    if (!manager) {
        Log::Error("Tweens: no engine is running; the tween is not made");
        // Wrap turns this index into an empty handle, so the factories need no error path of their
        // own.
        return detail::kNoNode;
    }
    const std::uint32_t index = manager->Allocate(NodeKind::Tween);
    TweenNode& n = manager->Node(index);
    n.interpolation = interpolation;
    n.getter = std::move(getter);
    n.setter = std::move(setter);
    n.to = end;
    // Only the value functions, the end and the length are set here; delay, loops, ease and the
    // rest keep the values the node was allocated with.
    n.duration = Seconds(duration);
    return index;
}

}  // namespace

Tween Tweens::Wrap(std::uint32_t index, const Object* target) {
    TweenManager* manager = TweenManager::Existing();
    // The index test has to come before SerialOf, which indexes the node storage directly and
    // would be out of range with kNoNode.
    if (index == detail::kNoNode || !manager) return Tween();
    return Tween(TweenHandle(index, manager->SerialOf(index))).SetLink(target);
}

Tween Tweens::To(const Object* target, std::function<float()> getter, std::function<void(float)> setter, float end,
                 float duration) {
    // The float travels in x and the other components stay 0 at both ends. Both functions must be
    // non-empty: once wrapped in a lambda, an empty one looks set to the node and throws
    // std::bad_function_call when called.
    return Wrap(MakeNode(Interpolation::Lerp, [getter = std::move(getter)] { return glm::vec4(getter(), 0, 0, 0); },
        [setter = std::move(setter)](const glm::vec4& v) { setter(v.x); }, glm::vec4(end, 0, 0, 0), duration), target);
}

Tween Tweens::To(const Object* target, std::function<glm::vec2()> getter, std::function<void(const glm::vec2&)> setter,
                 const glm::vec2& end, float duration) {
    return Wrap(MakeNode(Interpolation::Lerp, [getter = std::move(getter)] { return glm::vec4(getter(), 0, 0); },
        [setter = std::move(setter)](const glm::vec4& v) { setter(glm::vec2(v)); }, glm::vec4(end, 0, 0), duration), target);
}

Tween Tweens::To(const Object* target, std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                 const glm::vec3& end, float duration) {
    return Wrap(MakeNode(Interpolation::Lerp, [getter = std::move(getter)] { return glm::vec4(getter(), 0); },
        [setter = std::move(setter)](const glm::vec4& v) { setter(glm::vec3(v)); }, glm::vec4(end, 0), duration), target);
}

Tween Tweens::To(const Object* target, std::function<Color()> getter, std::function<void(const Color&)> setter,
                 const Color& end, float duration) {
    // A colour uses all four components, so alpha is interpolated together with red, green and
    // blue.
    return Wrap(MakeNode(Interpolation::Lerp, [getter = std::move(getter)] { return FromColor(getter()); },
        [setter = std::move(setter)](const glm::vec4& v) { setter(ToColor(v)); }, FromColor(end), duration), target);
}

Tween Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    // There is no getter to read a start value from, and no target to be tied to, so this tween
    // does not depend on any object's life.
    Tween tween = Wrap(MakeNode(Interpolation::Lerp, nullptr, [onValue = std::move(onValue)](const glm::vec4& v) { onValue(v.x); },
        glm::vec4(to, 0, 0, 0), duration), nullptr);
    // MakeNode takes no start value, so `from` is written through the new handle. The checks skip
    // this when no node was made.
    if (TweenManager* manager = TweenManager::Existing())
        if (TweenNode* n = manager->Resolve(tween.index_, tween.serial_)) n->from = glm::vec4(from, 0, 0, 0);
    return tween;
}

namespace {

void SetShake(TweenNode& n, const ShakeOptions& options) {
    n.strength = options.strength;
    // A negative rate is stored as 0 swings per second; the other options are copied as given.
    n.vibrato = std::max(0.0f, options.vibrato);
    n.randomness = options.randomness;
    n.snapping = options.snapping;
    n.fadeOut = options.fadeOut;
    n.harmonic = options.harmonic;
}

}  // namespace

Tween Tweens::Shake(const Object* target, std::function<glm::vec2()> getter,
                    std::function<void(const glm::vec2&)> setter, float duration, const ShakeOptions& options) {
    ShakeOptions flat = options;
    // A 2D value has no z to move, so a strength of (3, 2, 5) becomes (3, 2, 0). The change is
    // made on a copy, leaving the caller's options alone.
    flat.strength.z = 0.0f;
    // The vec3 lambdas select the 3D overload, so this does not call itself. Its getter adds a
    // zero z and its setter drops z again.
    return Shake(
        target, [getter = std::move(getter)] { return glm::vec3(getter(), 0); },
        [setter = std::move(setter)](const glm::vec3& v) { setter(glm::vec2(v)); }, duration, flat);
}

Tween Tweens::Shake(const Object* target, std::function<glm::vec3()> getter,
                    std::function<void(const glm::vec3&)> setter, float duration, const ShakeOptions& options) {
    // The end value stays zero because a shake has no destination; its motion is described by the
    // fields SetShake fills in.
    Tween tween = Wrap(MakeNode(Interpolation::Shake, [getter = std::move(getter)] { return glm::vec4(getter(), 0); },
        [setter = std::move(setter)](const glm::vec4& v) { setter(glm::vec3(v)); }, glm::vec4(0.0f), duration), target);
    if (TweenManager* manager = TweenManager::Existing())
        if (TweenNode* n = manager->Resolve(tween.index_, tween.serial_)) SetShake(*n, options);
    return tween;
}

Tween Tweens::Punch(const Object* target, std::function<glm::vec3()> getter,
                    std::function<void(const glm::vec3&)> setter, const glm::vec3& punch, float duration,
                    float vibrato, float elasticity) {
    Tween tween = Wrap(MakeNode(Interpolation::Punch, [getter = std::move(getter)] { return glm::vec4(getter(), 0); },
        [setter = std::move(setter)](const glm::vec4& v) { setter(glm::vec3(v)); }, glm::vec4(0.0f), duration), target);
    if (TweenManager* manager = TweenManager::Existing()) {
        if (TweenNode* n = manager->Resolve(tween.index_, tween.serial_)) {
            // The punch vector shares the `strength` field with shakes. Elasticity is held to 0 to
            // 1, so 1.5 is stored as 1.
            n->strength = punch;
            n->vibrato = std::max(0.0f, vibrato);
            n->elasticity = std::clamp(elasticity, 0.0f, 1.0f);
        }
    }
    return tween;
}

// --- transforms ---------------------------------------------------------------------------

Tween Tweens::MoveLocal(Transform& transform, const glm::vec3& end, float duration) {
    // The lambdas keep a raw pointer, which does not keep the transform alive. Passing the same
    // pointer as target is what ties the tween to the transform's life.
    Transform* t = &transform;
    return To(t, [t] { return t->localPosition(); }, [t](const glm::vec3& v) { t->setLocalPosition(v); }, end,
              duration);
}

namespace {

template <int Axis>
std::function<float()> LocalAxisGetter(Transform* t) {
    return [t] { return t->localPosition()[Axis]; };
}
template <int Axis>
std::function<void(float)> LocalAxisSetter(Transform* t) {
    // The whole position is read afresh on each call and one component replaced. Tweens on x and y
    // can therefore run together, whereas MoveLocal writes all three axes.
    return [t](float value) {
        glm::vec3 p = t->localPosition();
        p[Axis] = value;
        t->setLocalPosition(p);
    };
}
template <int Axis>
std::function<float()> ScaleAxisGetter(Transform* t) {
    return [t] { return t->localScale()[Axis]; };
}
template <int Axis>
std::function<void(float)> ScaleAxisSetter(Transform* t) {
    return [t](float value) {
        glm::vec3 s = t->localScale();
        s[Axis] = value;
        t->setLocalScale(s);
    };
}
template <int Axis>
std::function<float()> WorldAxisGetter(Transform* t) {
    return [t] { return t->position()[Axis]; };
}
template <int Axis>
std::function<void(float)> WorldAxisSetter(Transform* t) {
    // Same read-and-replace as the local version, but on the world position, so the end value of
    // MoveX or MoveY is a world coordinate.
    return [t](float value) {
        glm::vec3 p = t->position();
        p[Axis] = value;
        t->setPosition(p);
    };
}

}  // namespace

Tween Tweens::MoveLocalX(Transform& transform, float end, float duration) {
    return To(&transform, LocalAxisGetter<0>(&transform), LocalAxisSetter<0>(&transform), end, duration);
}
Tween Tweens::MoveLocalY(Transform& transform, float end, float duration) {
    return To(&transform, LocalAxisGetter<1>(&transform), LocalAxisSetter<1>(&transform), end, duration);
}
Tween Tweens::MoveLocalZ(Transform& transform, float end, float duration) {
    return To(&transform, LocalAxisGetter<2>(&transform), LocalAxisSetter<2>(&transform), end, duration);
}

Tween Tweens::Move(Transform& transform, const glm::vec3& end, float duration) {
    Transform* t = &transform;
    return To(t, [t] { return t->position(); }, [t](const glm::vec3& v) { t->setPosition(v); }, end, duration);
}
Tween Tweens::MoveX(Transform& transform, float end, float duration) {
    return To(&transform, WorldAxisGetter<0>(&transform), WorldAxisSetter<0>(&transform), end, duration);
}
Tween Tweens::MoveY(Transform& transform, float end, float duration) {
    return To(&transform, WorldAxisGetter<1>(&transform), WorldAxisSetter<1>(&transform), end, duration);
}

Tween Tweens::RotateLocal(Transform& transform, const glm::vec3& endDegrees, float duration) {
    Transform* t = &transform;
    // The Euler end is turned into a quaternion at once, so whole turns are lost: from zero, 270
    // degrees about one axis plays as 90 degrees the other way, and 360 does not turn at all.
    return Wrap(MakeNode(Interpolation::Slerp, [t] { return FromQuat(t->localRotation()); },
        [t](const glm::vec4& v) { t->setLocalRotation(ToQuat(v)); },
        FromQuat(Transform::QuaternionFromEuler(endDegrees)), duration), t);
}

Tween Tweens::RotateLocalBy(Transform& transform, const glm::vec3& degrees, float duration) {
    Transform* t = &transform;
    // The getter yields a quaternion but the end holds plain degrees, with w unused. Keeping
    // degrees lets 720 mean two full turns, which a quaternion end could not express.
    return Wrap(MakeNode(Interpolation::AxisAdd, [t] { return FromQuat(t->localRotation()); },
        [t](const glm::vec4& v) { t->setLocalRotation(ToQuat(v)); }, glm::vec4(degrees, 0), duration), t);
}

Tween Tweens::ScaleLocal(Transform& transform, float uniform, float duration) {
    return ScaleLocal(transform, glm::vec3(uniform), duration);
}
Tween Tweens::ScaleLocal(Transform& transform, const glm::vec3& end, float duration) {
    Transform* t = &transform;
    return To(t, [t] { return t->localScale(); }, [t](const glm::vec3& v) { t->setLocalScale(v); }, end, duration);
}
Tween Tweens::ScaleLocalX(Transform& transform, float end, float duration) {
    return To(&transform, ScaleAxisGetter<0>(&transform), ScaleAxisSetter<0>(&transform), end, duration);
}
Tween Tweens::ScaleLocalY(Transform& transform, float end, float duration) {
    return To(&transform, ScaleAxisGetter<1>(&transform), ScaleAxisSetter<1>(&transform), end, duration);
}
Tween Tweens::ScaleLocalZ(Transform& transform, float end, float duration) {
    return To(&transform, ScaleAxisGetter<2>(&transform), ScaleAxisSetter<2>(&transform), end, duration);
}

Tween Tweens::ShakeLocalPosition(Transform& transform, float duration, const ShakeOptions& options) {
    Transform* t = &transform;
    // Uses the 3D shake, so a non-zero strength.z moves the transform in depth; the default
    // strength leaves z still.
    return Shake(t, [t] { return t->localPosition(); }, [t](const glm::vec3& v) { t->setLocalPosition(v); },
                 duration, options);
}

Tween Tweens::PunchLocalRotation(Transform& transform, const glm::vec3& punchDegrees, float duration, float vibrato,
                                 float elasticity) {
    Transform* t = &transform;
    // Reads and writes Euler angles rather than quaternions, so the punch is in degrees on each
    // angle, the unit of `punchDegrees`.
    return Punch(t, [t] { return t->localEulerAngles(); }, [t](const glm::vec3& v) { t->setLocalEulerAngles(v); },
                 punchDegrees, duration, vibrato, elasticity);
}

// --- sequences and delayed calls ----------------------------------------------------------

Sequence Tweens::CreateSequence() {
    TweenManager* manager = TweenManager::Current();
    if (!manager) {
        Log::Error("Tweens: no engine is running; the sequence is not made");
        return Sequence();
    }
    // Bypasses MakeNode and Wrap, since a sequence has no value functions, length or target of its
    // own at this point.
    const std::uint32_t index = manager->Allocate(NodeKind::Sequence);
    return Sequence(TweenHandle(index, manager->SerialOf(index)));
}

Tween Tweens::DelayedCall(float delay, std::function<void()> action, TweenTime time) {
    // The wait is stored as the tween's duration, not as its delay, on a node that moves no value.
    // A delay of 2.5 makes a 2.5 s timer, and a negative one a timer of 0 s.
    Tween tween = Wrap(MakeNode(Interpolation::None, nullptr, nullptr, glm::vec4(0.0f), delay), nullptr);
    // The action is the completion callback, so reaching the end of the timer is what runs it.
    tween.SetEase(Ease::Linear).SetTimeBase(time).OnComplete(std::move(action));
    return tween;
}

}  // namespace engine
