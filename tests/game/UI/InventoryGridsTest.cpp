// The inventory grids on a canvas beside the services scene: a grid filled in order from a list
// with the owned counts, its empty slots and the description box that follows the chosen slot; the
// inventory screen's tabs showing only the owned items of their type; the list rows with "None".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "game/Gameplay/PlayerSystems/Inventory/PlayerInventory.h"
#include "game/Localization/LocalizableTMPText.h"
#include "game/UI/Scripts/PlayerMenu/Inventory/BaseInventoryScrollGrid.h"
#include "game/UI/Scripts/PlayerMenu/Inventory/BaseInventoryVerticalMenu.h"
#include "game/UI/Scripts/PlayerMenu/Inventory/InventoryMenu.h"
#include "game/UI/Scripts/PlayerMenu/Inventory/InventoryScrollGrid.h"
#include "game/UI/Scripts/PlayerMenu/Inventory/InventorySlotButton.h"
#include "tests/game/UI/ServicesSceneFixture.h"

namespace {

using game::PlayerInventory;
using menutest::Element;
using menutest::Json;

// The label carries both the text and its localization component, so tests can compare the key and
// need not depend on the translated words. It takes no raycasts, which leaves taps to whatever
// lies behind it.
Json Text(const std::string& name) {
    return Element(name, 0, 0, 100, 30,
                   Json::array({{{"type", "RichText"}, {"fields", {{"fontSize", 20}, {"raycastTarget", false}}}},
                                {{"type", "LocalizableTMPText"}}}));
}

/// A plain label: the count is a number, not a keyed text.
Json Number(const std::string& name) {
    return Element(name, 0, 0, 40, 30, Json::array({{{"type", "RichText"}, {"fields", {{"fontSize", 20}, {"raycastTarget", false}}}}}));
}

// The slot's fields refer to its children by full path, so `grid` must be the exact path under
// which the grid will be loaded, and the child names must match those in the fields.
Json Slot(const std::string& grid, int index) {
    const std::string name = "Slot" + std::to_string(index);
    const std::string at = grid + "/" + name;
    // Slots are 100 wide and 110 apart, two to a row, with later rows lower down. Index 3 is
    // column 1 of row 1: x is 10 + 110 = 120 and y is 200 - 110 = 90. The row comes from
    // whole-number division, done before the cast to float.
    return Element(name, 10.0f + 110.0f * static_cast<float>(index % 2), 200.0f - 110.0f * static_cast<float>(index / 2), 100, 100,
                   Json::array({{{"type", "Image"}},
                                {{"type", "InventorySlotButton"},
                                 {"fields", {{"image", at + "/Picture"}, {"countText", at + "/Count"}, {"tickImage", at + "/Tick"},
                                             {"slotImage", at}, {"selected", "slot_on"}, {"unselected", "slot_off"}}}}}),
                   Json::array({Element("Picture", 10, 10, 80, 80, Json::array({{{"type", "Image"}}})), Number("Count"),
                                Element("Tick", 60, 60, 30, 30, Json::array({{{"type", "Image"}}}))}));
}

/// A grid of four slots, two to a row, with its description box, under the object at `parent`.
Json Grid(const std::string& parent, const std::string& name, const std::string& type, Json extra = Json::object()) {
    const std::string at = parent + "/" + name;
    // The rows must agree with `rowLength` and `gridCount` below: two rows of two make four. A
    // position such as {1, 1} names the column first and then the row, so it means Slot3.
    Json rows = Json::array({{{"items", {at + "/Slot0", at + "/Slot1"}}}, {{"items", {at + "/Slot2", at + "/Slot3"}}}});
    Json fields = {{"buttonRows", rows}, {"rowLength", 2}, {"gridCount", 4}, {"descriptionBox", at + "/Box"},
                   {"IgnoreFocusHeirachy", true}};
    // Entries in `extra` are added to the fields, and one with the same key replaces the default.
    // The inventory screen uses this to pass in its `topBarMenu`.
    fields.update(extra);
    return Element(name, 0, 0, 400, 400, Json::array({{{"type", type}, {"fields", fields}}}),
                   Json::array({Slot(at, 0), Slot(at, 1), Slot(at, 2), Slot(at, 3),
                                Element("Box", 300, 0, 300, 300,
                                        Json::array({{{"type", "MenuDescriptionBox"},
                                                      {"fields", {{"title", at + "/Box/Title"}, {"description", at + "/Box/Text"}}}}}),
                                        Json::array({Text("Title"), Text("Text")}))}));
}

// The helpers read what a player would see in a slot: a count or picture whose object is switched
// off is given as empty text, whatever it still holds. The tests can then compare a filled and an
// empty slot in the same way.
class InventoryGrids : public uiwidgets::ServicesSceneFixture {
protected:
    static const game::InventoryItem* Item(const char* name) { return PlayerInventory::GetItem(name); }
    // A path that finds nothing counts as not shown. Only the object's own switch is read, so a
    // child of a hidden parent can still answer true.
    static bool Shows(const std::string& path) {
        engine::GameObject* object = engine::GameObject::FindIncludingInactive(path);
        return object && object->activeSelf();
    }
    static std::string Count(const std::string& slot) {
        return Shows(slot + "/Count") ? At<engine::RichText>(slot + "/Count")->text() : "";
    }
    static std::string Picture(const std::string& slot) {
        return Shows(slot + "/Picture") ? At<engine::Image>(slot + "/Picture")->spriteName() : "";
    }
};

TEST_F(InventoryGrids, SlotsShowTheListInOrderWithCountsAndTheBoxFollowsTheChosenSlot) {
    LoadWidgets(Json::array({Grid("Canvas", "Grid", "BaseInventoryScrollGrid")}));
    // The counts are written straight into the map and must be there before the grid is set up,
    // since the slots take their numbers from it.
    PlayerInventory::itemCounts["Item_RoomKey"] = 3;
    PlayerInventory::itemCounts["Item_BirthdayLetter"] = 1;
    auto& grid = *At<game::BaseInventoryScrollGrid>("Canvas/Grid");
    // Two items go into four slots, so Slot0 and Slot1 are filled in list order and the other two
    // must be left empty.
    grid.SetupGrid({Item("Item_RoomKey"), Item("Item_BirthdayLetter")});

    EXPECT_EQ(Picture("Canvas/Grid/Slot0"), "Items/room_key");
    EXPECT_EQ(Count("Canvas/Grid/Slot0"), "3");
    EXPECT_EQ(Picture("Canvas/Grid/Slot1"), "Items/birthday_letter");
    EXPECT_EQ(Count("Canvas/Grid/Slot1"), "") << "a count of 1 is not shown";
    for (const char* empty : {"Canvas/Grid/Slot2", "Canvas/Grid/Slot3"}) {
        EXPECT_EQ(Picture(empty), "") << empty;
        EXPECT_EQ(Count(empty), "") << empty;
        EXPECT_EQ(At<game::InventorySlotButton>(empty)->GetItem(), nullptr);
    }
    EXPECT_FALSE(Shows("Canvas/Grid/Slot0/Tick"));
    // Empty slots are kept in the grid's list as well, so its size is the number of slots, 4, and
    // not the number of items, 2.
    EXPECT_EQ(grid.inventorySlots.size(), 4u);

    grid.UpdatePosition({0, 0});
    ASSERT_TRUE(Shows("Canvas/Grid/Box"));
    EXPECT_EQ(At<game::LocalizableTMPText>("Canvas/Grid/Box/Title")->Key(), "Item.RoomKey");
    // Column 1 of row 1 is Slot3, which holds no item, so there is nothing to describe.
    grid.UpdatePosition({1, 1});
    EXPECT_FALSE(Shows("Canvas/Grid/Box")) << "an empty slot hides the box";

    // Selecting changes the sprite of the slot's own background image; the item's picture is a
    // separate child.
    At<game::InventorySlotButton>("Canvas/Grid/Slot0")->SetSelected(true);
    EXPECT_EQ(At<engine::Image>("Canvas/Grid/Slot0")->spriteName(), "slot_on");
}

// The screen object is its own base object, canvas group and moving rectangle, so a single object
// is faded, moved and switched off. The grid inside it points back to it through `topBarMenu`.
Json Screen() {
    return Element("Screen", 0, 0, 1200, 800,
                   Json::array({{{"type", "CanvasGroup"}},
                                {{"type", "InventoryMenu"},
                                 {"fields", {{"scrollGrid", "Canvas/Screen/Grid"}, {"baseObject", "Canvas/Screen"},
                                             {"canvasGroup", "Canvas/Screen"}, {"rectTransform", "Canvas/Screen"}}}}}),
                   Json::array({Grid("Canvas/Screen", "Grid", "InventoryScrollGrid", {{"topBarMenu", "Canvas/Screen"}})}));
}

TEST_F(InventoryGrids, TheScreenRisesAfterAPauseTakesInputOnArrivalAndDropsAway) {
    LoadWidgets(Json::array({Screen()}));
    auto& menu = *At<game::InventoryMenu>("Canvas/Screen");
    // The screen is loaded switched on, so it is closed first. The opening below then starts from
    // a fully closed menu.
    menu.TurnOff();
    Wait(0.6f);
    ASSERT_FALSE(Shows("Canvas/Screen"));

    menu.TurnOn();
    EXPECT_TRUE(menu.IsTurningOnOrOff());
    // The start position is taken at once, before any frame has run. From here the screen rises
    // 1060, from -1100 to -40.
    EXPECT_EQ(menu.rectTransform->anchoredPosition(), glm::vec2(-200.0f, -1100.0f));
    Wait(0.25f);
    EXPECT_FLOAT_EQ(menu.canvasGroup->alpha(), 0.0f) << "still waiting";
    // This makes 0.65 s since TurnOn, after which the wait, the rise and the fade must all be
    // over.
    Wait(0.4f);
    EXPECT_FLOAT_EQ(menu.canvasGroup->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(menu.rectTransform->anchoredPosition().y, -40.0f);
    EXPECT_FALSE(menu.IsTurningOnOrOff());

    menu.TurnOff();
    // The closing is checked on both sides of its end: still on at 0.3 s, off at 0.6 s.
    Wait(0.3f);
    EXPECT_TRUE(Shows("Canvas/Screen")) << "still dropping";
    Wait(0.3f);
    EXPECT_FALSE(Shows("Canvas/Screen"));
    EXPECT_FALSE(menu.IsTurningOnOrOff());
}

TEST_F(InventoryGrids, ATabShowsOnlyTheOwnedItemsOfItsType) {
    LoadWidgets(Json::array({Screen()}));
    PlayerInventory::itemCounts["Item_RoomKey"] = 2;
    // The lantern is owned too but is of another type, so the Key tab must leave it out. If it
    // were let in, Slot1 would not be empty.
    PlayerInventory::itemCounts["Word_Lantern"] = 1;
    auto& menu = *At<game::InventoryMenu>("Canvas/Screen");

    menu.SwitchMenu(static_cast<int>(game::InventoryItem::ItemType::Key), false, 0);
    // The switch is given two frames to fill the grid before the slots are read.
    Step(2);
    EXPECT_EQ(Picture("Canvas/Screen/Grid/Slot0"), "Items/room_key");
    EXPECT_EQ(Count("Canvas/Screen/Grid/Slot0"), "2");
    EXPECT_EQ(Picture("Canvas/Screen/Grid/Slot1"), "");

    menu.SwitchMenu(static_cast<int>(game::InventoryItem::ItemType::Quest), false, 1);
    Step(2);
    // The same slot held the room key a moment ago, so this also shows that changing tabs clears
    // what the last tab left behind.
    EXPECT_EQ(Picture("Canvas/Screen/Grid/Slot0"), "") << "the letter is not owned";
}

TEST_F(InventoryGrids, ListRowsShowTheirItemAndARowWithoutOneReadsNone) {
    // Rows are 50 high and 60 apart, so Row0 sits at 300 and Row1 at 240. As with the slots, the
    // fields need the full path of each child.
    auto row = [](int index) {
        const std::string at = "Canvas/List/Row" + std::to_string(index);
        return Element("Row" + std::to_string(index), 0, 300.0f - 60.0f * static_cast<float>(index), 300, 50,
                       Json::array({{{"type", "Image"}},
                                    {{"type", "VerticalInventoryButton"},
                                     {"fields", {{"image", at}, {"labelText", at + "/Label"}, {"iconImage", at + "/Icon"}}}}}),
                       Json::array({Text("Label"), Element("Icon", 0, 0, 40, 40, Json::array({{{"type", "Image"}}}))}));
    };
    const Json list = Element(
        "List", 0, 0, 300, 400,
        Json::array({{{"type", "BaseInventoryVerticalMenu"},
                      {"fields", {{"rowLength", 1}, {"buttonRows", Json::array({{{"items", {"Canvas/List/Row0"}}},
                                                                                  {{"items", {"Canvas/List/Row1"}}}})}}}}}),
        Json::array({row(0), row(1)}));
    LoadWidgets(Json::array({list}));
    // The null entry keeps its place in the list: Row1 is set up as a row without an item instead
    // of being skipped.
    At<game::BaseInventoryVerticalMenu>("Canvas/List")->SetupGrid({Item("Item_RoomKey"), nullptr});
    EXPECT_EQ(At<game::LocalizableTMPText>("Canvas/List/Row0/Label")->Key(), "Item.RoomKey");
    EXPECT_EQ(At<engine::Image>("Canvas/List/Row0/Icon")->spriteName(), "Items/room_key");
    EXPECT_EQ(At<game::LocalizableTMPText>("Canvas/List/Row1/Label")->Key(), "None");
    // The row itself stays and reads "None"; only its icon is switched off, as there is no picture
    // to show.
    EXPECT_FALSE(Shows("Canvas/List/Row1/Icon"));
}

}  // namespace
