#pragma once
// Sequence: a handle to a timeline of tweens, intervals, callbacks and nested sequences.
//
// Timing rules:
//   Append        the step starts when everything before it has ended.
//   Join          the step starts with the last appended step (or interval): a step joined after
//                 an interval starts at the start of that interval.
//   Insert(t)     the step starts t seconds after the sequence starts.
//   Prepend...    pushes everything already in the sequence later.
// Steps due at the same time run in the order they were added; a step's start values are
// captured when the step begins. An empty sequence completes at its first update.
//
// A tween handed to a sequence must not be in another sequence and must not have been played on
// its own yet; otherwise it is refused (the engine log says so) and the sequence is unchanged.
// A sequence nobody holds a handle to keeps running to its end.
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence final : public TweenSettings<Sequence> {
public:
    Sequence() = default;

    Sequence& Append(const TweenHandle& step);
    Sequence& Join(const TweenHandle& step);
    Sequence& Insert(float atSeconds, const TweenHandle& step);
    Sequence& Prepend(const TweenHandle& step);

    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);

    /// A zero-length step whose action runs when the sequence reaches it.
    Sequence& AppendCallback(std::function<void()> action);
    /// Joined to the last appended step: runs when that step starts.
    Sequence& JoinCallback(std::function<void()> action);
    Sequence& InsertCallback(float atSeconds, std::function<void()> action);
    Sequence& PrependCallback(std::function<void()> action);

private:
    friend class Tweens;
    explicit Sequence(const TweenHandle& handle) : TweenSettings<Sequence>(handle) {}
};

extern template class TweenSettings<Sequence>;

}  // namespace engine
