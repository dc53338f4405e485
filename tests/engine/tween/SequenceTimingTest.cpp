// Sequence timing: where each step starts (append, join, insert, intervals, prepend, nesting,
// loops), when tweens first move, and when their start values are read. Frames are 1/60 s; a
// sequence built before the first frame has played k/60 s after k frames.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Ease;
using engine::Sequence;
using engine::Tween;
using engine::Tweens;

// The value the tweens move and the log the callbacks write to. MoveX and Note capture this, so a
// World must stay in place and outlive the frames that run its tweens.
struct World {
    float x = 0.0f;
    std::vector<std::string> log;

    // The tween gets a getter rather than a number, so the start value can be read when the step
    // begins. Linear easing keeps expected values simple: 30 frames into a 1 s move from 0 to 1, x
    // is 0.5.
    Tween MoveX(float end, float seconds) {
        return Tweens::To(nullptr, [this] { return x; }, [this](float v) { x = v; }, end, seconds)
            .SetEase(Ease::Linear);
    }
    std::function<void()> Note(std::string text) {
        return [this, text] { log.push_back(text); };
    }
    // Joining the entries with spaces lets one string comparison check which callbacks ran, how
    // often and in what order.
    std::string Log() const {
        std::string joined;
        for (const auto& entry : log) joined += (joined.empty() ? "" : " ") + entry;
        return joined;
    }
};

// The expected state after a number of frames. Within a case the frames must ascend, because the
// test steps by the difference from the previous check.
struct Check {
    int frame;  // frames stepped since the sequence was built
    float x;
    std::string log;
};

// The name becomes part of the test's name, so it must be unique and use only letters and digits,
// or underscores where GoogleTest accepts them.
struct Case {
    const char* name;
    std::function<void(Sequence&, World&)> build;
    std::vector<Check> checks;
};

const Case kCases[] = {
    {"AppendWaitsForEverythingBefore",
     [](Sequence& s, World& w) { s.Append(w.MoveX(1, 1)).Append(w.MoveX(3, 1)); },
     {{30, 0.5f, ""}, {60, 1.0f, ""}, {90, 2.0f, ""}, {120, 3.0f, ""}}},
    {"JoinAfterAWaitStartsWithTheWait",
     [](Sequence& s, World& w) { s.AppendInterval(1).Join(w.MoveX(1, 0.5f)).Append(w.MoveX(2, 1)); },
     {{15, 0.5f, ""}, {30, 1.0f, ""}, {60, 1.0f, ""}, {90, 1.5f, ""}}},
    {"JoinRunsBesideTheLastAppendedStep",
     [](Sequence& s, World& w) {
         // The wait ends at frame 30, where the tween and the joined callback start together. At
         // frame 31 x is 1/60, and the appended callback waits for the tween's end at frame 90.
         s.AppendInterval(0.5f).Append(w.MoveX(1, 1)).JoinCallback(w.Note("joined")).AppendCallback(w.Note("after"));
     },
     {{29, 0.0f, ""}, {31, 1.0f / 60.0f, "joined"}, {89, 59.0f / 60.0f, "joined"}, {91, 1.0f, "joined after"}}},
    {"InsertStartsAtItsTime",
     [](Sequence& s, World& w) { s.Insert(0.5f, w.MoveX(1, 0.5f)).AppendCallback(w.Note("end")); },
     {{15, 0.0f, ""}, {45, 0.5f, ""}, {61, 1.0f, "end"}}},
    {"IntervalsAndCallbacksRunInTimeThenListOrder",
     [](Sequence& s, World& w) {
         // Time decides first: b is added after c and d but runs at 0.25 s. At 0.5 s c, d and e
         // fall together and run in the order they were added.
         s.AppendCallback(w.Note("a")).AppendInterval(0.5f).AppendCallback(w.Note("c")).AppendCallback(w.Note("d"));
         s.InsertCallback(0.25f, w.Note("b")).InsertCallback(0.5f, w.Note("e"));
     },
     {{1, 0, "a"}, {16, 0, "a b"}, {31, 0, "a b c d e"}}},
    {"PrependIntervalPushesEverythingLater",
     [](Sequence& s, World& w) { s.Append(w.MoveX(1, 0.5f)).PrependInterval(0.5f).PrependCallback(w.Note("first")); },
     {{1, 0.0f, "first"}, {30, 0.0f, "first"}, {45, 0.5f, "first"}, {60, 1.0f, "first"}}},
    {"PrependPutsAStepBeforeTheRest",
     [](Sequence& s, World& w) { s.AppendCallback(w.Note("second")).Prepend(w.MoveX(1, 0.5f)); },
     {{15, 0.5f, ""}, {31, 1.0f, "second"}}},
    {"NestedSequenceIsOneStep",
     [](Sequence& s, World& w) {
         // The inner sequence fills 0.5 s to 1.5 s of the outer one, and the last move runs from 2
         // back to 0 in 30 frames. One frame into it, at frame 91, x is 2 - 2/30, the 2 - 4/60 of
         // the check.
         Sequence inner = Tweens::CreateSequence();
         inner.Append(w.MoveX(1, 0.5f)).Append(w.MoveX(2, 0.5f)).AppendCallback(w.Note("inner"));
         s.AppendInterval(0.5f).Append(inner).Append(w.MoveX(0, 0.5f)).AppendCallback(w.Note("outer"));
     },
     {{30, 0.0f, ""}, {45, 0.5f, ""}, {75, 1.5f, ""}, {91, 2.0f - 4.0f / 60.0f, "inner"}, {121, 0.0f, "inner outer"}}},
    {"LoopsRestartFromTheStartValues",
     [](Sequence& s, World& w) {
         // One loop lasts 30 frames, so frame 45 is half way through the second and x is back at
         // 0.5. The last loop reports its step before the whole sequence reports completion, and
         // neither is repeated by frame 120.
         s.Append(w.MoveX(1, 0.5f)).SetLoops(3).OnStepComplete(w.Note("loop")).OnComplete(w.Note("done"));
     },
     {{15, 0.5f, ""}, {45, 0.5f, "loop"}, {75, 0.5f, "loop loop"}, {91, 1.0f, "loop loop loop done"},
      {120, 1.0f, "loop loop loop done"}}},
    {"StepsReadTheirStartValuesWhenTheyBegin",
     [](Sequence& s, World& w) {
         // The callback sets x to 0.6 during the wait, so the first move runs from 0.6 to 1 and is
         // at 0.8 at frame 45. The relative move then adds 1 to the value it finds at frame 60 and
         // ends at 2, not at 1.
         s.AppendInterval(0.5f).Append(w.MoveX(1, 0.5f)).Append(w.MoveX(1, 0.5f).SetRelative());
         s.InsertCallback(0.25f, [&w] { w.x = 0.6f; });
     },
     {{30, 0.6f, ""}, {45, 0.8f, ""}, {60, 1.0f, ""}, {75, 1.5f, ""}, {90, 2.0f, ""}}},
    {"StepsAtTimesNotExactInBinaryRunOnTheirOwnFrame",
     [](Sequence& s, World& w) {
         // As floats these times lie slightly above the decimal values, so a bare comparison could
         // run a step one frame late. 0.3 s is frame 18, 0.4 s frame 24, 0.6 s frame 36 and 5.3 s
         // frame 318; each is checked on that frame and on the one before.
         s.InsertCallback(0.3f, w.Note("a")).InsertCallback(0.4f, w.Note("b")).InsertCallback(0.6f, w.Note("c"));
         s.InsertCallback(5.3f, w.Note("d"));
     },
     {{17, 0, ""}, {18, 0, "a"}, {23, 0, "a"}, {24, 0, "a b"}, {35, 0, "a b"}, {36, 0, "a b c"},
      {317, 0, "a b c"}, {318, 0, "a b c d"}}},
    {"AppendedStepsAfterInexactIntervalsRunOnTheirOwnFrame",
     [](Sequence& s, World& w) {
         // The same four times, now reached by adding up intervals: 0.3, 0.4, 0.6 and 5.3 s.
         // Rounding in the running sum must not shift a callback to another frame.
         s.AppendInterval(0.3f).AppendCallback(w.Note("a")).AppendInterval(0.1f).AppendCallback(w.Note("b"));
         s.AppendInterval(0.2f).AppendCallback(w.Note("c")).AppendInterval(4.7f).AppendCallback(w.Note("d"));
     },
     {{17, 0, ""}, {18, 0, "a"}, {23, 0, "a"}, {24, 0, "a b"}, {35, 0, "a b"}, {36, 0, "a b c"},
      {317, 0, "a b c"}, {318, 0, "a b c d"}}},
    {"ATweenPlacedTwiceIsRefused",
     [](Sequence& s, World& w) {
         Tween t = w.MoveX(1, 0.5f);
         // With the second placement refused, the callback follows at 0.5 s and is logged by frame
         // 31. Had the tween been placed twice, it would wait until 1 s.
         s.Append(t).Append(t).AppendCallback(w.Note("end"));
     },
     {{31, 1.0f, "end"}}},
};

class SequenceTiming : public testsupport::EngineFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(SequenceTiming, ValuesAndCallbacksAtChosenFrames) {
    const Case& c = GetParam();
    World world;
    Sequence sequence = Tweens::CreateSequence();
    // The sequence is built before any frame is stepped, so frame k stands for k/60 s of play.
    c.build(sequence, world);
    int stepped = 0;
    for (const Check& check : c.checks) {
        Step(check.frame - stepped);
        stepped = check.frame;
        EXPECT_NEAR(world.x, check.x, 1e-4f) << "after " << check.frame << " frames";
        EXPECT_EQ(world.Log(), check.log) << "after " << check.frame << " frames";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SequenceTiming, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

// --- when things first move --------------------------------------------------------------

class FirstMove : public testsupport::EngineFixture {};

// Runs a given function from inside a frame's Update, once. The exchange empties onUpdate before
// the call, so a later frame does not repeat it.
struct Builder : engine::Behaviour {
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
};

TEST_F(FirstMove, ATweenMadeDuringAFrameFirstMovesAtTheNextFramesTweenUpdate) {
    auto* builder = engine::GameObject::Create("Builder")->AddComponent<Builder>();
    // This first frame runs with no function set, so the object is already in play when the tweens
    // are made during the second.
    Step();
    World world;
    std::uint64_t createdIn = 0, delayedCallFrame = 0, emptyDoneFrame = 0;
    // Three kinds are made in the same Update: a plain tween, a call with no delay and an empty
    // sequence. The last two have no duration to wait for, yet must still hold back until the next
    // frame.
    builder->onUpdate = [&] {
        createdIn = engine::Time::frameCount();
        world.MoveX(1, 1);
        Tweens::DelayedCall(0, [&] { delayedCallFrame = engine::Time::frameCount(); });
        Tweens::CreateSequence().OnComplete([&] { emptyDoneFrame = engine::Time::frameCount(); });
    };
    Step();
    EXPECT_EQ(world.x, 0.0f) << "the tween update of the creating frame leaves it alone";
    EXPECT_EQ(delayedCallFrame, 0u);
    Step();
    EXPECT_NEAR(world.x, 1.0f / 60.0f, 1e-5f);
    EXPECT_EQ(delayedCallFrame, createdIn + 1);
    EXPECT_EQ(emptyDoneFrame, createdIn + 1);
}

TEST_F(FirstMove, ATweenMadeInsideATweenCallbackWaitsForTheNextFrame) {
    World world;
    std::uint64_t firstFrame = 0, secondFrame = 0;
    // Neither call has a delay, so the outer one runs in frame 1 and the one it makes in frame 2.
    // A third frame is stepped to spare.
    Tweens::DelayedCall(0, [&] {
        firstFrame = engine::Time::frameCount();
        Tweens::DelayedCall(0, [&] { secondFrame = engine::Time::frameCount(); });
    });
    Step(3);
    EXPECT_EQ(firstFrame, 1u);
    EXPECT_EQ(secondFrame, 2u);
}

TEST_F(FirstMove, ADelayCountsBeforeTheStartValuesAreRead) {
    World world;
    world.MoveX(1, 0.5f).SetDelay(0.5f);
    Step(15);
    // x changes at frame 15, inside the 30 frames of delay. The move then runs from 0.5 to 1 and
    // is half way at frame 45, at 0.75; a start value read at creation would give 0.5.
    world.x = 0.5f;
    Step(30);
    EXPECT_NEAR(world.x, 0.75f, 1e-4f);
}

TEST_F(FirstMove, AnEndlessLoopKeepsRestartingWithAPerLoopCallback) {
    World world;
    int loops = 0;
    Sequence s = Tweens::CreateSequence();
    s.Append(world.MoveX(1, 0.25f)).SetLoops(-1).OnStepComplete([&] { ++loops; });
    // A loop lasts 15 frames, so 157 frames make ten loops and 7 frames of the eleventh, which
    // puts x at 7/15.
    Step(15 * 10 + 7);
    EXPECT_EQ(loops, 10);
    EXPECT_NEAR(world.x, 7.0f / 15.0f, 1e-4f);
    EXPECT_TRUE(s.IsActive());
    // An endless sequence has no total length, and -1 stands for that.
    EXPECT_EQ(s.Duration(true), -1.0f);
}

TEST_F(FirstMove, AnOrphanSequenceRunsToItsEnd) {
    World world;
    {
        // The handle goes out of scope before the first frame, so the sequence has to run without
        // it. World stays outside the block because the tween and callback still write to it.
        Sequence dropped = Tweens::CreateSequence();
        dropped.Append(world.MoveX(2, 0.5f)).AppendCallback(world.Note("end"));
    }
    Step(31);
    EXPECT_EQ(world.x, 2.0f);
    EXPECT_EQ(world.Log(), "end");
}

}  // namespace
