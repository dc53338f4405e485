// The small pieces of the HUD and its scenes on a canvas built from inline JSON: the touch-layout
// pieces that apply themselves at start, the breathing question mark, the rain flip-book and the
// rattling car.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/Scripts/Misc/FadeInOutQuestionMark.h"
#include "tests/support/EngineFixture.h"

namespace {

// Each test writes its objects as JSON under a single canvas and steps the engine by hand, so a
// piece is tried without the rest of the HUD around it.
class HudPieces : public testsupport::EngineFixture {
protected:
    // `children` is pasted between the brackets of the canvas's child list, so it must be one or
    // more JSON objects parted by commas. Fields then name an object by its path, such as
    // "Canvas/Moved".
    void Load(const std::string& children) {
        LoadScene("Pieces", R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
            "children": [)" + children + "]}]}");
        Step();  // Start
    }
    // Inactive objects are included because a piece may switch its own object off at start, as
    // "KeysOnly" does, and the test must still find it.
    static engine::GameObject* Object(const std::string& name) {
        return engine::GameObject::FindIncludingInactive(name);
    }
    void StepSeconds(double seconds) { engine().StepSeconds(seconds); }
    /// Steps frames until `done` holds (at most 5 s) and answers how long that took.
    template <class Done>
    double SecondsUntil(Done done) {
        // The condition is tested before each step, so one that already holds gives 0. One that
        // never holds stops at 300 frames and gives 5.0, which fails the time check of the caller
        // instead of hanging the test.
        int frames = 0;
        for (; frames < 300 && !done(); ++frames) Step();
        // Frames are turned into seconds at 60 a second: 75 frames give 1.25.
        return frames / 60.0;
    }
};

TEST_F(HudPieces, TheTouchLayoutPiecesApplyThemselvesWhenTheyStart) {
    Load(R"(
        {"name": "Moved", "components": [{"type": "RectTransform"},
            {"type": "MobileHudPositioner",
             "fields": {"rectTransform": "Canvas/Moved", "newAnchorPosition": [120, -45]}}]},
        {"name": "Scaled", "components": [{"type": "RectTransform"},
            {"type": "MobileHudScaler", "fields": {"newScale": 1.4}}]},
        {"name": "KeysOnly", "components": [{"type": "RectTransform"}, {"type": "MobileSetInactive"}]},
        {"name": "TouchOnly", "components": [{"type": "RectTransform"},
            {"type": "MobileSetInactive", "fields": {"invert": true}}]})");
    EXPECT_EQ(Object("Moved")->GetComponent<engine::RectTransform>()->anchoredPosition(), glm::vec2(120.0f, -45.0f));
    EXPECT_EQ(Object("Scaled")->transform()->localScale(), glm::vec3(1.4f));
    // The same component gives opposite results for the two objects: without `invert` it switches
    // its object off on a touch layout, and with `invert` it leaves it on.
    EXPECT_FALSE(Object("KeysOnly")->activeSelf());
    EXPECT_TRUE(Object("TouchOnly")->activeSelf());
}

TEST_F(HudPieces, TheQuestionMarkFadesInAndOutThenRestsASecondOnGameTime) {
    Load(R"({"name": "Mark", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup", "fields": {"alpha": 0}},
        {"type": "FadeInOutQuestionMark", "fields": {"canvasGroup": "Canvas/Mark"}}]})");
    // Both are references to the live components, so the conditions below read the current flags
    // and alpha at each frame.
    const auto& mark = *Object("Mark")->GetComponent<game::FadeInOutQuestionMark>();
    const auto& group = *Object("Mark")->GetComponent<engine::CanvasGroup>();
    // 0.8 alpha a second: 1.25 s in, 1.25 s out, then a second's rest.
    EXPECT_NEAR(SecondsUntil([&] { return mark.fadingOut; }), 1.25, 0.05);
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
    EXPECT_NEAR(SecondsUntil([&] { return mark.wait; }), 1.25, 0.05);
    EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
    // Half of the one-second rest passes here. The 2 s at time scale 0 would more than use up the
    // other half if the rest ran on real time, so the 0.5 s still left afterwards shows that it
    // was held.
    StepSeconds(0.5);
    engine::Time::setTimeScale(0.0f);
    StepSeconds(2.0);
    EXPECT_TRUE(mark.wait);  // a paused game holds the rest
    engine::Time::setTimeScale(1.0f);
    EXPECT_NEAR(SecondsUntil([&] { return !mark.wait; }), 0.5, 0.05);
    // The rest has only just ended, so one more frame is needed before the alpha can rise above 0.
    Step();
    EXPECT_GT(group.alpha(), 0.0f);
}

TEST_F(HudPieces, TheRainFlipsItsPicturesRoundAndAnEmptyFlipBookStaysStill) {
    Load(R"(
        {"name": "Rain", "components": [{"type": "RectTransform"}, {"type": "Image", "fields": {"sprite": "rain_0"}},
            {"type": "RainAnimator", "fields": {"image": "Canvas/Rain", "rainSprites": ["rain_0", "rain_1", "rain_2"],
                                                "_frameMax": 0.1}}]},
        {"name": "NoRain", "components": [{"type": "RectTransform"}, {"type": "Image"},
            {"type": "RainAnimator", "fields": {"image": "Canvas/NoRain"}}]})");
    const auto& image = *Object("Rain")->GetComponent<engine::Image>();
    // The wait is a little longer than `_frameMax`, so the first flip has surely happened. The
    // checks then fall at about 0.11, 0.21 and 0.31 s, one flip apart, and the third flip wraps
    // from the last picture to the first.
    StepSeconds(0.11);
    EXPECT_EQ(image.spriteName(), "rain_1");
    StepSeconds(0.1);
    EXPECT_EQ(image.spriteName(), "rain_2");
    StepSeconds(0.1);
    EXPECT_EQ(image.spriteName(), "rain_0");
    // This animator was given no `rainSprites`, so it has no picture to flip to and its image must
    // stay as it was loaded.
    EXPECT_EQ(Object("NoRain")->GetComponent<engine::Image>()->spriteName(), "");
}

TEST_F(HudPieces, TheCarRattlesOnRealTimeAndStopsForGoodWhenDisabled) {
    Load(R"({"name": "Car", "components": [{"type": "RectTransform"}, {"type": "ShakeCarLoop"}]})");
    engine::Transform& car = *Object("Car")->transform();
    // With the time scale at 0, any movement seen below must come from real time.
    engine::Time::setTimeScale(0.0f);
    float farthest = 0.0f;
    for (int frame = 0; frame < 60 * 7; ++frame) {  // past the end of the first loop of three shakes
        Step();
        // The largest distance over the whole run is kept, since the car may be near its starting
        // point in any single frame.
        farthest = std::max(farthest, glm::length(car.localPosition()));
    }
    EXPECT_GT(farthest, 1.0f);
    // The limit is the length of the offset (10, 20), about 22.36, with 0.01 for rounding.
    EXPECT_LE(farthest, glm::length(glm::vec2(10.0f, 20.0f)) + 0.01f);
    Object("Car")->SetActive(false);
    // Enabling the object again must not restart the shaking, so the position taken next has to
    // hold for a full second.
    Object("Car")->SetActive(true);
    const glm::vec3 stopped = car.localPosition();
    StepSeconds(1.0);
    EXPECT_EQ(car.localPosition(), stopped);
    // The time scale is set through a static call, so it is put back to normal before the test
    // ends.
    engine::Time::setTimeScale(1.0f);
}

}  // namespace
