// Stopping tweens and sequences: kill (freeze, run nothing) and complete (end values and the
// completion callbacks, but no pending step actions unless asked), from outside and from inside
// their own callbacks; handles that outlive what they named.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Ease;
using engine::Sequence;
using engine::Tween;
using engine::Tweens;

// The tests build tweens over the plain floats x and y, let frames pass with Step, stop or pause
// something, and then read the floats, the handles and the log. Callbacks made by Note append to
// the log, so comparing it whole checks both which callbacks ran and in what order. Tweens made by
// To are linear and 60 frames make a second, so a value tells how much time its tween has seen: x
// is 0.5 after 30 frames of a one-second tween to 1.
class TweenStop : public testsupport::EngineFixture {
protected:
    float x = 0.0f;
    float y = 0.0f;
    std::vector<std::string> log;

    // The accessors keep the address of value, not a copy, so the float has to outlive the tween.
    Tween To(float& value, float end, float seconds) {
        float* v = &value;
        return Tweens::To(nullptr, [v] { return *v; }, [v](float n) { *v = n; }, end, seconds).SetEase(Ease::Linear);
    }
    std::function<void()> Note(std::string text) {
        return [this, text] { log.push_back(text); };
    }
    // x to 1 over 1 s, then at 1 s a step action and y to 5 over 0.5 s; completion and kill noted.
    Sequence ThreeSteps() {
        Sequence s = Tweens::CreateSequence();
        // In frames, x moves up to 60, the action falls at 60 and y runs from 60 to 90. Step(30)
        // therefore ends halfway through x with the action pending, and Step(70) ends a third of
        // the way through y.
        s.Append(To(x, 1, 1)).AppendCallback(Note("step")).Append(To(y, 5, 0.5f));
        s.OnComplete(Note("complete")).OnKill(Note("kill"));
        return s;
    }
};

TEST_F(TweenStop, KillFreezesValuesAndRunsOnlyTheKillCallback) {
    Sequence s = ThreeSteps();
    Step(30);
    s.Kill();
    Step(120);
    EXPECT_NEAR(x, 0.5f, 1e-4f);
    EXPECT_EQ(y, 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"kill"}));
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(s.IsPlaying());
}

TEST_F(TweenStop, CompleteJumpsToEndValuesWithoutPendingStepActions) {
    Sequence s = ThreeSteps();
    Step(30);
    s.Complete();
    // Compared exactly: completing has to write the end values themselves, even for y, whose step
    // had not begun.
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 5.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"complete", "kill"}));
    EXPECT_TRUE(s.IsComplete());
    Step(120);
    EXPECT_EQ(log.size(), 2u) << "nothing runs after the stop";
}

TEST_F(TweenStop, CompleteWithCallbacksRunsThePendingStepActionsInTimeOrder) {
    Sequence s = ThreeSteps();
    // Added last but placed at 0.25 s, this runs at frame 15, during Step(30). Complete(true) then
    // has only "step" left to run and must not repeat "early".
    s.InsertCallback(0.25f, Note("early"));
    Step(30);
    s.Complete(true);
    EXPECT_EQ(log, (std::vector<std::string>{"early", "step", "complete", "kill"}));
}

TEST_F(TweenStop, KillWithCompletionIsComplete) {
    Sequence s = ThreeSteps();
    Step(1);
    s.Kill(true);
    EXPECT_EQ(y, 5.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(TweenStop, CompleteBeforeTheFirstUpdateReadsStartValuesForRelativeSteps) {
    x = 2.0f;
    Sequence s = Tweens::CreateSequence();
    s.Append(To(x, 3, 1).SetRelative());
    // No frame has passed, so the start value must be read within Complete itself: 2 + 3 = 5. A
    // start taken as 0 would give 3.
    s.Complete();
    EXPECT_EQ(x, 5.0f);
}

TEST_F(TweenStop, SkippingARunningScriptWithoutItsCompletionCallback) {
    Sequence s = ThreeSteps();
    Step(70);  // the step action has run
    // This has to come before Complete, which runs the completion callback at once. The kill
    // callback is separate and still runs.
    s.ClearOnComplete();
    s.Complete();
    EXPECT_EQ(log, (std::vector<std::string>{"step", "kill"}));
    EXPECT_EQ(y, 5.0f);
}

struct InsideCase {
    const char* name;
    bool stopFromCompletion;  // else from the step action
    bool complete;            // else kill
    std::vector<std::string> expected;
    float y;
};

class StopFromInside : public TweenStop, public ::testing::WithParamInterface<InsideCase> {};

TEST_P(StopFromInside, IsSafeAndRunsEachCallbackAtMostOnce) {
    const InsideCase& c = GetParam();
    Sequence s = Tweens::CreateSequence();
    // The handle is captured by value, and its copy still names the same sequence. The place is
    // logged before the stop, so whatever the stop itself runs comes after it in the log.
    auto stop = [this, s, c](const char* where) {
        log.push_back(where);
        if (c.complete) s.Complete();
        else s.Kill();
        s.Kill(true);  // a second stop does nothing
    };
    s.Append(To(x, 1, 0.5f)).AppendCallback([stop, c] {
        if (!c.stopFromCompletion) stop("step");
    });
    // "later" is due at the same 0.5 s as the action before it. A stop made by that action must
    // still hold it back, which is why the first two cases lack it.
    s.AppendCallback(Note("later")).Append(To(y, 5, 0.5f));
    s.OnComplete([this, stop, c] {
        log.push_back("complete");
        if (c.stopFromCompletion) stop("inside complete");
    });
    s.OnKill(Note("kill"));
    Step(120);
    EXPECT_EQ(log, c.expected);
    EXPECT_EQ(y, c.y);
    EXPECT_FALSE(s.IsActive());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StopFromInside,
    ::testing::Values(InsideCase{"KillFromAStep", false, false, {"step", "kill"}, 0.0f},
                      InsideCase{"CompleteFromAStep", false, true, {"step", "complete", "kill"}, 5.0f},
                      InsideCase{"KillFromItsCompletion", true, false, {"later", "complete", "inside complete", "kill"}, 5.0f},
                      InsideCase{"CompleteFromItsCompletion", true, true, {"later", "complete", "inside complete", "kill"}, 5.0f}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(TweenStop, StoppingWhileTheTargetIsDeactivatedIsSafe) {
    auto* object = engine::GameObject::Create("Box");
    Sequence s = Tweens::CreateSequence();
    s.Append(Tweens::MoveLocalX(*object->transform(), 4, 1)).OnComplete([object] { object->SetActive(true); });
    Step(10);
    object->SetActive(false);
    s.Complete();
    EXPECT_EQ(object->transform()->localPosition().x, 4.0f);
    EXPECT_TRUE(object->activeSelf());
}

TEST_F(TweenStop, AStaleHandleDoesNotReachTheTweenThatReusedItsStorage) {
    Tween first = To(x, 1, 0.1f);
    Step(10);
    ASSERT_FALSE(first.IsActive());
    Tween reused = To(y, 1, 1);  // freed storage is handed out again first
    // Each of these would show if it reached the new tween: after 30 frames y would be 0 for a
    // kill or a pause and 1 for a completion, not 0.5.
    first.Kill();
    first.Complete();
    first.Pause();
    Step(30);
    EXPECT_NEAR(y, 0.5f, 1e-4f);
    EXPECT_TRUE(reused.IsPlaying());
    EXPECT_FALSE(first == reused);
    EXPECT_FALSE(Tween().IsActive()) << "an empty handle is inert";
    Tween().Kill();
}

TEST_F(TweenStop, HandlesInsideASequenceCannotStopItAlone) {
    Tween inner = To(x, 1, 1);
    Sequence s = Tweens::CreateSequence();
    s.Append(inner);
    // Once appended, the tween runs on the sequence's time, so these calls through its own handle
    // are ignored. It ends only when the sequence is killed below.
    inner.Kill();
    inner.Pause();
    Step(30);
    EXPECT_NEAR(x, 0.5f, 1e-4f);
    EXPECT_TRUE(inner.IsActive());
    s.Kill();
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenStop, PauseHoldsAndPlayResumes) {
    Tween t = To(x, 1, 1);
    Step(15);
    t.Pause();
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    // Paused frames do not count: 15 frames give 0.25, these 30 add nothing, and 15 more after
    // Play give 0.5.
    Step(30);
    EXPECT_NEAR(x, 0.25f, 1e-4f);
    t.Play();
    Step(15);
    EXPECT_NEAR(x, 0.5f, 1e-4f);
}

TEST_F(TweenStop, AThrowingCallbackIsLoggedAndTheUpdateGoesOn) {
    engine::LogCapture capture;
    // With no delay this throws while the 30 frames run, and the tween of x must still get its
    // full time.
    Tweens::DelayedCall(0, [] { throw std::runtime_error("broken step"); });
    To(x, 1, 0.5f);
    Step(30);
    EXPECT_TRUE(capture.Contains("broken step"));
    EXPECT_FLOAT_EQ(x, 1.0f);
}

TEST_F(TweenStop, KillAllStopsEveryRoot) {
    Sequence s = ThreeSteps();
    Tween t = To(y, 9, 1);
    Step(1);
    engine::TweenManager::Current()->KillAll();
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(engine::TweenManager::Current()->PlayingCount(), 0);
}

}  // namespace
