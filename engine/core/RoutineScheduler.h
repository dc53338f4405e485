#pragma once
// The engine's routine scheduler: owns every running routine and resumes each at its wait.
// Internal to the engine; behaviours reach it through StartCoroutine and StopCoroutine.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour;

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Frame step 1: the frame number and clocks that waits are measured against.
    void BeginFrame(std::uint64_t frame, double scaledNow, double realNow);
    RoutineId Start(Behaviour& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Behaviour& owner);

    /// Frame step 6: next-frame waits and conditions, then waits whose time has come.
    void ResumeFrame();
    /// Frame step 10.
    void ResumeEndOfFrame();

    std::size_t running() const { return entries_.size(); }

    struct Entry {
        RoutineId id = 0;
        const Behaviour* owner = nullptr;
        std::shared_ptr<detail::Life> ownerLife;
        Routine::Handle root;
        std::coroutine_handle<> leaf;
        WaitKind kind = WaitKind::NextFrame;
        double dueAt = 0.0;
        std::function<bool()> condition;
        bool finished = false;
        int onStack = 0;
        // Every wait but the end of the frame lasts at least until the next frame.
        std::uint64_t suspendedFrame = 0;
    };

private:
    friend void detail::SuspendCurrentRoutine(std::coroutine_handle<>, WaitKind, double, std::function<bool()>);
    void Resume(Entry& entry, std::coroutine_handle<> handle);
    void Sweep();
    template <class Ready>
    void ResumeMatching(Ready ready);

    std::vector<std::unique_ptr<Entry>> entries_;
    RoutineId nextId_ = 1;
    std::uint64_t frame_ = 0;
    double scaledNow_ = 0.0;
    double realNow_ = 0.0;
    int busy_ = 0;

};

}  // namespace engine
