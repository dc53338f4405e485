// Grid, list and scroll-grid menus: the pointer driving the selection and the cursor, building a
// scroll grid from its slot template, clamping cells, and scrolling to keep the selection in view.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/data/ResourceDatabase.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/CanvasGroup.h"
#include "game/InputSystemPlus/Examples/ScrollGridExample.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "game/InputSystemPlus/UI/Menus/BaseScrollGridMenu.h"
#include "game/InputSystemPlus/UI/Menus/GridMenuCursor.h"
#include "game/InputSystemPlus/UI/Menus/HorizontalListMenu.h"
#include "game/InputSystemPlus/UI/Menus/VerticalListMenu.h"
#include "tests/game/InputSystemPlus/MenuFixture.h"
#include "tests/game/InputSystemPlus/SteeredMenus.h"

namespace {

using menutest::Element;
using menutest::Json;

// A 20 by 20 picture at its parent's origin. The cursor refers to four of these by path, so the
// names given here must match the ends of the paths built in Cursor.
Json Claw(const std::string& name) { return Element(name, 0, 0, 20, 20, Json::array({{{"type", "Image"}}})); }

/// A cursor "Cursor" under `parent`, hidden, with its four claws.
Json Cursor(const std::string& parent) {
    // The claws are wired by full path, so `parent` must be the path of the object that really
    // receives the cursor. With "Canvas/Menu" the first one becomes "Canvas/Menu/Cursor/BL".
    const std::string at = parent + "/Cursor/";
    Json cursor = Element("Cursor", 0, 0, 200, 100,
                          Json::array({{{"type", "GridMenuCursor"},
                                        {"fields",
                                         {{"bottomLeftClaw", at + "BL"}, {"bottomRightClaw", at + "BR"},
                                          {"topRightClaw", at + "TR"}, {"topLeftClaw", at + "TL"}}}}}),
                          Json::array({Claw("BL"), Claw("BR"), Claw("TR"), Claw("TL")}));
    // The object starts inactive, so a test that later sees the cursor shown knows that the menu
    // did it. It also means that a lookup has to include inactive objects.
    cursor["active"] = false;
    return cursor;
}

// x and y place the lower left corner: a button at (400, 600) with the default size covers x 400
// to 600 and y 600 to 700, which is how the tests choose their pointer positions.
Json SlotButton(const std::string& name, float x, float y, float w = 200, float h = 100) {
    return Element(name, x, y, w, h, Json::array({{{"type", "Image"}}, {{"type", "ScrollGridButton"}}}));
}

class GridMenus : public menutest::MenuFixture {
protected:
    // The search includes inactive objects because a cursor is hidden until something is selected.
    // The result is null when the path or the component is missing, and the tests use it without a
    // check.
    static game::GridMenuCursor* TheCursor(const char* path) {
        engine::GameObject* object = engine::GameObject::FindIncludingInactive(path);
        return object ? object->GetComponent<game::GridMenuCursor>() : nullptr;
    }
};

// Follows one press from touch to release. The menu takes its selection from the button under the
// pointer, and the cursor and the buttons' entered state have to agree with it at both ends.
TEST_F(GridMenus, ThePointerSelectsTheButtonItEntersAndTheCursorJumpsThere) {
    // Positions are {column, row} into these rows, so B is (1, 0) and C is (0, 1). The second row
    // is shorter on purpose.
    Json rows = Json::array({{{"items", {"Canvas/Menu/A", "Canvas/Menu/B"}}}, {{"items", {"Canvas/Menu/C"}}}});
    LoadCanvas(Json::array({Element("Menu", 0, 0, 1920, 1080,
                                    Json::array({{{"type", "GridListMenu"}, {"fields", {{"buttonRows", rows}, {"cursor", "Canvas/Menu/Cursor"}}}}}),
                                    Json::array({SlotButton("A", 100, 600), SlotButton("B", 400, 600), SlotButton("C", 100, 400), Cursor("Canvas/Menu")}))}));
    auto* menu = At<game::GridListMenu>("Canvas/Menu");
    game::GridMenuCursor* cursor = TheCursor("Canvas/Menu/Cursor");
    EXPECT_EQ(menu->GetPosition(), glm::ivec2(0, -1)) << "nothing is selected on enable in pointer mode";
    EXPECT_FALSE(cursor->IsShown());
    // (450, 650) lies inside B, which starts at (400, 600). The cursor is then expected at B's own
    // anchored position, not at the pointer.
    Down(450, 650);
    EXPECT_EQ(menu->GetPosition(), glm::ivec2(1, 0));
    EXPECT_TRUE(cursor->IsShown());
    EXPECT_EQ(cursor->rectTransform->anchoredPosition(), glm::vec2(400, 600)) << "a jump, not a glide";
    EXPECT_EQ(cursor->gameObject()->siblingIndex(), cursor->gameObject()->siblingCount() - 1) << "drawn on top";
    EXPECT_TRUE(At<game::BaseButton>("Canvas/Menu/B")->IsEntered());
    EXPECT_FALSE(At<game::BaseButton>("Canvas/Menu/A")->IsEntered());
    Up(450, 650);
    EXPECT_EQ(menu->GetPosition(), glm::ivec2(-1, -1)) << "the lifted finger leaves the button";
    EXPECT_FALSE(cursor->IsShown());
}

// Columns are clamped to the length of the row asked for, and negative values go to zero, but a
// row past the end leaves the selection as it was. Activity queries follow different rules from
// moves: -1 is accepted there, while -2 is refused.
TEST_F(GridMenus, CellsOutsideTheGridAreClampedOrIgnored) {
    Json rows = Json::array({{{"items", {"Canvas/Menu/A", "Canvas/Menu/B"}}}, {{"items", {"Canvas/Menu/C"}}}});
    LoadCanvas(Json::array({Element("Menu", 0, 0, 1920, 1080, Json::array({{{"type", "GridListMenu"}, {"fields", {{"buttonRows", rows}}}}}),
                                    Json::array({SlotButton("A", 100, 600), SlotButton("B", 400, 600), SlotButton("C", 100, 400)}))}));
    auto* menu = At<game::GridListMenu>("Canvas/Menu");
    EXPECT_TRUE(menu->IsButtonActive({-1, -1})) << "-1 answers for the first cell";
    EXPECT_FALSE(menu->IsButtonActive({-2, 0}));
    EXPECT_FALSE(menu->IsButtonActive({1, 1})) << "the short last row has no second cell";
    // Row 1 holds only C, so column 5 comes down to 0. Clamping against the longer first row would
    // give column 1, where there is no button.
    menu->UpdatePosition({5, 1});
    EXPECT_EQ(menu->GetPosition(), glm::ivec2(0, 1)) << "clamped to the last row's length";
    menu->UpdatePosition({-4, -4});
    EXPECT_EQ(menu->GetPosition(), glm::ivec2(0, 0)) << "clamped to the top left";
    // The selection already stands on (0, 0), so this shows that the move did not go to the last
    // row, which would have given (0, 1).
    menu->UpdatePosition({0, 9});
    EXPECT_EQ(menu->GetPosition(), glm::ivec2(0, 0)) << "a row beyond the grid is ignored";
    EXPECT_TRUE(At<game::BaseButton>("Canvas/Menu/A")->IsEntered());
}

// A list differs from the grid: an index outside its buttons is dropped, not clamped. A vertical
// list counts in y and a horizontal one in x, with the other coordinate staying 0.
TEST_F(GridMenus, ListsIgnoreCellsOutsideTheirButtons) {
    LoadCanvas(Json::array({Element("V", 0, 0, 900, 1080, Json::array({{{"type", "VerticalListMenu"}, {"fields", {{"buttons", {"Canvas/V/A", "Canvas/V/B"}}}}}}),
                                    Json::array({SlotButton("A", 100, 600), SlotButton("B", 100, 400)})),
                            Element("H", 1000, 0, 900, 1080, Json::array({{{"type", "HorizontalListMenu"}, {"fields", {{"IgnoreFocusHeirachy", true}, {"buttons", {"Canvas/H/A", "Canvas/H/B"}}}}}}),
                                    Json::array({SlotButton("A", 0, 600), SlotButton("B", 300, 600)}))}));
    auto* vertical = At<game::VerticalListMenu>("Canvas/V");
    auto* horizontal = At<game::HorizontalListMenu>("Canvas/H");
    EXPECT_EQ(horizontal->GetPosition(), glm::ivec2(-1, 0)) << "a horizontal list selects nothing on enable";
    vertical->UpdatePosition({0, 1});
    // Both refused moves come after a valid one. Had -1 been clamped the result would be 0, and
    // had 2 been stored it would be 2, so the final 1 proves that each was ignored.
    vertical->UpdatePosition({0, -1});
    vertical->UpdatePosition({0, 2});
    EXPECT_EQ(vertical->GetPosition(), glm::ivec2(0, 1));
    horizontal->UpdatePosition({1, 0});
    horizontal->UpdatePosition({-1, 0});
    horizontal->UpdatePosition({2, 0});
    EXPECT_EQ(horizontal->GetPosition(), glm::ivec2(1, 0));
    EXPECT_TRUE(At<game::BaseButton>("Canvas/H/B")->IsEntered());
}

class ScrollGrid : public menutest::MenuFixture {
protected:
    // A view of 700 x 250 showing the top of the content; slots of 200 x 100 from its top left.
    void LoadGrid() {
        // The slot template is registered as a virtual file before the canvas loads; the menu
        // refers to it below by the bare name "TestSlot". Its anchors and pivot are at the top
        // left, so slot positions run downwards as negative y.
        engine().Get<engine::ResourceDatabase>().AddVirtualFile("Menus/TestSlot.json", R"({"type": "Template", "fields": {"object":
            {"name": "Slot", "components": [
              {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [200, 100]}},
              {"type": "Image"}, {"type": "ScrollGridButton", "fields": {"image": "", "scaleTransform": ""}}]}}})");
        // The content starts with no size and hangs from the view's top left corner. Any size seen
        // later comes from PreSetupGrid, and a positive anchored y means that it has scrolled up.
        Json content = {{"name", "Content"},
                        {"components",
                         {{{"type", "RectTransform"},
                           {"fields", {{"anchorMin", {0, 1}}, {"anchorMax", {0, 1}}, {"pivot", {0, 1}}, {"sizeDelta", {0, 0}}}}}}}};
        Json view = Element("View", 100, 500, 700, 250, Json::array({{{"type", "Image"}}, {{"type", "Mask"}}}), Json::array({content}));
        LoadCanvas(Json::array({Element("Menu", 0, 0, 1920, 1080,
                                        Json::array({{{"type", "BaseScrollGridMenu"},
                                                      {"fields", {{"content", "Canvas/Menu/View/Content"}, {"scrollView", "Canvas/Menu/View"}, {"slotTemplate", "TestSlot"}}}}}),
                                        Json::array({view}))}));
        // Loading only wires the menu. Each test calls PreSetupGrid itself to choose the number of
        // slots, and PostSetupGrid before it moves the selection.
        grid = At<game::BaseScrollGridMenu>("Canvas/Menu");
        contentRect = At<engine::RectTransform>("Canvas/Menu/View/Content");
    }
    // Gives the number of slots in each row from top to bottom, so a whole layout can be compared
    // at once: 7 slots read as 3, 3, 1.
    std::vector<std::size_t> RowSizes() const {
        std::vector<std::size_t> sizes;
        for (const auto& row : grid->buttonRows) sizes.push_back(row.items.size());
        return sizes;
    }
    game::BaseScrollGridMenu* grid = nullptr;
    engine::RectTransform* contentRect = nullptr;
};

// Runs the example menu through its own setup instead of LoadGrid: gridCount alone decides how
// many slots appear, and TurnOff and TurnOn drive the canvas group's alpha over time.
TEST_F(ScrollGrid, TheLibraryExampleBuildsItsSlotsAndFadesInAndOut) {
    engine().Get<engine::ResourceDatabase>().AddVirtualFile("Menus/TestSlot.json", R"({"type": "Template", "fields": {"object":
        {"name": "Slot", "components": [
          {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [200, 100]}},
          {"type": "Image"}, {"type": "ScrollGridButton", "fields": {"image": ""}}]}}})");
    Json content = Element("Content", 0, 0, 0, 0);
    Json example = Element("Example", 0, 0, 1920, 1080,
                           Json::array({{{"type", "CanvasGroup"}},
                                        {{"type", "ScrollGridExample"},
                                         {"fields", {{"gridCount", 5}, {"content", "Canvas/Example/Content"}, {"scrollView", "Canvas/Example"},
                                                     {"slotTemplate", "TestSlot"}, {"canvasGroup", "Canvas/Example"}, {"baseObject", "Canvas/Example"}}}}}),
                           Json::array({content}));
    LoadCanvas(Json::array({example}));
    Step();
    auto* menu = At<game::ScrollGridExample>("Canvas/Example");
    EXPECT_EQ(menu->GetCount(), 5);
    // Five slots in rows of three fill 3 and 2, so (1, 1) is the fifth slot and (2, 1) is the
    // first empty cell, which answers null.
    EXPECT_NE(menu->SlotAt({1, 1}), nullptr);
    EXPECT_EQ(menu->SlotAt({2, 1}), nullptr);
    // Fetched while the object is still active; TurnOff deactivates it, and the same component is
    // read again afterwards.
    const auto* group = At<engine::CanvasGroup>("Canvas/Example");
    menu->TurnOff();
    Wait(0.2f);
    EXPECT_FALSE(engine::GameObject::FindIncludingInactive("Canvas/Example")->activeSelf());
    EXPECT_EQ(group->alpha(), 0.0f);
    menu->TurnOn();
    // The two waits straddle the delay: at 0.25 s nothing has begun, and at 0.6 s in all both the
    // 0.3 s delay and the fade must be over.
    Wait(0.25f);
    EXPECT_EQ(group->alpha(), 0.0f) << "it waits 0.3 s";
    Wait(0.35f);
    EXPECT_EQ(group->alpha(), 1.0f);
}

// Checks the layout arithmetic, then rebuilds the same grid with fewer slots and with a negative
// count. A rebuild has to shrink the rows and mark the surplus slots for destruction.
TEST_F(ScrollGrid, PreSetupGridBuildsRowsOfTheRowLengthAndSizesTheContent) {
    LoadGrid();
    grid->PreSetupGrid(7);
    EXPECT_EQ(RowSizes(), (std::vector<std::size_t>{3, 3, 1}));
    EXPECT_EQ(grid->GetCount(), 7);
    // This comes to 726 by 320: a margin of 60 and a gap of 22 for each of three columns, then a
    // margin of 20 and no gap for three rows of 100.
    EXPECT_EQ(contentRect->sizeDelta(), glm::vec2(60 + 22 * 3 + 200 * 3, 20 + 0 + 100 * 3));
    // Two columns along and one row down gives (504, -120). The y is negative because slots hang
    // from the top of the content.
    EXPECT_EQ(grid->ButtonAt({2, 1})->GetRectTransform()->anchoredPosition(), glm::vec2(60 + 200 * 2 + 22 * 2, -(20 + 100)));
    grid->PostSetupGrid();
    // The flag is static and shared by all menus. It is switched to key mode so that the selection
    // comes from UpdatePosition and not from the pointer.
    game::InputService::IsMousingMenus = false;
    grid->UpdatePosition({5, 2});
    EXPECT_EQ(grid->GetPosition(), glm::ivec2(0, 2)) << "the last row holds one slot";

    // The object has to be taken before the rebuild, since cell (0, 2) no longer exists once the
    // grid has one row.
    engine::GameObject* removed = grid->ButtonAt({0, 2})->gameObject();
    grid->PreSetupGrid(2);
    EXPECT_EQ(RowSizes(), (std::vector<std::size_t>{2}));
    EXPECT_TRUE(removed->IsDestroying());
    // A negative count acts as an empty grid. The content then shrinks to nothing at all, without
    // even the margins of 60 and 20.
    grid->PreSetupGrid(-3);
    EXPECT_TRUE(grid->buttonRows.empty());
    EXPECT_EQ(contentRect->sizeDelta(), glm::vec2(0, 0));
}

// Moves the selection beyond the bottom edge of the view and then beyond the top one. Each move
// starts a tween of the content, so the test looks at it once on the way and again at rest.
TEST_F(ScrollGrid, TheContentScrollsToKeepTheSelectionInView) {
    LoadGrid();
    // Twelve slots make four rows of three, 420 high with the top margin, against a view of 250,
    // so the last row cannot be seen without scrolling.
    grid->PreSetupGrid(12);
    grid->PostSetupGrid();
    game::InputService::IsMousingMenus = false;
    Step();
    ASSERT_EQ(contentRect->anchoredPosition().y, 0.0f);
    grid->UpdatePosition({0, 3});  // its bottom at -420, below the view's 250
    Step(4);
    EXPECT_GT(contentRect->anchoredPosition().y, 0.0f);
    EXPECT_LT(contentRect->anchoredPosition().y, 210.0f) << "a tween of 0.15 s";
    Wait(0.2f);
    // The row's bottom at 420 less the view's 250 leaves 170 to scroll, and twice the margin of 20
    // makes 210.
    EXPECT_NEAR(contentRect->anchoredPosition().y, 420 - 250 + 2 * 20, 1e-3f);
    grid->UpdatePosition({0, 0});  // its top at -20, above the scrolled view
    Wait(0.2f);
    // The view's top edge stands at 210 and the slot's top at 20, so the content goes back by 190
    // and by a further 40, ending at -20.
    EXPECT_NEAR(contentRect->anchoredPosition().y, 210 - (210 - 20) - 2 * 20, 1e-3f);
}

}  // namespace

namespace {

// The content is 900 high in a view of 300, so there is plenty of room to scroll. That it stays at
// zero is therefore due to the scroll rect and not to a lack of distance.
TEST_F(GridMenus, AViewThatOnlyTheGameScrollsIgnoresTheFingerAndKeepsItsPresses) {
    Json slot = SlotButton("Slot", 0, -100, 200, 100);
    // The first component is the element's RectTransform. Anchored to the top left at y -100, the
    // slot fills the top 100 of the view, from y 300 to 400 on the canvas.
    slot["components"][0]["fields"]["anchorMin"] = {0, 1};
    slot["components"][0]["fields"]["anchorMax"] = {0, 1};
    Json content = {{"name", "Content"},
                    {"components",
                     {{{"type", "RectTransform"},
                       {"fields", {{"anchorMin", {0, 1}}, {"anchorMax", {0, 1}}, {"pivot", {0, 1}}, {"sizeDelta", {400, 900}}}}}}},
                    {"children", {slot}}};
    LoadCanvas(Json::array({Element("View", 100, 100, 400, 300,
                                    Json::array({{{"type", "Image"}}, {{"type", "NoDragScrollRect"}, {"fields", {{"content", "Canvas/View/Content"}}}}}),
                                    Json::array({content}))}));
    int pressed = 0;
    auto* button = At<game::BaseButton>("Canvas/View/Content/Slot");
    button->OnPressed.Add(button, [&pressed](game::BaseButton*) { ++pressed; });
    Down(150, 350);  // on the slot
    // Ten moves of 20 take the finger from y 350 to 150, well off the slot but still inside the
    // view. The press is nevertheless expected to count on release.
    for (int i = 1; i <= 10; ++i) MoveTo(150, 350.0f - 20.0f * static_cast<float>(i));
    Up(150, 150);
    Step(30);
    EXPECT_EQ(At<engine::RectTransform>("Canvas/View/Content")->anchoredPosition(), glm::vec2(0, 0));
    EXPECT_EQ(pressed, 1) << "no drag took the press over";
}

// The sectors run counterclockwise from the right: the four directions lie at about 17, 90, 191
// and 276 degrees and select 0 to 3. A zero direction selects nothing, which reads as -1.
TEST_F(GridMenus, ARadialMenuSelectsTheButtonOfTheHeldDirectionsSector) {
    Json buttons = Json::array(), children = Json::array();
    for (int i = 0; i < 4; ++i) {
        const std::string name = "R" + std::to_string(i);
        children.push_back(SlotButton(name, 100.0f + 250.0f * static_cast<float>(i), 100));
        buttons.push_back("Canvas/Radial/" + name);
    }
    LoadCanvas(Json::array({Element("Radial", 0, 0, 1920, 1080, Json::array({{{"type", "SteeredRadialMenu"}, {"fields", {{"buttons", buttons}}}}}), children)}));
    auto* radial = At<menutest::SteeredRadialMenu>("Canvas/Radial");
    struct Case {
        glm::vec2 direction;
        int selected;
    };
    for (const Case& c : {Case{{1, 0.3f}, 0}, Case{{0, 1}, 1}, Case{{-1, -0.2f}, 2}, Case{{0.1f, -1}, 3}, Case{{0, 0}, -1}}) {
        // Hold only sets the direction; the menu turns it into a selection during the frame that
        // follows, hence the Step before each check.
        radial->Hold(c.direction);
        Step();
        EXPECT_EQ(radial->selected(), c.selected) << c.direction.x << ", " << c.direction.y;
    }
    int pressed = 0;
    auto* second = At<game::BaseButton>("Canvas/Radial/R1");
    second->OnPressed.Add(second, [&pressed](game::BaseButton*) { ++pressed; });
    // The last case left nothing selected, so R1 has to be selected again before Accept can reach
    // it.
    radial->Hold({0, 1});
    Step();
    radial->AcceptDown();
    radial->AcceptUp();
    EXPECT_EQ(pressed, 1);
}

// The switch depends on the content's anchored y. The picture and the text react in opposite ways:
// once scrolled, the one becomes maskable while the other is disabled.
TEST_F(GridMenus, AScrolledPageMasksItsPictureAndHidesItsText) {
    LoadCanvas(Json::array({Element("Content", 0, 0, 400, 400,
                                    Json::array({{{"type", "MaskOnContentHeight"},
                                                  {"fields", {{"content", "Canvas/Content"}, {"image", "Canvas/Content/Picture"}, {"text", "Canvas/Content/Text"}}}}}),
                                    Json::array({Element("Picture", 0, 0, 100, 100, Json::array({{{"type", "Image"}, {"fields", {{"maskable", false}}}}})),
                                                 Element("Text", 0, 0, 100, 100, Json::array({{{"type", "RichText"}, {"fields", {{"text", "Clue"}}}}}))}))}));
    auto* content = At<engine::RectTransform>("Canvas/Content");
    const auto* picture = At<engine::Image>("Canvas/Content/Picture");
    const auto* text = At<engine::RichText>("Canvas/Content/Text");
    // 18 and 17 sit on either side of the threshold. Going back down shows that the change is
    // undone and does not latch.
    content->setAnchoredPosition({0, 18});
    Step();
    EXPECT_TRUE(picture->maskable());
    EXPECT_FALSE(text->enabled());
    content->setAnchoredPosition({0, 17});
    Step();
    EXPECT_FALSE(picture->maskable());
    EXPECT_TRUE(text->enabled());
}

}  // namespace

namespace {

// The image field names the button's own object, so the colour that ColorOf reads at the button's
// path is the one the button changes.
Json ColourButton(const std::string& parent, const std::string& name, float x, float y) {
    return Element(name, x, y, 200, 100, Json::array({{{"type", "Image"}}, {{"type", "ChangeColorButton"}, {"fields", {{"image", parent + "/" + name}}}}}));
}

// The list must be enabled after the switch to key mode, because the mode at that moment decides
// whether the first button is selected. Accept in that same frame is ignored, and later ones press
// the selection.
TEST_F(GridMenus, InKeyModeTheCursorGlidesAndAcceptPressesTheSelectionButNotInTheOpeningFrame) {
    Json list = Element("List", 0, 0, 900, 1080,
                        Json::array({{{"type", "VerticalListMenu"}, {"fields", {{"buttons", {"Canvas/List/A", "Canvas/List/B"}}, {"cursor", "Canvas/List/Cursor"}}}}}),
                        Json::array({ColourButton("Canvas/List", "A", 100, 600), ColourButton("Canvas/List", "B", 100, 400), Cursor("Canvas/List")}));
    // Loaded inactive so that enabling can wait until IsMousingMenus has been changed.
    list["active"] = false;
    LoadCanvas(Json::array({list}));
    game::InputService::IsMousingMenus = false;
    engine::GameObject::FindIncludingInactive("Canvas/List")->SetActive(true);
    auto* menu = At<game::VerticalListMenu>("Canvas/List");
    EXPECT_EQ(menu->GetPosition(), glm::ivec2(0, 0)) << "key mode selects the first button on enable";
    int pressed = 0;
    for (const char* path : {"Canvas/List/A", "Canvas/List/B"}) {
        auto* button = At<game::BaseButton>(path);
        button->OnPressed.Add(button, [&pressed](game::BaseButton*) { ++pressed; });
    }
    menu->AcceptDown();  // the press that opened the menu
    // Leaves time for the colour change to finish. Grey at 0.5 is the selected colour and black
    // the pressed one, so the two outcomes cannot be confused.
    Wait(0.3f);
    EXPECT_TRUE(menutest::Near(ColorOf("Canvas/List/A"), {0.5f, 0.5f, 0.5f, 1})) << "selected, not pressed";
    const auto* cursor = At<engine::RectTransform>("Canvas/List/Cursor");
    EXPECT_EQ(cursor->anchoredPosition(), glm::vec2(100, 600)) << "a hidden cursor jumps";
    menu->UpdatePosition({0, 1});
    // Four frames are short enough to catch the cursor strictly between A at 600 and B at 400; a
    // jump would already read 400.
    Step(4);
    EXPECT_GT(cursor->anchoredPosition().y, 400.0f) << "a shown cursor glides in key mode";
    EXPECT_LT(cursor->anchoredPosition().y, 600.0f);
    Wait(0.2f);
    EXPECT_EQ(cursor->anchoredPosition(), glm::vec2(100, 400));
    menu->AcceptDown();
    Wait(0.3f);
    EXPECT_TRUE(menutest::Near(ColorOf("Canvas/List/B"), {0, 0, 0, 1})) << "Accept held shows the selection pressed";
    // The press is counted on release. The counter listens to both buttons, so 1 also shows that
    // the opening Accept never pressed A.
    menu->AcceptUp();
    EXPECT_EQ(pressed, 1);
}

}  // namespace
