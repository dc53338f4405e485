// Routines: the waits, nesting, and stopping with their behaviour.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

// Starts coroutines on a behaviour and counts how far they get as the fixture steps frames. The
// fixture makes one active object with a Host and lets a frame pass, so each test begins with a
// behaviour that has already started. The routines report through references to locals of the
// test, so they must not be resumed once the test body has returned.
struct Host : engine::Behaviour {};

class Routines : public testsupport::EngineFixture {
protected:
    Routines() {
        object = engine::GameObject::Create("Host");
        host = object->AddComponent<Host>();
        Step();
    }
    // Plain pointers without ownership; once the object is destroyed and a frame has ended,
    // neither may be used.
    engine::GameObject* object;
    Host* host;
};

// Counts before it waits, so the total is one for the start plus one for each frame it is resumed
// in: after Step(3) it is 1 + 3 = 4. It never ends by itself and has to be stopped from outside.
engine::Routine CountFrames(int& counter) {
    while (true) {
        ++counter;
        co_await engine::WaitForNextFrame();
    }
}

engine::Routine WaitThenMark(double seconds, bool realtime, bool& done) {
    if (realtime) co_await engine::WaitForSecondsRealtime(seconds);
    else co_await engine::WaitForSeconds(seconds);
    done = true;
}

engine::Routine Child(std::vector<std::string>& log) {
    log.push_back("child start");
    co_await engine::WaitForNextFrame();
    log.push_back("child end");
}

engine::Routine Parent(std::vector<std::string>& log) {
    log.push_back("parent start");
    // Awaiting another routine runs it at once up to its own first wait, and this one resumes only
    // when that one has ended.
    co_await Child(log);
    log.push_back("parent end");
}

engine::Routine Throws() {
    co_await engine::WaitForNextFrame();
    throw std::runtime_error("broken wait");
}

}  // namespace

TEST_F(Routines, RunAtOnceUpToTheFirstWaitThenOncePerFrame) {
    int counter = 0;
    host->StartCoroutine(CountFrames(counter));
    EXPECT_EQ(counter, 1);
    Step(3);
    EXPECT_EQ(counter, 4);
}

TEST_F(Routines, ScaledWaitsStandStillWhilePausedAndRealtimeWaitsDoNot) {
    bool scaledDone = false, realDone = false;
    host->StartCoroutine(WaitThenMark(0.5, false, scaledDone));
    host->StartCoroutine(WaitThenMark(0.5, true, realDone));
    engine::Time::setTimeScale(0.0f);
    // A second passes on the real clock, more than the 0.5 s asked for, but none on the scaled
    // one.
    engine().StepSeconds(1.0);
    EXPECT_FALSE(scaledDone);
    EXPECT_TRUE(realDone);
    engine::Time::setTimeScale(1.0f);
    engine().StepSeconds(0.45);
    EXPECT_FALSE(scaledDone);
    // The paused second counts for nothing, so the scaled wait stands at 0.45 + 0.1 = 0.55 s and
    // is over.
    engine().StepSeconds(0.1);
    EXPECT_TRUE(scaledDone);
}

TEST_F(Routines, WaitUntilIsCheckedOncePerFrame) {
    bool ready = false, done = false;
    // The flags come in as parameters, not captures: parameters are kept in the coroutine's own
    // frame, while captures would stay in the lambda object.
    auto routine = [](bool& isReady, bool& IsDone) -> engine::Routine {
        co_await engine::WaitUntil([&] { return isReady; });
        IsDone = true;
    };
    host->StartCoroutine(routine(ready, done));
    Step(2);
    EXPECT_FALSE(done);
    ready = true;
    Step();
    EXPECT_TRUE(done);
}

TEST_F(Routines, ANestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
    std::vector<std::string> log;
    host->StartCoroutine(Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    Step();
    // The child's end and the parent's next line fall in the same frame; returning from a nested
    // routine costs no extra wait.
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

TEST_F(Routines, StopWhenTheirBehaviourIsDisabledDeactivatedOrDestroyed) {
    // Kept through the three parts: each start adds one at once, so any total above 1, 2 and 3
    // would mean that a stopped routine had run on or come back.
    int counter = 0;
    host->StartCoroutine(CountFrames(counter));
    host->setEnabled(false);
    Step(2);
    EXPECT_EQ(counter, 1);

    host->setEnabled(true);
    host->StartCoroutine(CountFrames(counter));
    object->SetActive(false);
    Step(2);
    EXPECT_EQ(counter, 2);

    object->SetActive(true);
    host->StartCoroutine(CountFrames(counter));
    engine::GameObject::Destroy(object);
    Step(3);
    EXPECT_EQ(counter, 3);
    EXPECT_EQ(engine().routines().running(), 0u);
}

TEST_F(Routines, StopCoroutineEndsOnlyThatRoutine) {
    int a = 0, b = 0;
    const engine::RoutineId first = host->StartCoroutine(CountFrames(a));
    host->StartCoroutine(CountFrames(b));
    host->StopCoroutine(first);
    Step(2);
    // The stopped routine keeps the 1 from its start, while the other reaches 1 + 2 = 3.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
}

TEST_F(Routines, AnInactiveBehaviourCannotStartOne) {
    engine::LogCapture log;
    int counter = 0;
    object->SetActive(false);
    // An id of 0 means that nothing is left running. Here the body has not even run to its first
    // wait, as the untouched counter shows.
    EXPECT_EQ(host->StartCoroutine(CountFrames(counter)), 0u);
    EXPECT_EQ(counter, 0);
    EXPECT_TRUE(log.Contains("routine not started"));
}

TEST_F(Routines, AnExceptionEndsTheRoutineWithALogLine) {
    engine::LogCapture log;
    host->StartCoroutine(Throws());
    // The throw comes when the wait ends in the first frame; the second shows that the engine
    // carries on.
    Step(2);
    EXPECT_TRUE(log.Contains("routine of 'Host' threw: broken wait"));
    EXPECT_EQ(engine().routines().running(), 0u);
}

TEST_F(Routines, ARoutineThatEndsAtOnceMayStartAnotherOnItsWay) {
    // The boot does this: a routine that needs no wait starts the next one and ends.
    int counter = 0;
    auto starter = [](Host& self, int& count) -> engine::Routine {
        self.StartCoroutine(CountFrames(count));
        co_return;
    };
    EXPECT_EQ(host->StartCoroutine(starter(*host, counter)), 0u) << "it ended at once";
    Step(2);
    // One count from the start inside the starter and two from the frames, so the inner routine
    // outlives the one that began it.
    EXPECT_EQ(counter, 3);
}
