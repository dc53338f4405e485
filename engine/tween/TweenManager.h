#pragma once
// TweenManager: the engine system that owns every tween, delayed call and sequence, in pooled
// storage, and plays them in its Tweens() phase (frame step 7): scaled ones on the frame's scaled
// dt, unscaled ones on its unscaled dt, in creation order.
//
// Storage is reserved up front (SetCapacity; the game asks for 500 tweens and 312 sequences at
// start-up) so that play does not allocate; running past the reserve grows it, with one line in
// the engine log. Storage of a finished tween is recycled at the end of the tween update, and
// its handles go stale (a serial number guards every slot).
//
// Callbacks run inside the update. They may create, kill or complete any tween, their own
// included; a tween created during the update first moves in the next frame. An exception
// thrown by a callback is caught and logged, and the update goes on.
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenNode.h"

namespace engine {

class Sequence;

class TweenManager final : public EngineSystem {
public:
    static constexpr int kDefaultTweenCapacity = 200;
    static constexpr int kDefaultSequenceCapacity = 50;

    TweenManager();
    ~TweenManager() override;

    /// The manager of the current engine (created on first use), or nullptr without an engine.
    static TweenManager* Current();
    /// The manager of the current engine if it exists already.
    static TweenManager* Existing();

    /// Reserves room for this many tweens (steps and delayed calls included) and sequences.
    /// Never shrinks.
    void SetCapacity(int tweens, int sequences);
    int Capacity() const { return static_cast<int>(nodes_.size()); }
    /// Live roots: tweens, delayed calls and sequences not inside a sequence.
    int PlayingCount() const;
    void KillAll(bool complete = false);

    void Tweens() override;

    // --- used by the handles and factories --------------------------------------------------
    std::uint32_t Allocate(detail::NodeKind kind);
    detail::TweenNode* Resolve(std::uint32_t index, std::uint64_t serial);
    const detail::TweenNode* Resolve(std::uint32_t index, std::uint64_t serial) const;
    detail::TweenNode& Node(std::uint32_t index) { return nodes_[index]; }
    std::uint64_t SerialOf(std::uint32_t index) const { return nodes_[index].serial; }

    void Kill(std::uint32_t index, bool complete);
    void Complete(std::uint32_t index, bool withCallbacks);
    /// Puts `child` into `sequence` at `at` seconds; false (and logged) when it cannot go in.
    /// `first`: goes before the steps already due at that time.
    bool AddChild(std::uint32_t sequence, std::uint32_t child, double at, bool first = false);
    void PrependInterval(std::uint32_t sequence, double seconds);
    /// Alive, not complete, and (inside a sequence) its outermost sequence too.
    bool IsActive(std::uint32_t index) const;
    /// Whole length of a node: delay + duration x loops (infinite for endless loops).
    static double FullDuration(const detail::TweenNode& node);

private:
    struct Walk;

    void Grow(std::size_t count);
    void Reclaim();
    void Free(std::uint32_t index);
    void AdvanceRoot(std::uint32_t index, double dt);
    bool Advance(std::uint32_t index, double t, Walk& walk);
    bool Render(std::uint32_t index, double local, Walk& walk);
    bool RenderSequence(std::uint32_t index, double local, Walk& walk);
    void RenderValue(std::uint32_t index, double local);
    void Capture(detail::TweenNode& node);
    void RestartLoop(std::uint32_t index);
    bool FinishLoop(std::uint32_t index, Walk& walk);
    bool Jump(std::uint32_t index, bool withCallbacks, Walk& walk);
    void Finish(std::uint32_t index);
    using Slot = std::function<void()> detail::TweenNode::*;
    /// Runs a callback of a node; false when the walk of `walk`'s root has to stop.
    bool Invoke(std::uint32_t index, Slot slot, const char* what, Walk* walk);
    bool TargetAlive(const detail::TweenNode& node) const;
    std::uint32_t RootOf(std::uint32_t index) const;
    void InsertSorted(std::uint32_t sequence, std::uint32_t child, bool first);

    std::deque<detail::TweenNode> nodes_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> roots_;
    std::vector<std::uint32_t> deadRoots_;
    bool updating_ = false;
    bool grewWarned_ = false;
};

}  // namespace engine
