// The full-screen fade and the loading overlay: their timings on unscaled time, covering and
// revealing, and the canvas moved behind everything after a completed fade.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/UI/Scripts/Misc/LoadingScreenAnimation.h"
#include "game/Utility/FadeAnimation.h"
#include "game/Utility/TimeService.h"
#include "tests/support/EngineFixture.h"

namespace {

// Fixture for the fade tests. It builds a canvas with one fade image and one loading overlay, then
// keeps plain pointers to the parts the tests read. The scene loaded by the constructor owns those
// objects, so the pointers hold only while it stays loaded.
class Fade : public testsupport::EngineFixture {
protected:
    // The overlay and its DuckFact child start inactive, so a test that finds them active knows
    // the fade code switched them on. The image starts with alpha 0, which is the clear state.
    Fade() {
        LoadScene("Services", R"({"objects": [
            {"name": "FadeCanvas", "components": [{"type": "Canvas", "fields": {"sortingOrder": -9000}},
                {"type": "FadeAnimation", "fields": {"image": "FadeCanvas/Fade", "loadImage": "FadeCanvas/Loading",
                 "canvas": "FadeCanvas", "DuckFact": "FadeCanvas/Loading/DuckFact"}}],
             "children": [
                {"name": "Fade", "components": [{"type": "RectTransform"}, {"type": "Image",
                    "fields": {"color": [0, 0, 0, 0]}}]},
                {"name": "Loading", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image"},
                    {"type": "LoadingScreenAnimation", "fields": {"image": "FadeCanvas/Loading",
                     "frames": ["load_0", "load_1", "load_2"]}}],
                 "children": [{"name": "DuckFact", "active": false}]}]}]})");
        // LoadScene has already stepped the frame in which the scene loads, so the service
        // instance and the objects can be looked up here.
        fade = game::FadeAnimation::Instance.get();
        image = engine::GameObject::Find("FadeCanvas/Fade")->GetComponent<engine::Image>();
        canvas = engine::GameObject::Find("FadeCanvas")->GetComponent<engine::Canvas>();
    }
    // The pause is static state. This runs before the base destructor, so it is lifted while the
    // engine still exists.
    ~Fade() override { game::TimeService::SetPause(false); }

    game::FadeAnimation* fade = nullptr;
    engine::Image* image = nullptr;
    engine::Canvas* canvas = nullptr;
};

}  // namespace

// The fade takes 0.5 s to cover, 0.25 s to hold and 0.5 s to reveal, 1.25 s in all. The steps
// reach 0.55 s, 0.75 s and 1.35 s, so the checks fall just after covering, at the end of the hold
// and after the reveal.
TEST_F(Fade, AFadeCoversHoldsAndRevealsOnUnscaledTimeThenGoesBehindEverything) {
    ASSERT_TRUE(fade && image && canvas);
    game::TimeService::SetPause(true);  // area changes fade while paused
    fade->Play(0.5f, 0.25f, 0.5f, 100, false, true, true);
    EXPECT_EQ(canvas->sortingOrder, 100);
    engine().StepSeconds(0.55);
    EXPECT_NEAR(image->alpha(), 1.0f, 1e-4f);
    EXPECT_NEAR(image->color().r, game::FadeAnimation::kDarkTint, 1e-6f);
    engine().StepSeconds(0.2);
    EXPECT_NEAR(image->alpha(), 1.0f, 1e-4f) << "held";
    engine().StepSeconds(0.6);
    EXPECT_NEAR(image->alpha(), 0.0f, 1e-4f);
    EXPECT_EQ(canvas->sortingOrder, game::FadeAnimation::kBehindEverything);
}

TEST_F(Fade, HoldMinusOneLeavesTheScreenCoveredAndStartZeroRevealsFromThere) {
    fade->Play(0.5f, -1.0f, 0.5f, 100, false, true, false);
    // Three seconds is far more than both 0.5 s fades together, so a screen that is still covered
    // shows that no reveal was started.
    engine().StepSeconds(3.0);
    EXPECT_NEAR(image->alpha(), 1.0f, 1e-4f);
    EXPECT_EQ(canvas->sortingOrder, 100);

    fade->Play(0.0f, 0.0f, 0.5f, 100, false, true, false);
    // Halfway through the 0.5 s reveal the alpha must be between the ends. The wide bounds leave
    // the exact curve open.
    engine().StepSeconds(0.25);
    EXPECT_GT(image->alpha(), 0.2f);
    EXPECT_LT(image->alpha(), 0.9f);
    engine().StepSeconds(0.3);
    EXPECT_NEAR(image->alpha(), 0.0f, 1e-4f);
    EXPECT_EQ(canvas->sortingOrder, game::FadeAnimation::kBehindEverything);
}

TEST_F(Fade, ResettingTheAlphaStartsFromClearEvenWhenCovered) {
    fade->Play(0.5f, -1.0f, 0.5f, 100, true, true, false);
    engine().StepSeconds(1.0);
    ASSERT_NEAR(image->alpha(), 1.0f, 1e-4f);
    fade->Play(0.5f, 0.0f, 0.5f, 100, false, true, true);
    // No frame is stepped after Play, so both the clear alpha and the dark tint must be set by the
    // call itself.
    EXPECT_EQ(image->alpha(), 0.0f);
    EXPECT_NEAR(image->color().r, game::FadeAnimation::kDarkTint, 1e-6f) << "white tint replaced by dark";
}

TEST_F(Fade, TheLoadingOverlayShowsWithItsTipPanelAndHidesAgain) {
    fade->ShowLoadAnimation(true);
    EXPECT_TRUE(engine::GameObject::Find("FadeCanvas/Loading"));
    EXPECT_TRUE(engine::GameObject::Find("FadeCanvas/Loading/DuckFact"));
    fade->HideLoadAnimation();
    EXPECT_FALSE(engine::GameObject::Find("FadeCanvas/Loading"));
    // With its parent hidden, the panel could not be found as an active object anyway. Reading its
    // own flag shows that it was switched off too.
    EXPECT_FALSE(engine::GameObject::FindIncludingInactive("FadeCanvas/Loading/DuckFact")->activeSelf());
}

TEST_F(Fade, TheLoadingAnimationStepsOneFramePerPeriodOfRealTimeWhilePaused) {
    fade->ShowLoadAnimation(false);
    auto* animation = engine::GameObject::Find("FadeCanvas/Loading")->GetComponent<game::LoadingScreenAnimation>();
    game::TimeService::SetPause(true);
    // Two periods of 0.167 s plus a 0.02 s margin move the index from 0 to 2, the last of the
    // three frames. One more period brings it back to 0.
    engine().StepSeconds(0.167 * 2 + 0.02);
    EXPECT_EQ(animation->_index, 2);
    engine().StepSeconds(0.167);
    EXPECT_EQ(animation->_index, 0) << "wraps round";
}
