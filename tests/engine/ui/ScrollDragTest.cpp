// Several fingers at once, a drag taking over a press, and scroll views dragged by the finger:
// held inside their bounds, gliding on after the release and slowing to a stop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/PointerRecorder.h"
#include "tests/engine/ui/UiScene.h"
#include "tests/support/EngineFixture.h"

namespace {

using uitest::CanvasObject;
using uitest::ImageComponent;
using uitest::Json;
using uitest::Rect;

// Feeds finger events to a running engine and checks two results: which press and hover events the
// UI objects report, and where a scroll view's content comes to rest. Tests queue events with Push
// and a Step lets the UI act on them, so a Step after each event fixes the order in which they are
// handled. PointerRecorder keeps what it hears in one shared list, which has to be cleared before
// a scene whose events are compared. ScrollDrag adds the scroll scene and a Drag that spreads one
// movement over several frames.
std::vector<std::string>& Events() { return uitest::PointerRecorder::Events(); }

Json Recorded() { return Json::array({ImageComponent(), {{"type", "PointerRecorder"}}}); }

class Fingers : public testsupport::EngineFixture {
protected:
    void Push(engine::DeviceEventKind kind, float x, float y, int finger) {
        engine().devices().Push({kind, x, y, {}, finger});
    }
    static constexpr auto Down = engine::DeviceEventKind::PointerDown;
    static constexpr auto Move = engine::DeviceEventKind::PointerMove;
    static constexpr auto Up = engine::DeviceEventKind::PointerUp;
};

TEST_F(Fingers, EachFingerHasItsOwnPressAndHover) {
    Events().clear();
    ASSERT_NE(LoadScene("Two", uitest::Scene(Json::array({CanvasObject("Canvas", {Rect("A", 0, 0, 200, 200, Recorded()),
                                                                                    Rect("B", 500, 0, 200, 200, Recorded())})}))),
              nullptr);
    Push(Down, 50, 50, 0);
    Step();
    Push(Down, 550, 50, 1);  // a second finger while the first still holds A
    Step();
    auto& ui = engine().Get<engine::UiSystem>();
    EXPECT_EQ(ui.pressedObject(0), engine::GameObject::Find("Canvas/A"));
    EXPECT_EQ(ui.pressedObject(1), engine::GameObject::Find("Canvas/B"));
    Push(Up, 50, 50, 0);
    Step();
    EXPECT_TRUE(ui.IsPointerDown(1)) << "lifting one finger leaves the other down";
    Push(Up, 550, 50, 1);
    Step();
    // Each exit follows its own click, because a lifted finger no longer hovers over anything.
    EXPECT_EQ(Events(), (std::vector<std::string>{"A:enter", "A:down", "B:enter", "B:down", "A:up", "A:click", "A:exit",
                                                  "B:up", "B:click", "B:exit"}));
}

/// A view of 400 x 300 at (100, 100) over content 400 x 900 anchored to its top, with a pressable
/// row inside; the view scrolls vertically.
Json ScrollScene(bool inertia = true) {
    Json content = {{"name", "Content"},
                    {"components",
                     {{{"type", "RectTransform"},
                       {"fields", {{"anchorMin", {0, 1}}, {"anchorMax", {0, 1}}, {"pivot", {0, 1}}, {"sizeDelta", {400, 900}}}}}}},
                    {"children", {Rect("Row", 0, -100, 400, 100, Recorded())}}};
    // Rect anchors to the bottom-left corner, so the row is re-anchored to the content's top here;
    // components[0] is the RectTransform because Rect inserts it first. The pivot stays at the
    // bottom, so -100 lays the row over the content's top 100 pixels: screen y 300 to 400, where a
    // press at 350 hits it and one at 150 does not.
    content["children"][0]["components"][0]["fields"]["anchorMin"] = {0, 1};
    content["children"][0]["components"][0]["fields"]["anchorMax"] = {0, 1};
    Json view = Rect("View", 100, 100, 400, 300,
                     Json::array({ImageComponent(), {{"type", "Mask"}},
                                  {{"type", "ScrollRect"}, {"fields", {{"content", "Canvas/View/Content"}, {"inertia", inertia}}}}}),
                     {content});
    return Json::array({CanvasObject("Canvas", {view})});
}

class ScrollDrag : public Fingers {
protected:
    void Load(bool inertia = true) {
        Events().clear();
        ASSERT_NE(LoadScene("Scroll", uitest::Scene(ScrollScene(inertia))), nullptr);
        content = dynamic_cast<engine::RectTransform*>(engine::GameObject::Find("Canvas/View/Content")->transform());
        scroll = engine::GameObject::Find("Canvas/View")->GetComponent<engine::ScrollRect>();
    }
    /// Drags finger 0 from (300, y0) to (300, y1) in `steps` frames.
    void Drag(float y0, float y1, int steps, bool release = true) {
        Push(Down, 300, y0, 0);
        Step();
        for (int i = 1; i <= steps; ++i) {
            // Even steps that end exactly on y1: from 350 to 550 in 10 steps the finger is at 370,
            // 390 and so on up to 550.
            Push(Move, 300, y0 + (y1 - y0) * static_cast<float>(i) / static_cast<float>(steps), 0);
            Step();
        }
        // The finger stays down, so the caller can look at the drag in progress and must push the
        // Up itself.
        if (!release) return;
        Push(Up, 300, y1, 0);
        Step();
    }
    // Grows as the finger moves up: 0 shows the content's top, and 900 - 300 = 600 shows its
    // bottom.
    float y() const { return content->anchoredPosition().y; }
    engine::RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
};

TEST_F(ScrollDrag, TheContentFollowsTheFingerAndTheDragTakesThePressOver) {
    Load(false);
    Drag(350, 550, 10, false);  // from the row, up
    EXPECT_NEAR(y(), 200.0f, 1e-3f);
    EXPECT_TRUE(scroll->isDragging());
    Push(Up, 300, 550, 0);
    Step();
    EXPECT_NEAR(y(), 200.0f, 1e-3f) << "without inertia it stops where it was let go";
    // Neither an up nor a click may appear, or scrolling from a row would also activate it.
    EXPECT_EQ(Events(), (std::vector<std::string>{"Row:enter", "Row:down", "Row:exit"}))
        << "the row the drag began on is not released";
}

TEST_F(ScrollDrag, TheContentStaysInsideItsBounds) {
    Load(false);
    // The finger travels 1250 pixels, more than twice the 600 there are to scroll.
    Drag(150, 1400, 20);
    EXPECT_NEAR(y(), 600.0f, 1e-3f) << "the content's bottom stops at the view's bottom";
    // A drag has to begin inside the view, so the way back takes three of them: 600 to 350, to
    // 100, then held at 0 instead of -150.
    Drag(350, 100, 10);
    Drag(350, 100, 10);
    Drag(350, 100, 10);
    EXPECT_NEAR(y(), 0.0f, 1e-3f) << "its top stops at the view's top";
}

TEST_F(ScrollDrag, ALetGoContentGlidesOnAndSlowsToAStop) {
    Load(true);
    // 20 pixels a frame at 60 frames a second, about 1200 pixels a second.
    Drag(150, 250, 5);
    const float released = y();
    ASSERT_GT(scroll->velocity().y, 100.0f);
    Step(10);
    const float gliding = y();
    EXPECT_GT(gliding, released) << "it carries on in the direction it was thrown";
    Step(600);
    // Compared exactly: the slowing glide has to reach zero, not just come close to it.
    EXPECT_EQ(scroll->velocity(), glm::vec2(0.0f));
    const float stopped = y();
    Step(10);
    EXPECT_EQ(y(), stopped);
    EXPECT_LE(stopped, 600.0f);
}

TEST_F(ScrollDrag, AGlideEndsAtTheBound) {
    Load(true);
    // About 183 pixels a frame. The finger's 550 pixels leave the content some 50 short of the
    // bound, so the glide has to cover the rest and lose its speed there.
    Drag(150, 700, 3);  // a hard throw towards the end
    Step(300);
    EXPECT_NEAR(y(), 600.0f, 1e-3f);
    EXPECT_EQ(scroll->velocity(), glm::vec2(0.0f));
}

TEST_F(ScrollDrag, AShortPressIsNoDrag) {
    Load(true);
    Push(Down, 300, 350, 0);
    Step();
    Push(Move, 300, 355, 0);  // less than the drag threshold
    Step();
    Push(Up, 300, 355, 0);
    Step();
    EXPECT_EQ(y(), 0.0f);
    EXPECT_EQ(Events(), (std::vector<std::string>{"Row:enter", "Row:down", "Row:up", "Row:click", "Row:exit"}));
}

}  // namespace
