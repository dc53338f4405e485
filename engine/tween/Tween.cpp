/*
 * Implements the handle side of tweens: a call resolves its index and serial to a node in the
 * TweenManager and does nothing, or answers false or 0, when that fails. Settings only write
 * fields of the node, which the manager reads later while updating, so they take effect at the
 * next use of the field. Stops are passed on to the manager.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// Handles never create the manager: without one there is nothing they could name.
detail::TweenNode* Lookup(std::uint32_t index, std::uint64_t serial) {
    TweenManager* manager = TweenManager::Existing();
    return manager ? manager->Resolve(index, serial) : nullptr;
}

}  // namespace

bool TweenHandle::IsActive() const {
    TweenManager* manager = TweenManager::Existing();
    return manager && manager->Resolve(index_, serial_) && manager->IsActive(index_);
}

bool TweenHandle::IsPlaying() const {
    if (!IsActive()) return false;
    // IsActive has just resolved the same handle, so this lookup cannot come back null.
    const detail::TweenNode* n = Lookup(index_, serial_);
    return n->parent != detail::kNoNode || !n->paused;
}

// A finished root keeps its node until the next TweenManager::Reclaim; after that the serial no
// longer matches and the answer turns false.
bool TweenHandle::IsComplete() const {
    const detail::TweenNode* n = Lookup(index_, serial_);
    return n && n->complete;
}

void TweenHandle::Kill(bool complete) const {
    if (TweenManager* manager = TweenManager::Existing(); manager && manager->Resolve(index_, serial_))
        manager->Kill(index_, complete);
}

void TweenHandle::Complete(bool withCallbacks) const {
    if (TweenManager* manager = TweenManager::Existing(); manager && manager->Resolve(index_, serial_))
        manager->Complete(index_, withCallbacks);
}

void TweenHandle::Pause() const {
    if (detail::TweenNode* n = Lookup(index_, serial_); n && n->parent == detail::kNoNode) n->paused = true;
}

void TweenHandle::Play() const {
    if (detail::TweenNode* n = Lookup(index_, serial_); n && n->parent == detail::kNoNode) n->paused = false;
}

float TweenHandle::Duration(bool includeLoops) const {
    const detail::TweenNode* n = Lookup(index_, serial_);
    if (!n) return 0.0f;
    if (!includeLoops) return static_cast<float>(n->duration);
    if (n->loops < 0) return -1.0f;
    // With a delay of 1, a duration of 2 and 3 loops, FullDuration is 7 and the result 6.
    return static_cast<float>(TweenManager::FullDuration(*n) - n->delay);
}

float TweenHandle::Elapsed() const {
    const detail::TweenNode* n = Lookup(index_, serial_);
    return n ? static_cast<float>(n->elapsed) : 0.0f;
}

int TweenHandle::CompletedLoops() const {
    const detail::TweenNode* n = Lookup(index_, serial_);
    if (!n) return 0;
    // loop is the zero-based index of the current loop and is not raised after the last one, so a
    // completed tween of 3 loops holds 2 and reports 3.
    return n->complete ? std::max(1, n->loop + 1) : n->loop;
}

// --- settings -----------------------------------------------------------------------------

#define CASEBOOK_TWEEN_NODE                                   \
    detail::TweenNode* n = Lookup(index_, serial_);          \
    if (!n) return self()

// On a sequence the ease bends the time handed to its steps, not a value; see
// TweenManager::RenderSequence.
template <class Self>
Self& TweenSettings<Self>::SetEase(Ease ease, float overshoot) {
    CASEBOOK_TWEEN_NODE;
    n->ease = ease;
    n->overshoot = overshoot;
    return self();
}

template <class Self>
Self& TweenSettings<Self>::SetTimeBase(TweenTime time) {
    CASEBOOK_TWEEN_NODE;
    n->time = time;
    return self();
}

template <class Self>
Self& TweenSettings<Self>::SetUnscaled(bool unscaled) {
    return SetTimeBase(unscaled ? TweenTime::Unscaled : TweenTime::Scaled);
}

// AddChild measures delay and loops when a step joins a sequence. Setting either afterwards does
// not lengthen the sequence or move its neighbours.
template <class Self>
Self& TweenSettings<Self>::SetDelay(float seconds) {
    CASEBOOK_TWEEN_NODE;
    n->delay = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    return self();
}

template <class Self>
Self& TweenSettings<Self>::SetLoops(int loops) {
    CASEBOOK_TWEEN_NODE;
    // Any negative count becomes -1, the endless mark, and 0 becomes 1.
    n->loops = loops < 0 ? -1 : std::max(1, loops);
    return self();
}

// Read once, when the start value is captured; changing it after that has no effect.
template <class Self>
Self& TweenSettings<Self>::SetRelative(bool relative) {
    CASEBOOK_TWEEN_NODE;
    n->relative = relative;
    return self();
}

template <class Self>
Self& TweenSettings<Self>::SetLink(const Object* target) {
    CASEBOOK_TWEEN_NODE;
    // The separate flag tells a tween that was never tied from one whose object has gone; with
    // link alone both could look the same.
    n->linked = target != nullptr;
    n->link = target ? target->life() : nullptr;
    return self();
}

template <class Self>
Self& TweenSettings<Self>::OnComplete(std::function<void()> callback) {
    CASEBOOK_TWEEN_NODE;
    n->onComplete = std::move(callback);
    // Tells Invoke that the slot was edited while its callback was running. Without the count, a
    // callback clearing itself would be put back afterwards.
    ++n->callbackEdits;
    return self();
}

template <class Self>
Self& TweenSettings<Self>::ClearOnComplete() {
    return OnComplete(nullptr);
}

template <class Self>
Self& TweenSettings<Self>::OnUpdate(std::function<void()> callback) {
    CASEBOOK_TWEEN_NODE;
    n->onUpdate = std::move(callback);
    ++n->callbackEdits;
    return self();
}

template <class Self>
Self& TweenSettings<Self>::OnKill(std::function<void()> callback) {
    CASEBOOK_TWEEN_NODE;
    n->onKill = std::move(callback);
    ++n->callbackEdits;
    return self();
}

// Run by FinishLoop during normal play. A jump by Complete does not pass through there, so it does
// not run this callback.
template <class Self>
Self& TweenSettings<Self>::OnStepComplete(std::function<void()> callback) {
    CASEBOOK_TWEEN_NODE;
    n->onStepComplete = std::move(callback);
    ++n->callbackEdits;
    return self();
}

#undef CASEBOOK_TWEEN_NODE

// The member bodies live in this file, so another handle type built on TweenSettings needs its own
// instantiation here.
template class TweenSettings<Tween>;
template class TweenSettings<Sequence>;

}  // namespace engine
