// The UI tween shortcuts: each moves its target to the end value over its duration (with the
// library's relative mode and clamping of the target), and a shake comes back to its start.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "tests/support/EngineFixture.h"

namespace {

// Starts UI tweens on one object that carries a rect, an image and a canvas group, steps the
// engine past their durations and compares the final values. The fixture builds the object without
// a scene, and its pointers belong to that object, so they must not be used once a test has
// destroyed it. Values are read only after stepping, since a tween moves its target as frames
// pass.
class UiTweenTargets : public testsupport::EngineFixture {
protected:
    UiTweenTargets() {
        object = engine::GameObject::Create("Element");
        rect = object->AddComponent<engine::RectTransform>();
        image = object->AddComponent<engine::Image>();
        group = object->AddComponent<engine::CanvasGroup>();
    }
    engine::GameObject* object = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::Image* image = nullptr;
    engine::CanvasGroup* group = nullptr;
};

TEST_F(UiTweenTargets, ReachTheirEndValues) {
    rect->setAnchoredPosition({10, 20});
    engine::UiTweens::AnchorPos(*rect, {110, 220}, 0.5f).SetEase(engine::Ease::Linear);
    // Tweens without SetEase run on the default ease; only their end values are checked, so the
    // curve does not matter.
    engine::UiTweens::SizeY(*rect, 300, 0.5f);
    engine::UiTweens::RotateZ(*rect, 450, 0.5f).SetEase(engine::Ease::Linear);
    engine::UiTweens::Color(*image, {1, 0, 0, 1}, 0.5f);
    engine::UiTweens::Fade(*group, 0.25f, 0.5f);
    engine::UiTweens::FillAmount(*image, 3.0f, 0.5f);  // the image clamps its fill
    Step();       // tweens created this frame first move in the next
    engine().StepSeconds(0.25);
    // 100 pixels in 0.5 s is 100 / 30 a frame, so the tolerance of one and a half frames is 5
    // pixels.
    EXPECT_NEAR(rect->anchoredPosition().x, 60.0f, 100.0f / 30.0f * 1.5f);  // halfway, give or take a frame
    engine().StepSeconds(0.5);
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(110, 220));
    // SizeY leaves the width at the 100 the rect started with.
    EXPECT_EQ(rect->sizeDelta(), glm::vec2(100, 300));
    // 450 degrees is one full turn and 90 more, and the angle reads back without the full turn.
    EXPECT_NEAR(rect->localEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(image->color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(group->alpha(), 0.25f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
}

TEST_F(UiTweenTargets, RelativeMovesAndShakesEndWhereTheyShould) {
    rect->setAnchoredPosition({100, 100});
    // Relative, so -40 is added to the start: 100 - 40 = 60. As an absolute target it would end at
    // -40.
    engine::UiTweens::AnchorPosY(*rect, -40, 0.2f).SetRelative();
    engine().StepSeconds(0.4);
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(100, 60));

    engine::ShakeOptions options;
    options.strength = {3, 3, 0};
    options.vibrato = 23;
    options.fadeOut = false;
    engine::UiTweens::ShakeAnchorPos(*rect, 0.25f, options).SetUnscaled();
    Step(5);
    EXPECT_NE(rect->anchoredPosition(), glm::vec2(100, 60));
    // Both axes can be at full strength together, 3 x 1.41 = about 4.24 from the start, which the
    // limit of 4.5 allows.
    EXPECT_LE(glm::length(rect->anchoredPosition() - glm::vec2(100, 60)), 3.0f * 1.5f);
    engine().StepSeconds(0.3);
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(100, 60));
}

TEST_F(UiTweenTargets, StopQuietlyWhenTheirObjectIsGone) {
    // Sits on an object of its own, so destroying the fixture's object leaves this tween's target
    // alive.
    auto* kept = engine::GameObject::Create("Kept")->AddComponent<engine::CanvasGroup>();
    engine::Tween gone = engine::UiTweens::Fade(*group, 0.0f, 1.0f);
    engine::Tween goneColour = engine::UiTweens::Color(*image, engine::Color{0, 0, 0, 1}, 1.0f);
    engine::Tween staying = engine::UiTweens::Fade(*kept, 0.0f, 1.0f);
    Step(2);
    // Capturing starts just before the destruction, so lines logged earlier do not count.
    engine::LogCapture log;
    engine::GameObject::Destroy(object);
    const float keptAlpha = kept->alpha();
    Step(2);
    EXPECT_FALSE(gone.IsActive());
    EXPECT_FALSE(goneColour.IsActive());
    EXPECT_TRUE(staying.IsActive()) << "only the tweens of the object that went stop";
    EXPECT_LT(kept->alpha(), keptAlpha);
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
}

}  // namespace
