/*
 * Builds a sequence's timeline by choosing a start time for each new step and handing it to
 * TweenManager::AddChild, which checks, links and sorts it. Two fields of the sequence's node
 * carry the state between calls: duration, where the next appended step starts, and
 * lastAppendStart, where a joined one does. The order of the building calls therefore decides the
 * timing. Calls on a stale handle change nothing.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// Negative, NaN and infinite times all become 0, so they cannot upset the sorted start times.
double Seconds(float value) { return std::isfinite(value) ? std::max(0.0, static_cast<double>(value)) : 0.0; }

}  // namespace

// The node of this sequence and of `step`, or nullptr when either handle is stale.
#define CASEBOOK_SEQUENCE_NODES(step)                                               \
    TweenManager* manager = TweenManager::Existing();                              \
    detail::TweenNode* s = manager ? manager->Resolve(index_, serial_) : nullptr; \
    if (!s || !manager->Resolve((step).index_, (step).serial_)) return *this

Sequence& Sequence::Append(const TweenHandle& step) {
    CASEBOOK_SEQUENCE_NODES(step);
    // Read before AddChild, which extends duration. Appending 2 s and 1 s steps and then joining a
    // third gives starts of 0, 2 and 2. A refused step leaves lastAppendStart alone.
    const double at = s->duration;
    if (manager->AddChild(index_, step.index_, at)) s->lastAppendStart = at;
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& step) {
    CASEBOOK_SEQUENCE_NODES(step);
    manager->AddChild(index_, step.index_, s->lastAppendStart);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const TweenHandle& step) {
    CASEBOOK_SEQUENCE_NODES(step);
    manager->AddChild(index_, step.index_, Seconds(atSeconds));
    return *this;
}

Sequence& Sequence::Prepend(const TweenHandle& step) {
    CASEBOOK_SEQUENCE_NODES(step);
    const TweenHandle& other = step;
    const detail::TweenNode& c = manager->Node(other.index_);
    // These steps go straight to AddChild to be refused, before the existing steps have been
    // shifted.
    if (c.parent != detail::kNoNode || c.advancedOnce || c.dead) {
        manager->AddChild(index_, other.index_, 0.0, true);  // refuses and logs why
        return *this;
    }
    // The gap is opened first because the shift moves whatever is already linked. Prepending a 1 s
    // step to steps at 0 and 2 moves them to 1 and 3, and the new one takes 0.
    manager->PrependInterval(index_, TweenManager::FullDuration(c));
    manager->AddChild(index_, other.index_, 0.0, true);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    TweenManager* manager = TweenManager::Existing();
    if (detail::TweenNode* s = manager ? manager->Resolve(index_, serial_) : nullptr) {
        // An interval has no node of its own; it exists only as this change of the two times.
        s->lastAppendStart = s->duration;
        s->duration += Seconds(seconds);
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    TweenManager* manager = TweenManager::Existing();
    if (manager && manager->Resolve(index_, serial_)) manager->PrependInterval(index_, Seconds(seconds));
    return *this;
}

namespace {

enum class Place { Append, Join, At, Prepend };

void AddCallback(TweenManager* manager, std::uint32_t sequence, std::uint64_t serial, Place place, double at,
                 std::function<void()> action) {
    detail::TweenNode* s = manager ? manager->Resolve(sequence, serial) : nullptr;
    if (!s) return;
    // Allocated only once the sequence is known to be alive, so no ownerless node is left behind.
    // s is used again below, so growing the pool must not move existing nodes.
    const std::uint32_t step = manager->Allocate(detail::NodeKind::Callback);
    manager->Node(step).action = std::move(action);
    switch (place) {
        case Place::Append:
            at = s->duration;
            s->lastAppendStart = at;
            break;
        case Place::Join: at = s->lastAppendStart; break;
        case Place::At: break;
        // No gap is needed: AddChild's first flag puts the callback ahead of other steps starting
        // at 0.
        case Place::Prepend: at = 0.0; break;
    }
    manager->AddChild(sequence, step, at, place == Place::Prepend);
}

}  // namespace

Sequence& Sequence::AppendCallback(std::function<void()> action) {
    AddCallback(TweenManager::Existing(), index_, serial_, Place::Append, 0.0, std::move(action));
    return *this;
}

Sequence& Sequence::JoinCallback(std::function<void()> action) {
    AddCallback(TweenManager::Existing(), index_, serial_, Place::Join, 0.0, std::move(action));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> action) {
    AddCallback(TweenManager::Existing(), index_, serial_, Place::At, Seconds(atSeconds), std::move(action));
    return *this;
}

Sequence& Sequence::PrependCallback(std::function<void()> action) {
    AddCallback(TweenManager::Existing(), index_, serial_, Place::Prepend, 0.0, std::move(action));
    return *this;
}

#undef CASEBOOK_SEQUENCE_NODES

}  // namespace engine
