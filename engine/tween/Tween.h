#pragma once
// Tween: a small handle to a tween, a delayed call or a sequence living in the TweenManager.
//
// A handle stays safe to use after what it names has ended or its storage was recycled: every
// call on a stale or empty handle does nothing and the queries answer false / 0. Game code may
// therefore keep a handle as a member and call Kill on it at any time.
//
// Settings (ease, time base, delay, loops, callbacks...) are meant to be given right after
// creation, before the next tween update; they return the handle for chaining.
//
// Stopping:
//   Kill()             freezes the values where they stand and runs nothing but OnKill.
//   Complete()         jumps every tweened value to its end, then runs OnComplete and OnKill;
//                      the actions and callbacks of steps inside not yet reached do not run.
//   Complete(true)     the same, but the pending step actions run too, in time order.
// Both are safe from inside the tween's own callbacks (a second stop does nothing).
//
// A tween placed in a sequence belongs to it: its time base, pause and stops follow the
// sequence, and calls to stop, pause or play it on its own handle do nothing.
//
// A tween linked to a target object (the factories link the object they move) stops at the
// first update after that object is destroyed, without touching it and without callbacks;
// inside a sequence only that step is skipped.
#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace engine {

class Object;

enum class TweenTime {
    Scaled,    // game time: stands still while the game is paused (the default)
    Unscaled,  // real time: runs while the game is paused
};

class TweenHandle {
public:
    TweenHandle() = default;

    /// Alive: not yet completed or killed (inside a sequence: its sequence is alive).
    bool IsActive() const;
    /// Alive and not paused.
    bool IsPlaying() const;
    /// Has run to its end, by playing or by Complete (false once its storage was recycled).
    bool IsComplete() const;

    void Kill(bool complete = false) const;
    void Complete(bool withCallbacks = false) const;
    void Pause() const;
    void Play() const;

    /// One loop's length, without the delay; with includeLoops the whole length (infinite loops: -1).
    float Duration(bool includeLoops = false) const;
    /// Time played since the start, delay included.
    float Elapsed() const;
    int CompletedLoops() const;

    bool IsNone() const { return serial_ == 0; }
    friend bool operator==(const TweenHandle& a, const TweenHandle& b) {
        return a.index_ == b.index_ && a.serial_ == b.serial_;
    }

protected:
    friend class TweenManager;
    friend class Sequence;
    friend class Tweens;
    TweenHandle(std::uint32_t index, std::uint64_t serial) : index_(index), serial_(serial) {}

    std::uint32_t index_ = 0;
    std::uint64_t serial_ = 0;
};

/// The settings shared by tweens and sequences, returning the concrete handle for chaining.
template <class Self>
class TweenSettings : public TweenHandle {
public:

    Self& SetEase(Ease ease, float overshoot = Easing::kDefaultOvershoot);
    Self& SetTimeBase(TweenTime time);
    /// Shorthand for SetTimeBase(Unscaled) / SetTimeBase(Scaled).
    Self& SetUnscaled(bool unscaled = true);
    /// Seconds before the first loop starts (the start values are captured after it).
    Self& SetDelay(float seconds);
    /// Number of plays; -1 restarts forever. A restart begins again from the start values.
    Self& SetLoops(int loops);
    /// The end value is an offset from the start value captured when the tween begins.
    Self& SetRelative(bool relative = true);
    /// Ties liveness to an object (see above); nullptr removes the tie.
    Self& SetLink(const Object* target);

    Self& OnComplete(std::function<void()> callback);
    Self& ClearOnComplete();
    Self& OnUpdate(std::function<void()> callback);
    Self& OnKill(std::function<void()> callback);
    /// Runs at the end of every loop, the last one included, before OnComplete.
    Self& OnStepComplete(std::function<void()> callback);

protected:
    TweenSettings() = default;
    explicit TweenSettings(const TweenHandle& handle) : TweenHandle(handle) {}

private:
    Self& self() { return static_cast<Self&>(*this); }
};

class Tween final : public TweenSettings<Tween> {
public:
    Tween() = default;
    /// Any handle (a sequence too) can be kept as a plain Tween.
    Tween(const TweenHandle& other) : TweenSettings<Tween>(other) {}
};

extern template class TweenSettings<Tween>;

}  // namespace engine
