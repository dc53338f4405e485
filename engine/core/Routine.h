#pragma once
// Routines: waiting flows written as C++20 coroutines, resumed by the engine once per frame.
//
//   engine::Routine Blink(Image* image) {
//       co_await engine::WaitForSeconds(0.5f);
//       co_await engine::WaitUntil([&] { return ready; });
//       co_await SubRoutine();           // runs the nested routine to its end
//   }
//
// A behaviour starts one with StartCoroutine: it runs at once up to its first wait. Frame step 6
// resumes routines waiting for the next frame (and conditions, checked once per frame), then
// those whose time has come; step 10 resumes those waiting for the end of the frame. Scaled
// waits stand still while the time scale is 0; realtime waits do not. A routine stops when its
// behaviour is disabled or destroyed; an exception inside one is logged and ends it.
//
// Our compiler (g++ 12) destroys a temporary made inside a co_await expression twice when its
// destructor does something. So a condition given to WaitUntil must capture by reference (it is
// checked at compile time), and strings, shared pointers and the like that a nested routine
// takes by value are built in a statement before the co_await.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

using RoutineId = std::uint64_t;

class Routine {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                if (h.promise().continuation) return h.promise().continuation;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it as a child; the parent resumes when it ends. An exception in the
    // child carries on into the parent.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
        handle_.promise().continuation = parent;
        return handle_;
    }
    void await_resume() const {
        if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

enum class WaitKind { NextFrame, Until, ScaledTime, RealTime, EndOfFrame };

namespace detail {
/// Registers the current routine's wait with the scheduler; defined in RoutineScheduler.cpp.
void SuspendCurrentRoutine(std::coroutine_handle<> leaf, WaitKind kind, double seconds,
                           std::function<bool()> condition);
}

struct RoutineWait {
    WaitKind kind;
    double seconds = 0.0;
    std::function<bool()> condition;

    bool await_ready() const { return kind == WaitKind::Until && condition && condition(); }
    void await_suspend(std::coroutine_handle<> leaf) const {
        detail::SuspendCurrentRoutine(leaf, kind, seconds, condition);
    }
    void await_resume() const noexcept {}
};

inline RoutineWait WaitForNextFrame() { return {WaitKind::NextFrame, 0.0, {}}; }
inline RoutineWait WaitForSeconds(double seconds) { return {WaitKind::ScaledTime, seconds, {}}; }
inline RoutineWait WaitForSecondsRealtime(double seconds) { return {WaitKind::RealTime, seconds, {}}; }
template <class Condition>
RoutineWait WaitUntil(Condition&& condition) {
    if constexpr (!std::is_lvalue_reference_v<Condition>)
        static_assert(std::is_trivially_destructible_v<std::decay_t<Condition>>,
                      "a WaitUntil condition made in the co_await must capture by reference (see above)");
    return {WaitKind::Until, 0.0, std::function<bool()>(std::forward<Condition>(condition))};
}
inline RoutineWait WaitForEndOfFrame() { return {WaitKind::EndOfFrame, 0.0, {}}; }

}  // namespace engine
