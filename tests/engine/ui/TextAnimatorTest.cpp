// The typewriter: when each character appears, the punctuation pauses, the "all shown" event,
// skipping and stopping, and unscaled time while the game is paused.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnimator.h"
#include "tests/support/EngineFixture.h"

namespace {

class Typewriter : public testsupport::EngineFixture {
protected:
    Typewriter() {
        engine::GameObject* object = engine::GameObject::Create("Speech");
        object->AddComponent<engine::RectTransform>()->setSizeDelta({2000, 200});
        label = object->AddComponent<engine::RichText>();
        animator = object->AddComponent<engine::TextAnimator>();
        animator->onTextShowed.Add([this] { ++shownEvents; });
        Step();
    }
    /// Characters visible after `seconds` of frames from now.
    int VisibleAfter(double seconds) {
        engine().StepSeconds(seconds);
        return animator->visibleCharacters();
    }
    engine::RichText* label = nullptr;
    engine::TextAnimator* animator = nullptr;
    int shownEvents = 0;
};

TEST_F(Typewriter, ShowsCharactersWithTheirPauses) {
    // "Hi, you. Ok": H i , _ y o u . _ O k. With the dialogue timings (0.015 s per character,
    // 0.1 s after a comma, 0.3 s after a full stop) the characters appear at
    // 0, .015, .03, .13, .145, .16, .175, .19, .49, .505, .52 s.
    animator->waitForNormalChars = 0.015f;
    animator->waitMiddle = 0.1f;
    animator->waitLong = 0.3f;
    animator->ShowText("Hi, you. Ok");
    struct Check {
        double at;  // seconds since the start (frames of 1/60 s)
        int visible;
    };
    const Check checks[] = {{1 / 60.0, 2}, {2 / 60.0, 3}, {7 / 60.0, 3}, {8 / 60.0, 4}, {11 / 60.0, 7},
                            {12 / 60.0, 8}, {29 / 60.0, 8}, {30 / 60.0, 9}, {31 / 60.0, 10}, {32 / 60.0, 11}};
    double now = 0.0;
    for (const Check& check : checks) {
        engine().StepFrames(static_cast<int>(std::lround((check.at - now) * 60.0)));
        now = check.at;
        EXPECT_EQ(animator->visibleCharacters(), check.visible) << "at " << check.at << " s";
        EXPECT_EQ(label->maxVisibleCharacters(), check.visible == 11 ? -1 : check.visible);
        EXPECT_EQ(shownEvents, check.visible == 11 ? 1 : 0) << "at " << check.at << " s";
    }
    EXPECT_FALSE(animator->IsShowingText());
    Step(30);
    EXPECT_EQ(shownEvents, 1);
}

TEST_F(Typewriter, SlowLanguagesTakeTheirOwnDelay) {
    animator->waitForNormalChars = 0.06f;
    animator->ShowText("abcdef");
    EXPECT_EQ(VisibleAfter(0.1), 2);  // at 0 and 0.06 s
    EXPECT_EQ(VisibleAfter(0.2), 6);
    EXPECT_EQ(shownEvents, 1);
}

TEST_F(Typewriter, SkipShowsEverythingAndStopShowsNoMore) {
    animator->ShowText("A long line of speech.");
    Step();
    animator->SkipTypewriter();
    EXPECT_EQ(shownEvents, 1);
    EXPECT_EQ(label->maxVisibleCharacters(), -1);
    animator->SkipTypewriter();  // not running: nothing more
    EXPECT_EQ(shownEvents, 1);

    animator->ShowText("Another line.");
    Step();
    const int shown = animator->visibleCharacters();
    animator->StopShowingText();
    Step(60);
    EXPECT_EQ(animator->visibleCharacters(), shown);
    EXPECT_EQ(label->maxVisibleCharacters(), shown);
    EXPECT_EQ(shownEvents, 1);
}

TEST_F(Typewriter, RunsWhileThePauseHoldsGameTime) {
    engine::Time::setTimeScale(0.0f);
    animator->ShowText("abc");
    Step();
    EXPECT_EQ(animator->visibleCharacters(), 2);
    animator->useUnscaledTime = false;
    animator->ShowText("abc");
    Step(10);
    EXPECT_EQ(animator->visibleCharacters(), 1);  // the first shows at once; game time stands still
}

TEST_F(Typewriter, AnEmptyTextIsShownAtTheFirstUpdate) {
    animator->ShowText("");
    EXPECT_EQ(shownEvents, 0);
    Step();
    EXPECT_EQ(shownEvents, 1);
}

}  // namespace
