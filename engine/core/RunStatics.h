#pragma once
// RunStatics: process-wide state that belongs to one run of the game (a service's static
// stores, the flags of the running game, the handles its services keep). Its owner registers,
// in the source file that defines that state, how to put it back to its start-of-run values:
//
//   CASEBOOK_RESET_EACH_RUN([] {
//       TimeService::OnPause.Clear();
//       TimeService::_paused = false;
//   })
//
// Every Engine puts all of it back when it is destroyed, after its objects, so nothing of a run
// that has ended can be reached and the next engine of the process starts a fresh run as the
// first one did (the tests run many engines in one process). ResetAll runs the resets in no
// fixed order: a reset touches only its own state and calls no engine object.
// Registration happens during static initialisation; the engine and game are linked whole so
// every registration is present.
#include <vector>

namespace engine {

class RunStatics {
public:
    using Reset = void (*)();

    RunStatics() = delete;

    /// Adds a reset; returns true so that a registration can initialise a constant.
    static bool Register(Reset reset);
    /// Puts every registered piece of state back to its start-of-run values.
    static void ResetAll();

private:
    static std::vector<Reset>& Resets();
};

}  // namespace engine

#define CASEBOOK_RUN_STATICS_JOIN2(a, b) a##b
#define CASEBOOK_RUN_STATICS_JOIN(a, b) CASEBOOK_RUN_STATICS_JOIN2(a, b)
#define CASEBOOK_RESET_EACH_RUN(...)                                                     \
    namespace {                                                                          \
    [[maybe_unused]] const bool CASEBOOK_RUN_STATICS_JOIN(resetEachRun_, __LINE__) =     \
        ::engine::RunStatics::Register(__VA_ARGS__);                                     \
    }
