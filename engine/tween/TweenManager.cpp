/*
 * Owns the pool of tween nodes and plays them. Once per update Tweens gives each live root its
 * clock's time; Advance turns that into loops, Render sets a value, runs an action or walks a
 * sequence's steps, and FinishLoop and Finish complete them. Steps hang off their sequence in a
 * list sorted by start time and get their time from it. User callbacks may stop or create tweens
 * in the middle of a walk, so the walking methods return false once the root has stopped, and
 * nodes are freed only in Reclaim, after the walk.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <numbers>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace engine {

// Durations and delays are floats, the clocks doubles: the float of a frame's time can lie a
// hair above it, so a step due "after one frame" is taken as due when the clock is that close.
constexpr double kTimeTolerance = 1e-6;

using detail::Interpolation;
using detail::kNoNode;
using detail::NodeKind;
using detail::TweenNode;

namespace {

// Every "has this time come" test of the tween clock, so that no step runs a frame late.
bool IsDue(double now, double at) { return now + kTimeTolerance >= at; }

// Serials are unique across every engine of the process, so a handle kept from an engine that
// has gone can never match a slot of the next one.
std::uint64_t nextSerial = 1;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Bounds the catch-up of one Advance call. A 0.001 s loop given a 2 s frame plays 1000 rounds now
// and goes on at the next update, since elapsed keeps the full time.
constexpr int kMostLoopsPerUpdate = 1000;

// glm's quaternion constructor takes w first, while the vec4 values here keep it last.
glm::quat ToQuat(const glm::vec4& v) { return glm::quat(v.w, v.x, v.y, v.z); }
glm::vec4 FromQuat(const glm::quat& q) { return glm::vec4(q.x, q.y, q.z, q.w); }

// vibrato counts swings per second: 10 over 0.5 s gives 5. The minimum keeps the count above 0,
// which divides below and also means "not yet set up".
int SwingsFor(const TweenNode& n, int least) {
    return std::max(least, static_cast<int>(std::lround(n.vibrato * n.duration)));
}

// A punch swings out to the full punch, back past the start by `elasticity` of the next, smaller
// swing, and so on, shrinking evenly to rest at the start.
glm::vec3 PunchPoint(const TweenNode& n, int k) {
    if (k <= 0 || k > n.swingCount) return glm::vec3(0.0f);
    // With 4 swings and an elasticity of 0.5, points 1 to 4 are 1, -0.375, 0.5 and -0.125 times
    // the strength; points 0 and 5 are at rest.
    const float size = 1.0f - static_cast<float>(k - 1) / static_cast<float>(n.swingCount);
    const float side = (k % 2 == 1) ? 1.0f : -n.elasticity;
    return n.strength * (size * side);
}

glm::vec3 PunchOffset(TweenNode& n, float e) {
    if (n.swingCount == 0) n.swingCount = SwingsFor(n, 1);
    // One segment more than swings, for the way back to rest. With 4 swings, e = 0.5 gives
    // position 2.5, halfway between points 2 and 3.
    const int segments = n.swingCount + 1;
    const float position = e * static_cast<float>(segments);
    const int k = std::min(static_cast<int>(position), segments);
    if (k >= segments) return glm::vec3(0.0f);
    return glm::mix(PunchPoint(n, k), PunchPoint(n, k + 1), position - static_cast<float>(k));
}

// Each swing of a shake turns about 180 degrees from the last, give or take the randomness,
// drawn from the engine's seedable random source as the shake reaches it.
glm::vec3 ShakePoint(TweenNode& n, int k) {
    if (k <= 0 || k >= n.swingCount) return glm::vec3(0.0f);
    Random& random = Engine::Current().random();
    // A harmonic shake strays half as far: a randomness of 90 allows 45 degrees either way instead
    // of 90.
    const float spread = std::clamp(n.randomness, 0.0f, 180.0f) * (n.harmonic ? 0.5f : 1.0f);
    n.swingAngle = (k == 1) ? random.NextRange(0.0f, 360.0f) : n.swingAngle + 180.0f + random.NextRange(-spread, spread);
    const float progress = static_cast<float>(k) / static_cast<float>(n.swingCount);
    float size = 1.0f;
    // A quarter of the way through, the plain fade leaves 0.75 of the strength and the harmonic
    // one about 0.92.
    if (n.fadeOut) size = n.harmonic ? std::cos(progress * std::numbers::pi_v<float> / 2.0f) : 1.0f - progress;
    const float radians = glm::radians(n.swingAngle);
    const glm::vec3 direction(std::cos(radians), std::sin(radians), random.NextRange(-1.0f, 1.0f));
    return direction * n.strength * size;
}

glm::vec3 ShakeOffset(TweenNode& n, float e) {
    // RestartLoop sets swingCount back to 0, so each loop of a shake draws a fresh set of swings.
    if (n.swingCount == 0) {
        n.swingCount = SwingsFor(n, 2);
        n.swingIndex = 0;
        n.swingFrom = glm::vec3(0.0f);
        n.swingTo = ShakePoint(n, 1);
    }
    const float position = e * static_cast<float>(n.swingCount);
    const int k = std::min(static_cast<int>(position), n.swingCount);
    // Steps through swings that a long frame skipped, as each angle needs the one before. With 10
    // swings, going from e = 0.15 to 0.45 moves swingIndex from 1 to 4 and draws points 3, 4 and
    // 5.
    while (n.swingIndex < k) {
        ++n.swingIndex;
        n.swingFrom = n.swingTo;
        n.swingTo = ShakePoint(n, n.swingIndex + 1);
    }
    if (n.swingIndex >= n.swingCount) return glm::vec3(0.0f);
    // swingIndex does not go back, so when an ease runs backwards the position can fall below it;
    // the clamp then holds the offset at swingFrom.
    glm::vec3 offset = glm::mix(n.swingFrom, n.swingTo, std::clamp(position - static_cast<float>(n.swingIndex), 0.0f, 1.0f));
    if (n.snapping) offset = glm::round(offset);
    return offset;
}

}  // namespace

// Handed down through one update or jump of a root, so that Invoke can tell after a callback
// whether that root is still running.
struct TweenManager::Walk {
    std::uint32_t root;
};

TweenManager::TweenManager() { SetCapacity(kDefaultTweenCapacity, kDefaultSequenceCapacity); }
TweenManager::~TweenManager() = default;

TweenManager* TweenManager::Current() {
    Engine* engine = Engine::TryCurrent();
    return engine ? &engine->Get<TweenManager>() : nullptr;
}

TweenManager* TweenManager::Existing() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->Find<TweenManager>() : nullptr;
}

// --- storage ------------------------------------------------------------------------------

void TweenManager::SetCapacity(int tweens, int sequences) {
    // Tweens and sequences share one pool, so the two numbers are added. The pool grows but does
    // not shrink: with 250 nodes, a request for 200 and 100 adds 50.
    const std::size_t wanted = static_cast<std::size_t>(std::max(0, tweens) + std::max(0, sequences));
    if (wanted > nodes_.size()) Grow(wanted - nodes_.size());
}

void TweenManager::Grow(std::size_t count) {
    const std::size_t first = nodes_.size();
    // Reserving for the whole pool up front keeps later pushes from reallocating during play.
    free_.reserve(first + count);
    roots_.reserve(first + count);
    deadRoots_.reserve(first + count);
    // Handed out from the back of the free list: keep the lowest slots for the first tweens.
    for (std::size_t i = 0; i < count; ++i) nodes_.emplace_back();
    for (std::size_t i = first + count; i > first; --i) free_.push_back(static_cast<std::uint32_t>(i - 1));
}

std::uint32_t TweenManager::Allocate(NodeKind kind) {
    if (free_.empty()) {
        if (!grewWarned_) {
            Log::Warning("tween capacity of " + std::to_string(nodes_.size()) + " exceeded; growing the reserve");
            grewWarned_ = true;
        }
        // Grows by half, but by at least 64: 250 nodes gain 125, while 100 gain 64.
        Grow(std::max<std::size_t>(64, nodes_.size() / 2));
    }
    const std::uint32_t index = free_.back();
    free_.pop_back();
    TweenNode& n = nodes_[index];
    // A new serial for each use of a slot is what makes handles to its former tween stale.
    n.serial = nextSerial++;
    n.kind = kind;
    const Engine* engine = Engine::TryCurrent();
    n.createdFrame = engine ? engine->clock().frameCount : 0;
    // A sequence left on an easing curve would play its steps at uneven speed, so it starts out
    // linear.
    if (kind != NodeKind::Tween) n.ease = Ease::Linear;
    // A node starts as a root even when it is about to become a step; once AddChild has given it a
    // parent, Reclaim drops this entry.
    roots_.push_back(index);
    return index;
}

TweenNode* TweenManager::Resolve(std::uint32_t index, std::uint64_t serial) {
    // Serial 0 marks both an empty handle and a free slot, so the two must not be allowed to
    // match.
    if (serial == 0 || index >= nodes_.size() || nodes_[index].serial != serial) return nullptr;
    return &nodes_[index];
}

const TweenNode* TweenManager::Resolve(std::uint32_t index, std::uint64_t serial) const {
    if (serial == 0 || index >= nodes_.size() || nodes_[index].serial != serial) return nullptr;
    return &nodes_[index];
}

void TweenManager::Free(std::uint32_t index) {
    for (std::uint32_t c = nodes_[index].firstChild; c != kNoNode;) {
        // Read before the recursive call, which resets the child and its link with it.
        const std::uint32_t next = nodes_[c].nextSibling;
        Free(c);
        c = next;
    }
    nodes_[index] = TweenNode{};
    free_.push_back(index);
}

// Compacts roots_ in place and keeps its order, so roots go on updating in the order they were
// created. A serial of 0 here belongs to a step already freed together with its sequence.
void TweenManager::Reclaim() {
    std::size_t kept = 0;
    for (const std::uint32_t index : roots_) {
        const TweenNode& n = nodes_[index];
        if (n.serial == 0 || n.parent != kNoNode) continue;  // moved into a sequence
        if (n.dead) {
            Free(index);
            continue;
        }
        roots_[kept++] = index;
    }
    roots_.resize(kept);
}

// Counts live roots, paused ones included; a sequence counts as one, whatever it holds.
int TweenManager::PlayingCount() const {
    int count = 0;
    for (const std::uint32_t index : roots_) {
        const TweenNode& n = nodes_[index];
        if (n.serial != 0 && n.parent == kNoNode && !n.dead && !n.complete) ++count;
    }
    return count;
}

void TweenManager::KillAll(bool complete) {
    // The count is fixed first, so tweens created by OnKill callbacks survive. Indexing rather
    // than iterating stays valid when such a callback makes roots_ grow.
    const std::size_t count = roots_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t index = roots_[i];
        if (nodes_[index].parent == kNoNode) Kill(index, complete);
    }
}

// --- the update ---------------------------------------------------------------------------

void TweenManager::Tweens() {
    const Clock& clock = Engine::Current().clock();
    const std::size_t count = roots_.size();  // tweens created from here on wait for the next frame
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t index = roots_[i];
        const TweenNode& n = nodes_[index];
        if (n.serial == 0 || n.parent != kNoNode || n.dead || n.paused) continue;
        // A tween made earlier in this frame would otherwise be charged with time that passed
        // before it existed.
        if (n.createdFrame == clock.frameCount) continue;
        AdvanceRoot(index, n.time == TweenTime::Unscaled ? clock.unscaledDeltaTime : clock.deltaTime);
    }
    Reclaim();
}

void TweenManager::AdvanceRoot(std::uint32_t index, double dt) {
    TweenNode& n = nodes_[index];
    if (!TargetAlive(n)) {
        n.dead = true;  // its target is gone: stop without touching it
        return;
    }
    // Comes before advancedOnce is set, so a tween created while its clock stands still can still
    // be put into a sequence.
    if (dt <= 0.0) return;  // stands still while its clock does
    n.advancedOnce = true;
    n.elapsed += dt;
    Walk walk{index};
    Advance(index, n.elapsed, walk);
}

// t is the whole time since the node's start, delay included, not a frame's share. The result is
// false once the root has stopped and the walk must end; a step that is finished or still waiting
// returns true so that its siblings go on.
bool TweenManager::Advance(std::uint32_t index, double t, Walk& walk) {
    TweenNode& n = nodes_[index];
    if (n.complete || !IsDue(t, n.delay)) return true;
    const double inner = std::max(0.0, t - n.delay);
    // Plays the end of each loop passed in this update, so no end value or OnStepComplete is
    // skipped. With a duration of 1, 3 loops and 2.5 s gone, loops 0 and 1 finish here and loop 2
    // is drawn at 0.5.
    for (int guard = 0; guard < kMostLoopsPerUpdate; ++guard) {
        const double loopEnd = n.duration * (n.loop + 1);
        if (n.duration > 0.0 && !IsDue(inner, loopEnd)) break;
        if (!Render(index, n.duration, walk)) return false;
        if (!FinishLoop(index, walk)) return false;
        if (n.complete) return true;
        RestartLoop(index);
        // An endless loop of no length plays one round per update.
        if (n.duration <= 0.0) return true;
    }
    // An endless step makes its sequence's duration infinite, and infinity times 0 is NaN, hence
    // the separate first loop. The clamp also absorbs the tiny negative time left when the
    // tolerance ended a loop early.
    const double local = n.loop == 0 ? inner : inner - n.duration * n.loop;
    return Render(index, std::clamp(local, 0.0, n.duration), walk);
}

bool TweenManager::Render(std::uint32_t index, double local, Walk& walk) {
    TweenNode& n = nodes_[index];
    if (!TargetAlive(n)) return true;  // inside a sequence only this step is skipped
    switch (n.kind) {
        // The action is the whole of a callback step, so OnUpdate is not run for it.
        case NodeKind::Callback: return Invoke(index, &TweenNode::action, "step", &walk);
        case NodeKind::Sequence:
            if (!RenderSequence(index, local, walk)) return false;
            break;
        case NodeKind::Tween: RenderValue(index, local); break;
    }
    return Invoke(index, &TweenNode::onUpdate, "OnUpdate", &walk);
}

bool TweenManager::RenderSequence(std::uint32_t index, double local, Walk& walk) {
    const TweenNode& n = nodes_[index];
    double t = local;
    // Infinite durations are left out because 0 times infinity would give NaN. With InQuad, 2 s
    // into a 4 s sequence gives 0.25 * 4, so the steps see 1 s.
    if (n.ease != Ease::Linear && n.duration > 0.0 && std::isfinite(n.duration))
        t = Easing::Evaluate(n.ease, static_cast<float>(local / n.duration), n.overshoot) * n.duration;
    // Children are kept sorted by start time, so the walk stops at the first one not yet due.
    for (std::uint32_t c = n.firstChild; c != kNoNode; c = nodes_[c].nextSibling) {
        const double start = nodes_[c].startInParent;
        if (!IsDue(t, start)) break;
        if (!Advance(c, t - start, walk)) return false;
    }
    return true;
}

bool TweenManager::FinishLoop(std::uint32_t index, Walk& walk) {
    TweenNode& n = nodes_[index];
    // A step whose object has gone still completes, only without callbacks, so its sequence can
    // move on.
    const bool silent = !TargetAlive(n);
    if (!silent && !Invoke(index, &TweenNode::onStepComplete, "OnStepComplete", &walk)) return false;
    // With 3 loops the last has index 2; a count of -1 has no last loop.
    const bool last = n.loops >= 0 && n.loop >= n.loops - 1;
    if (!last) return true;
    if (n.parent == kNoNode) {
        Finish(index);
        return false;  // the root is done: nothing more to walk
    }
    // Set before the callback, so a query from inside OnComplete already sees the step as
    // complete.
    n.complete = true;
    return silent || Invoke(index, &TweenNode::onComplete, "OnComplete", &walk);
}

void TweenManager::RestartLoop(std::uint32_t index) {
    TweenNode& n = nodes_[index];
    ++n.loop;
    // Only the swings are reset. captured stays set, so the new loop starts from the same values
    // as the first.
    n.swingCount = 0;
    for (std::uint32_t c = n.firstChild; c != kNoNode; c = nodes_[c].nextSibling) {
        TweenNode& child = nodes_[c];
        child.complete = false;
        // The recursive call raises this to 0.
        child.loop = -1;
        RestartLoop(c);  // back to loop 0, its own children reset too
    }
}

void TweenManager::Finish(std::uint32_t index) {
    TweenNode& n = nodes_[index];
    n.complete = true;
    Invoke(index, &TweenNode::onComplete, "OnComplete", nullptr);
    // OnComplete may have called Kill on this tween, which runs OnKill itself; the flag keeps it
    // from running twice.
    if (!n.killCallbackRan) {
        n.killCallbackRan = true;
        Invoke(index, &TweenNode::onKill, "OnKill", nullptr);
    }
    n.dead = true;
}

bool TweenManager::Invoke(std::uint32_t index, Slot slot, const char* what, Walk* walk) {
    TweenNode& n = nodes_[index];
    if (n.*slot) {
        // Run it moved out of its slot: a callback may replace or clear itself, or kill its tween.
        const std::uint64_t serial = n.serial;
        const std::uint32_t edits = n.callbackEdits;
        std::function<void()> callback = std::move(n.*slot);
        n.*slot = nullptr;
        try {
            callback();
        } catch (const std::exception& e) {
            // A std::exception is logged and the walk continues; other thrown types pass through
            // to the caller.
            Log::Error(std::string("tween ") + what + " callback failed: " + e.what());
        }
        // Put back so that callbacks such as OnUpdate run again next time. An edit during the call
        // wins, even one that left the slot empty.
        if (n.serial == serial && n.callbackEdits == edits && !(n.*slot)) n.*slot = std::move(callback);
    }
    if (!walk) return true;
    const TweenNode& root = nodes_[walk->root];
    return !root.dead && !root.complete;
}

// --- values -------------------------------------------------------------------------------

void TweenManager::Capture(TweenNode& n) {
    n.captured = true;
    if (!n.getter) {
        n.start = n.from;
        return;
    }
    const glm::vec4 current = n.getter();
    switch (n.interpolation) {
        case Interpolation::Lerp:
            n.from = current;
            // Turns the offset into an end value once. From 5 with an offset of 3 it becomes 8,
            // and later loops replay 5 to 8 because captured prevents a second addition.
            if (n.relative) n.to = current + n.to;
            break;
        case Interpolation::Slerp:
        case Interpolation::AxisAdd: n.from = current; break;
        case Interpolation::Shake:
        case Interpolation::Punch: n.start = current; break;
        case Interpolation::None: break;
    }
}

void TweenManager::RenderValue(std::uint32_t index, double local) {
    TweenNode& n = nodes_[index];
    if (n.interpolation == Interpolation::None || !n.setter) return;
    // Done at the first render rather than at creation, so that the start value reflects what
    // happened during the delay.
    if (!n.captured) Capture(n);
    const float p = n.duration > 0.0 ? static_cast<float>(std::clamp(local / n.duration, 0.0, 1.0)) : 1.0f;
    const float e = Easing::Evaluate(n.ease, p, n.overshoot);
    switch (n.interpolation) {
        // The end value is given directly, as rounding in the blend could miss it slightly. Before
        // that e may leave [0, 1], which lets the back eases overshoot.
        case Interpolation::Lerp: n.setter(p >= 1.0f ? n.to : n.from + (n.to - n.from) * e); break;
        case Interpolation::Slerp:
            n.setter(p >= 1.0f ? n.to : FromQuat(glm::slerp(ToQuat(n.from), ToQuat(n.to), e)));
            break;
        case Interpolation::AxisAdd:
            // Scaling the angles keeps turns of more than half a circle, which slerp would shorten
            // to the nearer way round.
            n.setter(FromQuat(ToQuat(n.from) * Transform::QuaternionFromEuler(glm::vec3(n.to) * e)));
            break;
        // Swings are defined only between 0 and 1, so a back ease's overshoot is cut off here and
        // for the punch.
        case Interpolation::Shake: n.setter(n.start + glm::vec4(ShakeOffset(n, std::clamp(e, 0.0f, 1.0f)), 0.0f)); break;
        case Interpolation::Punch: n.setter(n.start + glm::vec4(PunchOffset(n, std::clamp(e, 0.0f, 1.0f)), 0.0f)); break;
        case Interpolation::None: break;
    }
}

bool TweenManager::TargetAlive(const TweenNode& n) const {
    if (!n.linked) return true;
    // An object already being destroyed counts as gone, even while it can still be reached through
    // the link.
    return n.link && n.link->object && !n.link->object->IsDestroying();
}

// --- stopping -----------------------------------------------------------------------------

void TweenManager::Kill(std::uint32_t index, bool complete) {
    TweenNode& n = nodes_[index];
    if (n.serial == 0 || n.parent != kNoNode || n.dead) return;
    if (complete) {
        Complete(index, false);
        return;
    }
    // Set before OnKill runs, so a Kill or Complete from inside that callback returns at once.
    n.dead = true;
    if (!n.killCallbackRan) {
        n.killCallbackRan = true;
        Invoke(index, &TweenNode::onKill, "OnKill", nullptr);
    }
}

void TweenManager::Complete(std::uint32_t index, bool withCallbacks) {
    TweenNode& n = nodes_[index];
    if (n.serial == 0 || n.parent != kNoNode || n.dead || n.complete) return;
    Walk walk{index};
    if (!Jump(index, withCallbacks, walk)) return;
    // Makes CompletedLoops report the full count: 4 loops leave 3 here and report 4. Endless
    // tweens keep the loop they were in.
    if (n.loops > 0) n.loop = n.loops - 1;
    Finish(index);
}

// Takes a node to its end without going through its remaining loops. Steps are visited in start
// order, so where two drive the same value the later one has the last word, and steps already
// complete are not repeated.
bool TweenManager::Jump(std::uint32_t index, bool withCallbacks, Walk& walk) {
    TweenNode& n = nodes_[index];
    if (n.complete) return true;
    const bool alive = TargetAlive(n);
    if (alive) {
        switch (n.kind) {
            // Goes to RenderValue directly, so OnUpdate does not run; a tween that had not begun
            // captures its start value now.
            case NodeKind::Tween: RenderValue(index, n.duration); break;
            case NodeKind::Callback:
                if (withCallbacks && !Invoke(index, &TweenNode::action, "step", &walk)) return false;
                break;
            case NodeKind::Sequence:
                for (std::uint32_t c = n.firstChild; c != kNoNode; c = nodes_[c].nextSibling)
                    if (!Jump(c, withCallbacks, walk)) return false;
                break;
        }
    }
    if (n.parent == kNoNode) return true;  // the root's completion is Finish's
    n.complete = true;
    return !(withCallbacks && alive) || Invoke(index, &TweenNode::onComplete, "OnComplete", &walk);
}

// --- queries ------------------------------------------------------------------------------

std::uint32_t TweenManager::RootOf(std::uint32_t index) const {
    while (nodes_[index].parent != kNoNode) index = nodes_[index].parent;
    return index;
}

bool TweenManager::IsActive(std::uint32_t index) const {
    const TweenNode& root = nodes_[RootOf(index)];
    return root.serial != 0 && !root.dead && !root.complete;
}

// A delay of 0.5, a duration of 2 and 3 loops give 6.5.
double TweenManager::FullDuration(const TweenNode& n) {
    if (n.loops < 0) return kInfinity;
    return n.delay + n.duration * n.loops;
}

// --- building sequences -------------------------------------------------------------------

bool TweenManager::AddChild(std::uint32_t sequence, std::uint32_t child, double at, bool first) {
    // The self-containment check matters because a cycle of parents would keep RootOf climbing
    // without end. A sequence further up that is itself a step is caught by the parent check.
    TweenNode& s = nodes_[sequence];
    TweenNode& c = nodes_[child];
    const char* refusal = nullptr;
    if (c.serial == 0) refusal = "the step is no longer alive";
    else if (child == sequence || RootOf(sequence) == child) refusal = "a sequence cannot contain itself";
    else if (c.parent != kNoNode) refusal = "the step is already in a sequence";
    else if (c.dead || c.complete || c.advancedOnce) refusal = "the step has already played on its own";
    if (refusal) {
        Log::Warning(std::string("Sequence: step refused: ") + refusal);
        return false;
    }
    c.parent = sequence;
    c.startInParent = std::max(0.0, at);
    InsertSorted(sequence, child, first);
    // A 2 s step at 3 stretches a 4 s sequence to 5. Only this sequence is updated, not one that
    // contains it, so a nested sequence should be filled before it is added.
    s.duration = std::max(s.duration, c.startInParent + FullDuration(c));
    return true;
}

void TweenManager::InsertSorted(std::uint32_t sequence, std::uint32_t child, bool first) {
    TweenNode& s = nodes_[sequence];
    TweenNode& c = nodes_[child];
    const double at = c.startInParent;
    // Steps due at one time keep the order they were added in (or go first when prepended).
    auto goesBefore = [&](std::uint32_t other) {
        const double start = nodes_[other].startInParent;
        return first ? at <= start : at < start;
    };
    // Steps added in time order are linked at the tail without walking the list.
    if (s.lastChild != kNoNode && !goesBefore(s.lastChild)) {
        nodes_[s.lastChild].nextSibling = child;
        s.lastChild = child;
        return;
    }
    std::uint32_t previous = kNoNode;
    std::uint32_t current = s.firstChild;
    // With starts 0, 2, 2 and 3, a step at 2 goes after both equal ones, or before them when first
    // is set.
    while (current != kNoNode && !goesBefore(current)) {
        previous = current;
        current = nodes_[current].nextSibling;
    }
    c.nextSibling = current;
    if (previous == kNoNode) s.firstChild = child;
    else nodes_[previous].nextSibling = child;
    if (current == kNoNode) s.lastChild = child;
}

void TweenManager::PrependInterval(std::uint32_t sequence, double seconds) {
    if (seconds <= 0.0) return;
    TweenNode& s = nodes_[sequence];
    // Shifting every step by the same amount keeps the list sorted. lastAppendStart moves along
    // below, so a later Join still meets the step it refers to.
    for (std::uint32_t c = s.firstChild; c != kNoNode; c = nodes_[c].nextSibling) nodes_[c].startInParent += seconds;
    s.duration += seconds;
    s.lastAppendStart += seconds;
}

}  // namespace engine
