// The UI pass keeps its element list from frame to frame. Whatever changes in the UI, the kept
// list must read exactly as one built from scratch: the same elements in the same draw order,
// with the same screen corners, alpha, pointer targets and clips.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiScene.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using uitest::CanvasObject;
using uitest::ImageComponent;
using uitest::Json;
using uitest::Rect;

// The main test loads one scene, applies one change from a table and checks the kept element list
// against a rebuilt one. Describe turns a list into text, and the test takes that text three
// times: before the change, after it with the kept list, and after Rebuild. The last two must be
// equal and the first must differ, so a change without effect cannot pass. A separate test at the
// end checks how components are looked up by type.
Json Images() { return Json::array({ImageComponent()}); }

// Two overlay canvases (one scaled with the screen), a world-space canvas seen by a camera, a
// group, a mask, a child stretched over its parent and a plain transform between UI objects.
std::string TheScene() {
    Json stretch = Rect("Stretch", 0, 0, -20, -20, Images());
    // Index 0 is the rectangle, which Rect puts before the components passed in. The far anchor
    // follows the parent's corner, so this child's own corners depend on the parent's size, which
    // one of the changes alters.
    stretch["components"][0]["fields"]["anchorMax"] = {1, 1};
    Json panel = Rect("Panel", 100, 100, 400, 300, Json::array({ImageComponent(), {{"type", "CanvasGroup"}}}),
                      {Rect("A", 10, 10, 50, 50, Images()), Rect("B", 100, 10, 50, 50, Images()), stretch});
    // The child is 300 wide in a mask of 200, so part of it lies outside and the clip matters.
    Json mask = Rect("Mask", 600, 100, 200, 200, Json::array({ImageComponent(), {{"type", "Mask"}}}),
                     {Rect("C", 50, 50, 300, 300, Images())});
    // Plain has no rectangle, yet D below it must still be found and drawn. One change turns it
    // into a rectangle later.
    Json plain = {{"name", "Plain"}, {"children", {Rect("D", 900, 500, 60, 60, Images())}}};
    Json scaled = {{"name", "Scaled"},
                   {"components", {{{"type", "Canvas"}, {"fields", {{"sortingOrder", 1}}}}}},
                   {"children", {Rect("E", 0, 0, 100, 100, Images())}}};
    // Its size is in world units, so the screen corners of F depend on the camera, which one of
    // the changes moves.
    Json world = {{"name", "World"},
                  {"components", {{{"type", "Canvas"}, {"fields", {{"renderMode", "WorldSpace"}}}}}},
                  {"children", {Rect("F", 0, 0, 2, 2, Images())}}};
    Json camera = {{"name", "Camera"}, {"position", {0, 0, -10}}, {"components", {{{"type", "Camera"}}}}};
    return uitest::Scene(Json::array({CanvasObject("Canvas", {panel, mask, plain}), scaled, world, camera}));
}

// Two lists count as equal when these texts are equal, so only what is printed here is compared. A
// new element property that the kept list could get wrong has to be added to the line. Corners are
// printed with two decimals, which hides rounding differences between the two ways of building.
std::string Describe(const engine::UiSystem& ui) {
    std::string text;
    char line[256];
    for (const engine::UiElement& e : ui.elements()) {
        // The graphic is followed only while the life record still names an object. An element
        // left over from a destroyed object prints as "(removed)", which a rebuilt list would not
        // show.
        const GameObject* object = e.life && e.life->object ? e.graphic->gameObject() : nullptr;
        std::snprintf(line, sizeof line, "%s on %s: (%.2f %.2f) (%.2f %.2f) (%.2f %.2f) (%.2f %.2f) a=%.2f t=%d b=%d d=%d clip=%d/%d\n",
                      object ? object->name().c_str() : "(removed)", e.canvas->gameObject()->name().c_str(),
                      e.screen[0].x, e.screen[0].y, e.screen[1].x, e.screen[1].y, e.screen[2].x, e.screen[2].y,
                      e.screen[3].x, e.screen[3].y, e.alpha, e.target, e.blocksRaycasts, e.drawn, e.hitClip,
                      e.drawClip);
        text += line;
    }
    for (const engine::UiClip& c : ui.clips()) {
        std::snprintf(line, sizeof line, "clip (%.2f %.2f %.2f %.2f) under %d\n", c.bounds.x, c.bounds.y,
                      c.bounds.width, c.bounds.height, c.parent);
        text += line;
    }
    return text;
}

// Nothing is checked on the way, so the path must name an object in the scene whose transform is a
// rectangle.
engine::RectTransform& RectOf(const char* path) { return *GameObject::Find(path)->transform()->As<engine::RectTransform>(); }
// The same holds here: the object must exist and carry a T.
template <class T>
T& On(const char* path) {
    return *GameObject::Find(path)->GetComponent<T>();
}

struct Change {
    // Becomes the end of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::function<void()> apply;
};
// GoogleTest finds this by the argument's type and prints the name for a failing case. Without it
// the raw bytes of the struct would be shown.
void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

// The table is built before any scene is loaded, so each entry looks up its objects by path when
// it is applied and not earlier. Some entries call setters and others assign a member directly, so
// the kept list cannot rely on being told of every change.
std::vector<Change> Changes() {
    return {
        {"AnElementMoves", [] { RectOf("Canvas/Panel/A").setAnchoredPosition({30, 40}); }},
        {"AParentGrowsUnderAStretchedChild", [] { RectOf("Canvas/Panel").setSizeDelta({500, 350}); }},
        {"APositionIsWrittenThroughTheTransform",
         [] { GameObject::Find("Canvas/Panel/B")->transform()->setLocalPosition({-50, 20, 0}); }},
        {"AParentTurnsAndScales",
         [] {
             // A turned and mirrored panel puts its children's corners in a new order and off the
             // axes, so all four have to be worked out again.
             RectOf("Canvas/Panel").setLocalEulerAngles({0, 0, 30});
             RectOf("Canvas/Panel").setLocalScale({-1, 2, 1});
         }},
        {"AGroupFadesAndLetsThePointerThrough",
         [] {
             On<engine::CanvasGroup>("Canvas/Panel").setAlpha(0.25f);
             On<engine::CanvasGroup>("Canvas/Panel").blocksRaycasts = false;
         }},
        {"AGraphicStopsTakingThePointer", [] { On<engine::Image>("Canvas/Panel/A").setRaycastTarget(false); }},
        {"AGraphicLeavesItsMask", [] { On<engine::Image>("Canvas/Mask/C").setMaskable(false); }},
        {"AMaskHidesItsGraphic", [] { On<engine::Mask>("Canvas/Mask").showMaskGraphic = false; }},
        {"AMaskMovesOverItsChild", [] { RectOf("Canvas/Mask").setAnchoredPosition({650, 80}); }},
        {"APanelIsDeactivated", [] { GameObject::Find("Canvas/Panel")->SetActive(false); }},
        {"AGraphicIsDisabled", [] { On<engine::Image>("Canvas/Panel/B").setEnabled(false); }},
        {"AMaskIsDisabled", [] { On<engine::Mask>("Canvas/Mask").setEnabled(false); }},
        {"SiblingsAreReordered", [] { RectOf("Canvas/Panel/A").SetAsLastSibling(); }},
        {"ACanvasChangesItsSortingOrder", [] { On<engine::Canvas>("Scaled").sortingOrder = -1; }},
        {"AnElementMovesToAnotherCanvas", [] { GameObject::Find("Canvas/Panel/A")->SetParent(GameObject::Find("Scaled")); }},
        {"AnImageIsAdded",
         [] {
             GameObject* added = GameObject::Create("Added", GameObject::Find("Canvas/Panel"));
             added->AddComponent<engine::Image>();
         }},
        {"AnObjectIsDestroyed", [] { GameObject::Destroy(GameObject::Find("Canvas/Panel/A")); }},
        {"APlainTransformBecomesARectangle", [] { GameObject::Find("Canvas/Plain")->AddComponent<engine::RectTransform>(); }},
        {"TheScreenIsResized", [] { engine::Display::SetSize(1280, 720); }},
        {"TheCameraMoves", [] { GameObject::Find("Camera")->transform()->setLocalPosition({1, 2, -10}); }},
    };
}

class KeptElementList : public testsupport::EngineFixture, public ::testing::WithParamInterface<Change> {};

TEST_P(KeptElementList, ReadsAsOneBuiltFromScratchAfterAChange) {
    ASSERT_NE(LoadScene("Kept", TheScene()), nullptr);
    Step();
    auto& ui = engine().Get<engine::UiSystem>();
    // Without this first refresh there would be no list to keep, and the one read after the change
    // might simply be new.
    ui.Refresh();
    const std::string before = Describe(ui);

    GetParam().apply();
    Step();
    ui.Refresh();
    // Taken before Rebuild, which replaces the very list being judged.
    const std::string kept = Describe(ui);
    ui.Rebuild();
    EXPECT_EQ(kept, Describe(ui));
    EXPECT_NE(kept, before) << "the change should show in the elements";
}

INSTANTIATE_TEST_SUITE_P(Table, KeptElementList, ::testing::ValuesIn(Changes()),
                         [](const ::testing::TestParamInfo<Change>& param) { return std::string(param.param.name); });

// A family is found by its kind, a class inside it only as itself.
TEST(ComponentKinds, FindAFamilyByItsKindAndASubclassOnlyAsItself) {
    // A plain TEST has no fixture, and objects need a living engine. Declared first, it outlives
    // everything the test makes.
    engine::Engine engine;
    GameObject* label = GameObject::Create("Label");
    auto* text = label->AddComponent<engine::RichText>();
    EXPECT_EQ(label->GetComponent<engine::Graphic>(), text);
    // RichText and Image are both graphics, but asking for one must not return the other.
    EXPECT_EQ(label->GetComponent<engine::Image>(), nullptr);
    EXPECT_EQ(label->GetComponent<engine::RichText>(), text);
    // Nobody added a rectangle here: it came with the text.
    EXPECT_NE(label->GetComponent<engine::RectTransform>(), nullptr);
    EXPECT_EQ(label->GetComponent<engine::Canvas>(), nullptr);
}

}  // namespace
