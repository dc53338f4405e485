// The UI rectangle model: anchors, pivot, size and scale to screen corners; keeping the world
// position through re-anchoring and re-parenting; the canvas scaler; scroll-view positions.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiScene.h"
#include "tests/support/EngineFixture.h"

namespace {

using uitest::CanvasObject;
using uitest::Json;
using uitest::Rect;

// Compares each axis on its own, with a tolerance of a thousandth of a unit for rounding in the
// transforms.
void ExpectNear(const glm::vec2& actual, const glm::vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class RectLayout : public testsupport::EngineFixture {
protected:
    // Gives null when the path finds no object or when the object's transform is not a
    // RectTransform.
    engine::RectTransform* RectOf(const char* path) {
        engine::GameObject* object = engine::GameObject::Find(path);
        return object ? dynamic_cast<engine::RectTransform*>(object->transform()) : nullptr;
    }
    // The return type has to stay void, because ASSERT_NE returns from the function it stands in.
    void LoadPanel() {
        // A 400 x 200 panel with its bottom-left corner at (100, 100).
        ASSERT_NE(LoadScene("Layout", uitest::Scene(Json::array({CanvasObject("Canvas", {Rect("Panel", 100, 100, 400, 200)})}))),
                  nullptr);
    }
};

// The size is the anchors' span plus the size delta, and the pivot sits at the anchored position
// measured from the anchor. Corner 0 is the bottom left and corner 2 the top right.
TEST_F(RectLayout, AnchorsPivotAndSizePlaceTheCorners) {
    LoadPanel();
    engine::GameObject* child = engine::GameObject::Create("Child", engine::GameObject::Find("Canvas/Panel"));
    auto* rect = child->AddComponent<engine::RectTransform>();
    struct Case {
        glm::vec2 anchorMin, anchorMax, pivot, position, size;
        glm::vec2 bottomLeft, topRight;
    };
    // The panel covers (100, 100) to (500, 300). In the first case the pivot lands on its centre
    // (300, 200), and half of 100 x 50 on either side gives (250, 175) to (350, 225). In the third
    // the size is 400 - 40 by 200 - 40, so 360 x 160 around the same centre gives (120, 120) to
    // (480, 280).
    const Case cases[] = {
        // centred point anchor, centred pivot
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {250, 175}, {350, 225}},
        // top-right corner anchor, pivot at the top right, pushed in
        {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}, {440, 240}, {490, 290}},
        // stretched over the parent with 20-unit insets
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {120, 120}, {480, 280}},
        // stretched horizontally along the bottom
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 30}, {100, 105}, {500, 135}},
    };
    for (const Case& c : cases) {
        // One rectangle serves all the cases, so every round sets all of its layout values and
        // nothing carries over from the round before.
        rect->setAnchors(c.anchorMin, c.anchorMax);
        rect->setPivot(c.pivot);
        rect->setSizeDelta(c.size);
        rect->setAnchoredPosition(c.position);
        const auto corners = engine::UiSystem::ScreenCorners(*rect);
        ExpectNear(corners[0], c.bottomLeft);
        ExpectNear(corners[2], c.topRight);
    }
}

TEST_F(RectLayout, ScaleAndRotationTurnAboutThePivot) {
    LoadPanel();
    engine::RectTransform* panel = RectOf("Canvas/Panel");
    panel->setPivot({0.5f, 0.5f});
    // With a centred pivot, (300, 200) keeps the panel where it was loaded. Scaling 400 x 200 by
    // 0.5 and 2 then gives 200 x 400 around that point.
    panel->setAnchoredPosition({300, 200});
    panel->setLocalScale({0.5f, 2.0f, 1.0f});
    auto corners = engine::UiSystem::ScreenCorners(*panel);
    ExpectNear(corners[0], {200, 0});
    ExpectNear(corners[2], {400, 400});
    // The scale goes back to one so that the next corners show the rotation alone.
    panel->setLocalScale({1, 1, 1});
    panel->setLocalEulerAngles({0, 0, 90});
    corners = engine::UiSystem::ScreenCorners(*panel);
    // The corner's offset from the pivot, (-200, -100), turns a quarter counter-clockwise into
    // (100, -200), which puts it at (400, 0).
    ExpectNear(corners[0], {400, 0});  // the bottom-left corner swings to the bottom right
}

TEST_F(RectLayout, ReanchoringAndReparentingKeepTheWorldPosition) {
    LoadPanel();
    engine::GameObject* other = engine::GameObject::Create("Other", engine::GameObject::Find("Canvas"));
    auto* otherRect = other->AddComponent<engine::RectTransform>();
    otherRect->setAnchors({0, 0}, {0, 0});
    otherRect->setPivot({0, 0});
    otherRect->setSizeDelta({800, 600});
    otherRect->setAnchoredPosition({700, 50});
    // The new parent is scaled, so keeping the child's place on screen also means undoing a factor
    // of two in its size and position.
    otherRect->setLocalScale({2, 2, 1});

    engine::GameObject* child = engine::GameObject::Create("Child", engine::GameObject::Find("Canvas/Panel"));
    auto* rect = child->AddComponent<engine::RectTransform>();
    rect->setSizeDelta({60, 30});
    // The anchors and pivot keep their defaults, which the sums below take to be centred: the
    // child's centre is at (315, 180) and its corners run from (285, 165) to (345, 195).
    rect->setAnchoredPosition({15, -20});
    const auto before = engine::UiSystem::ScreenCorners(*rect);

    // Only the description of the rectangle may change here, not its place, so all four corners
    // are compared with those taken before.
    rect->SetAnchorsAndPivotKeepingWorldPosition({0, 1}, {0, 1}, {0, 1});
    auto after = engine::UiSystem::ScreenCorners(*rect);
    for (int i = 0; i < 4; ++i) ExpectNear(after[static_cast<std::size_t>(i)], before[static_cast<std::size_t>(i)]);
    // Anchored to the panel's top left, the pivot at the child's own top left.
    ExpectNear(rect->anchoredPosition(), {200 + 15 - 30, -100 - 20 + 15});

    // The flag asks for the world position to be kept across the change of parent.
    child->SetParent(other, true);
    after = engine::UiSystem::ScreenCorners(*rect);
    for (int i = 0; i < 4; ++i) ExpectNear(after[static_cast<std::size_t>(i)], before[static_cast<std::size_t>(i)]);
    // Corner 1 is the top left, at y 195. In the new parent's units that is (195 - 50) / 2 = 72.5
    // above its bottom, and measured from its top at 600 it is -527.5.
    EXPECT_NEAR(rect->anchoredPosition().y, (before[1].y - 50.0f) / 2.0f - 600.0f, 1e-3f);
}

TEST_F(RectLayout, TheScalerFitsTheReferenceResolutionToTheScreen) {
    struct Case {
        glm::ivec2 screen;
        float match;
        float scale;
    };
    // The expected values follow from a reference of 1920 x 1080. Match 0 takes the width ratio
    // and match 1 the height ratio, and between them the two blend as powers: for 3840 x 1080 at
    // 0.5 the ratios 2 and 1 give the square root of 2.
    const Case cases[] = {{{1920, 1080}, 0.0f, 1.0f}, {{1280, 720}, 0.0f, 2.0f / 3.0f}, {{3840, 1080}, 1.0f, 1.0f},
                          {{3840, 1080}, 0.0f, 2.0f}, {{3840, 1080}, 0.5f, 1.41421f}};
    ASSERT_NE(LoadScene("Scaled", R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}]}]})"), nullptr);
    auto* canvas = engine::GameObject::Find("Canvas")->GetComponent<engine::Canvas>();
    for (const Case& c : cases) {
        engine::Display::SetSize(c.screen.x, c.screen.y);
        canvas->matchWidthOrHeight = c.match;
        // A frame runs between changing the screen or the match value and reading the scale
        // factor.
        Step();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        // Whatever the scale, the canvas has to cover exactly the whole screen in pixels.
        const auto corners = engine::UiSystem::ScreenCorners(*canvas->rectTransform());
        ExpectNear(corners[0], {0, 0});
        ExpectNear(corners[2], glm::vec2(c.screen));
    }
}

TEST_F(RectLayout, ScrollPositionsRunFromTopToBottom) {
    // A 300-high view over content whose top starts at the view's top.
    ASSERT_NE(LoadScene("Scroll", uitest::Scene(Json::array({CanvasObject(
                                      "Canvas", {Rect("View", 100, 100, 400, 300,
                                                      Json::array({{{"type", "ScrollRect"},
                                                                    {"fields", {{"content", "Canvas/View/Content"}}}}}),
                                                      {Rect("Content", 0, 0, 400, 900)})})}))),
              nullptr);
    engine::RectTransform* content = RectOf("Canvas/View/Content");
    // Anchored and pivoted at the top left, the content's y is the distance it has been scrolled:
    // 0 at the top and 900 - 300 = 600 at the bottom.
    content->SetAnchorsAndPivotKeepingWorldPosition({0, 1}, {0, 1}, {0, 1});
    content->setAnchoredPosition({0, 0});
    auto* scroll = engine::GameObject::Find("Canvas/View")->GetComponent<engine::ScrollRect>();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
    scroll->setVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(content->anchoredPosition().y, 600.0f, 1e-3f);
    // Position 1 is the top and 0 the bottom, so 0.25 means (1 - 0.25) * 600 = 450 units scrolled.
    scroll->setVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(content->anchoredPosition().y, 450.0f, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4f);
    // 7 counts as 1, the top, so the content returns to y 0.
    scroll->setVerticalNormalizedPosition(7.0f);  // clamped
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 1e-3f);
    // Content 200 high in a view of 300 leaves no distance to scroll, and the position then reads
    // exactly 0.
    content->setSizeDelta({400, 200});  // no taller than the view
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
}

}  // namespace
