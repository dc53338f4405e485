// Pointer routing over the UI: hit tests in draw order with canvas groups and masks, and the
// order of enter, down, up, click and exit events along pointer paths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/PointerRecorder.h"
#include "tests/engine/ui/UiScene.h"
#include "tests/support/EngineFixture.h"

namespace {

using uitest::CanvasObject;
using uitest::ImageComponent;
using uitest::Json;
using uitest::Rect;

// The journal is static and outlives a single test, so a test that compares it has to clear it
// first.
std::vector<std::string>& Events() { return uitest::PointerRecorder::Events(); }

// The components of an element under test: an image for the hit test and a recorder for the
// journal. The fields go to the image only.
Json Recorded(Json fields = Json::object()) {
    return Json::array({ImageComponent(fields), {{"type", "PointerRecorder"}}});
}

// One device event and the screen position it happens at.
struct Input {
    engine::DeviceEventKind kind;
    float x, y;
};
constexpr auto Down = engine::DeviceEventKind::PointerDown;
constexpr auto Move = engine::DeviceEventKind::PointerMove;
constexpr auto Up = engine::DeviceEventKind::PointerUp;

// One row of the path table: the scene, the inputs in order, and the complete journal they must
// leave. With mouse set the pointer hovers without being pressed.
struct PathCase {
    const char* name;
    Json objects;
    std::vector<Input> inputs;
    std::vector<std::string> expected;
    bool mouse = false;
};

// A at (0,0)-(200,200); B overlaps its top right quarter and is drawn after it.
Json Overlapping(Json bFields = Json::object(), Json bExtra = Json::array()) {
    // Both parameters change B alone. (50, 50) lies only in A, (250, 250) only in B and (150, 150)
    // in both, so a press at (150, 150) that reaches A shows that B let it through.
    Json b = Recorded(bFields);
    for (auto& c : bExtra) b.push_back(c);
    return Json::array({CanvasObject("Canvas", {Rect("A", 0, 0, 200, 200, Recorded()), Rect("B", 100, 100, 200, 200, b)})});
}

// In ReleaseGoesToThePressedElement the pointer slides from A to B while held: A still gets the
// up, but no click follows because the release is over B. In the mask row (200, 200) is inside C
// yet outside the 100-unit mask, so A is hit instead. In the bubbling row (10, 10) hits Plain,
// which has no recorder, and P handles it; at (120, 120) K takes the down alone, while enter and
// exit reach K first and then P.
std::vector<PathCase> Cases() {
    return {
        {"TapRunsEnterDownUpClickExit", Overlapping(), {{Down, 50, 50}, {Up, 50, 50}},
         {"A:enter", "A:down", "A:up", "A:click", "A:exit"}},
        {"TheLastSiblingIsOnTop", Overlapping(), {{Down, 150, 150}, {Up, 150, 150}},
         {"B:enter", "B:down", "B:up", "B:click", "B:exit"}},
        {"ReleaseGoesToThePressedElement", Overlapping(), {{Down, 50, 50}, {Move, 250, 250}, {Up, 250, 250}},
         {"A:enter", "A:down", "A:exit", "B:enter", "A:up", "B:exit"}},
        {"AGroupThatBlocksNoRaycastsLetsThePointerThrough",
         Overlapping({}, Json::array({{{"type", "CanvasGroup"}, {"fields", {{"blocksRaycasts", false}}}}})),
         {{Down, 150, 150}, {Up, 150, 150}}, {"A:enter", "A:down", "A:up", "A:click", "A:exit"}},
        {"AnInvisibleGroupStillTakesThePointer",
         Overlapping({}, Json::array({{{"type", "CanvasGroup"}, {"fields", {{"alpha", 0.0}}}}})),
         {{Down, 150, 150}, {Up, 150, 150}}, {"B:enter", "B:down", "B:up", "B:click", "B:exit"}},
        {"AGraphicThatIsNoRaycastTargetIsSkipped", Overlapping({{"raycastTarget", false}}),
         {{Down, 150, 150}, {Up, 150, 150}}, {"A:enter", "A:down", "A:up", "A:click", "A:exit"}},
        {"AMaskHidesItsChildrenFromThePointerOutsideIt",
         Json::array({CanvasObject("Canvas", {Rect("A", 0, 0, 400, 400, Recorded()),
                                              Rect("M", 0, 0, 100, 100, Json::array({ImageComponent(), {{"type", "Mask"}}}),
                                                   {Rect("C", 0, 0, 300, 300, Recorded())})})}),
         {{Down, 50, 50}, {Up, 50, 50}, {Down, 200, 200}, {Up, 200, 200}},
         {"C:enter", "C:down", "C:up", "C:click", "C:exit", "A:enter", "A:down", "A:up", "A:click", "A:exit"}},
        {"EventsBubbleToTheNearestHandlerAndEnterLeafFirst",
         Json::array({CanvasObject("Canvas", {Rect("P", 0, 0, 300, 300, Recorded(),
                                                   {Rect("Plain", 0, 0, 50, 50, Json::array({ImageComponent()})),
                                                    Rect("K", 100, 100, 50, 50, Recorded())})})}),
         {{Down, 10, 10}, {Up, 10, 10}, {Down, 120, 120}, {Up, 120, 120}},
         {"P:enter", "P:down", "P:up", "P:click", "P:exit", "K:enter", "P:enter", "K:down", "K:up", "K:click",
          "K:exit", "P:exit"}},
        {"AHigherSortingOrderCanvasIsOnTop",
         Json::array({CanvasObject("Top", {Rect("T", 0, 0, 100, 100, Recorded())}, 5),
                      CanvasObject("Low", {Rect("L", 0, 0, 100, 100, Recorded())}, 0)}),
         {{Down, 50, 50}, {Up, 50, 50}}, {"T:enter", "T:down", "T:up", "T:click", "T:exit"}},
        {"ATouchHoversNothingWhileLifted", Overlapping(), {{Move, 50, 50}, {Move, 150, 150}}, {}},
        {"AMouseHoversAndStaysAfterRelease", Overlapping(), {{Move, 50, 50}, {Down, 50, 50}, {Up, 50, 50}, {Move, 500, 500}},
         {"A:enter", "A:down", "A:up", "A:click", "A:exit"}, true},
    };
}

class PointerPaths : public testsupport::EngineFixture, public ::testing::WithParamInterface<PathCase> {};

TEST_P(PointerPaths, DeliverEventsInOrder) {
    const PathCase& c = GetParam();
    Events().clear();
    // Touch and mouse differ in when hovering ends: a touch exits with the release, a mouse only
    // when it moves away.
    engine().Get<engine::UiSystem>().touchMode = !c.mouse;
    ASSERT_NE(LoadScene("Pointer", uitest::Scene(c.objects)), nullptr);
    for (const Input& input : c.inputs) {
        engine().devices().Push({input.kind, input.x, input.y, {}, 0});
        // A frame runs after each input, so a down and an up at the same point are not squeezed
        // into one frame.
        Step();
    }
    // The whole list is compared, so an extra, missing or reordered event fails the row. The row
    // with no expected events relies on this.
    EXPECT_EQ(Events(), c.expected);
}

// The row's name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Table, PointerPaths, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<PathCase>& param) { return std::string(param.param.name); });

class PointerState : public testsupport::EngineFixture {
protected:
    // Runs a frame after the event, so the state a test reads next already reflects it.
    void Push(engine::DeviceEventKind kind, float x, float y) {
        engine().devices().Push({kind, x, y, {}, 0});
        Step();
    }
};

TEST_F(PointerState, KnowsWhetherTheHeldElementIsStillUnderThePointer) {
    ASSERT_NE(LoadScene("Held", uitest::Scene(Overlapping())), nullptr);
    auto& ui = engine().Get<engine::UiSystem>();
    engine::GameObject* a = engine::GameObject::Find("Canvas/A");
    Push(Down, 50, 50);
    EXPECT_TRUE(ui.IsPointerOver(a));
    EXPECT_EQ(ui.pressedObject(), a);
    // (500, 500) is outside both A and B, so the held pointer is over nothing.
    Push(Move, 500, 500);
    EXPECT_FALSE(ui.IsPointerOver(a));
    EXPECT_EQ(ui.pointerPosition(), glm::vec2(500, 500));
    Push(Move, 20, 20);
    EXPECT_TRUE(ui.IsPointerOver(a));
    // The release point still lies in A, so the false result below comes from the lift itself and
    // not from the position.
    Push(Up, 20, 20);
    EXPECT_FALSE(ui.IsPointerOver(a));
    EXPECT_EQ(ui.pressedObject(), nullptr);
}

TEST_F(PointerState, AnElementThatMovesUnderAHeldPointerIsEntered) {
    Events().clear();
    ASSERT_NE(LoadScene("Moving", uitest::Scene(Overlapping())), nullptr);
    // The press lands on empty canvas, so nothing is entered or pressed yet.
    Push(Down, 1000, 1000);
    auto* b = dynamic_cast<engine::RectTransform*>(engine::GameObject::Find("Canvas/B")->transform());
    // B now covers (1000, 1000), where the pointer is held.
    b->setAnchoredPosition({950, 950});
    // No device event is pushed for this frame, so the enter has to come from hit testing the
    // resting pointer again. No down follows, since the press began before B was there.
    Step();
    EXPECT_EQ(Events(), (std::vector<std::string>{"B:enter"}));
}

TEST_F(PointerState, HitTestsHonourRotationAndScale) {
    ASSERT_NE(LoadScene("Turned", uitest::Scene(Json::array({CanvasObject("Canvas", {Rect("A", 500, 500, 200, 20, Recorded())})}))), nullptr);
    auto* a = dynamic_cast<engine::RectTransform*>(engine::GameObject::Find("Canvas/A")->transform());
    a->setPivot({0.5f, 0.5f});
    // The pivot moves to the bar's centre, (500 + 100, 500 + 10), which leaves the rectangle in
    // place and makes it turn about its middle.
    a->setAnchoredPosition({600, 510});
    a->setLocalEulerAngles({0, 0, 90});
    auto& ui = engine().Get<engine::UiSystem>();
    // Upright, the bar covers x 590 to 610 and y 410 to 610. The first point is inside only after
    // the turn, the second only before it.
    EXPECT_EQ(ui.RaycastNow({600, 600}), a->gameObject());  // the bar now stands upright
    EXPECT_EQ(ui.RaycastNow({680, 510}), nullptr);
    // Doubling the length stretches the bar to y 310 to 710, so (600, 690) also shows that the
    // scale counts.
    a->setLocalScale({-2, 1, 1});  // a mirrored element is still hit
    EXPECT_EQ(ui.RaycastNow({600, 690}), a->gameObject());
}

}  // namespace
