/*
 * Runs behaviours' coroutines and decides each frame which waits are over. Start runs a routine to
 * its first wait, where SuspendCurrentRoutine records in its entry what it waits for; ResumeFrame
 * and ResumeEndOfFrame later resume the entries whose wait has ended. BeginFrame has to set the
 * frame number and clocks first, since waits are stamped and compared with them. Stopping only
 * marks an entry finished, and Sweep destroys its coroutine once nothing is running.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/FatalError.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// Resume sets both around each resume, so that a wait deep in nested routines can find its entry.
thread_local RoutineScheduler* currentScheduler = nullptr;
thread_local RoutineScheduler::Entry* currentEntry = nullptr;
}  // namespace

namespace detail {
void SuspendCurrentRoutine(std::coroutine_handle<> leaf, WaitKind kind, double seconds,
                           std::function<bool()> condition) {
    RoutineScheduler* scheduler = currentScheduler;
    RoutineScheduler::Entry* entry = currentEntry;
    if (!scheduler || !entry) return;  // awaited outside a routine started by a behaviour
    // The leaf may be a nested routine; resuming it directly works because its end hands control
    // to the parent through its continuation.
    entry->leaf = leaf;
    entry->kind = kind;
    entry->condition = std::move(condition);
    entry->suspendedFrame = scheduler->frame_;
    entry->dueAt = (kind == WaitKind::RealTime ? scheduler->realNow_ : scheduler->scaledNow_) + seconds;
}
}  // namespace detail

RoutineScheduler::~RoutineScheduler() {
    for (auto& entry : entries_)
        if (entry->root) entry->root.destroy();
}

void RoutineScheduler::BeginFrame(std::uint64_t frame, double scaledNow, double realNow) {
    frame_ = frame;
    scaledNow_ = scaledNow;
    realNow_ = realNow;
}

RoutineId RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    if (!routine.valid()) return 0;
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = &owner;
    // The token outlives the owner, so ResumeMatching can test it before touching the owner
    // pointer.
    entry->ownerLife = owner.life();
    entry->root = routine.release();
    Entry& started = *entry;
    entries_.push_back(std::move(entry));
    Resume(started, started.root);
    // A routine that ended at once is swept away here: read what we answer before that.
    const RoutineId id = started.finished ? 0 : started.id;
    Sweep();
    return id;
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& entry : entries_)
        if (entry->id == id) entry->finished = true;
    Sweep();
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    for (auto& entry : entries_)
        if (entry->owner == &owner) entry->finished = true;
    Sweep();
}

void RoutineScheduler::Resume(Entry& entry, std::coroutine_handle<> handle) {
    // A running routine may start another, which re-enters Resume, so the outer values are put
    // back afterwards.
    RoutineScheduler* outerScheduler = currentScheduler;
    Entry* outerEntry = currentEntry;
    currentScheduler = this;
    currentEntry = &entry;
    ++entry.onStack;
    ++busy_;
    handle.resume();
    --busy_;
    --entry.onStack;
    currentScheduler = outerScheduler;
    currentEntry = outerEntry;

    if (entry.root.done()) {
        if (entry.root.promise().error) {
            try {
                std::rethrow_exception(entry.root.promise().error);
            } catch (const FatalError&) {
                throw;
            } catch (const std::exception& e) {
                Log::Error("routine of '" + entry.owner->name() + "' threw: " + e.what());
            } catch (...) {
                Log::Error("routine of '" + entry.owner->name() + "' threw an unknown exception");
            }
        }
        entry.finished = true;
    }
}

template <class Ready>
void RoutineScheduler::ResumeMatching(Ready ready) {
    ++busy_;
    // Routines started during the pass are appended past this count and left out of it; with busy_
    // raised nothing is erased, so the indices hold.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        if (entry.finished) continue;
        // A routine of an object being destroyed does not run again, even before its removal.
        if (!entry.ownerLife->object || entry.owner->IsDestroying() || entry.owner->gameObject()->IsDestroying()) {
            entry.finished = true;
            continue;
        }
        if (ready(entry)) Resume(entry, entry.leaf);
    }
    --busy_;
    Sweep();
}

void RoutineScheduler::ResumeFrame() {
    // A wait begun in this frame cannot end in this step: a routine resumed by the first pass that
    // then waits 0 seconds is passed over by the second.
    auto waitedAFrame = [this](const Entry& e) { return e.suspendedFrame < frame_; };
    ResumeMatching([&](const Entry& e) {
        if (!waitedAFrame(e)) return false;
        if (e.kind == WaitKind::NextFrame) return true;
        return e.kind == WaitKind::Until && e.condition && e.condition();
    });
    ResumeMatching([&](const Entry& e) {
        if (!waitedAFrame(e)) return false;
        if (e.kind == WaitKind::ScaledTime) return scaledNow_ >= e.dueAt;
        return e.kind == WaitKind::RealTime && realNow_ >= e.dueAt;
    });
}

void RoutineScheduler::ResumeEndOfFrame() {
    // There is no frame check here, so a routine that begins this wait earlier in the frame
    // resumes at the end of the same frame.
    ResumeMatching([](const Entry& e) { return e.kind == WaitKind::EndOfFrame; });
}

void RoutineScheduler::Sweep() {
    if (busy_ > 0) return;  // entries are being walked or a routine is running: sweep afterwards
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& entry) {
        // Never free a frame that is executing further up the stack (a routine stopping itself).
        if (!entry->finished || entry->onStack > 0) return false;
        // Destroying the root frees nested routines too, since a Routine held in the parent's
        // frame destroys its own handle.
        entry->root.destroy();
        return true;
    });
}

}  // namespace engine
