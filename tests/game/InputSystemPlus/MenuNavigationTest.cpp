// Key navigation of grid and list menus as tables: skipping inactive cells, the diagonal
// fall-back and its way back, wraps, moves from no selection, and the key-repeat timing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "tests/game/InputSystemPlus/MenuFixture.h"
#include "tests/game/InputSystemPlus/SteeredMenus.h"

using menutest::SteeredGridMenu;
using menutest::SteeredRadialMenu;
using menutest::SteeredVerticalList;
// The steered menus are named as a "type" in the scene JSON below, so they must be registered
// before a canvas with them is loaded.
CASEBOOK_REGISTER_COMPONENT(SteeredGridMenu)
CASEBOOK_REGISTER_COMPONENT(SteeredRadialMenu)
CASEBOOK_REGISTER_COMPONENT(SteeredVerticalList)

namespace {

using menutest::Json;

/// Rows of cells: '#' an active button, '.' a button whose object is inactive, ' ' no slot.
Json GridMenu(const std::vector<std::string>& layout, const std::string& type = "SteeredGridMenu") {
    Json children = Json::array(), rows = Json::array(), column = Json::array();
    for (std::size_t y = 0; y < layout.size(); ++y) {
        Json row = Json::array();
        for (std::size_t x = 0; x < layout[y].size(); ++x) {
            if (layout[y][x] == ' ') {
                // The empty slot still takes a place in the row, so the cells after it keep their
                // column: in "# #" the second button is in column 2.
                row.push_back(nullptr);
                continue;
            }
            // Column first, then row: B21 is column 2 of row 1. In the single row of twelve the
            // eleventh button is B100, which is still unique.
            const std::string name = "B" + std::to_string(x) + std::to_string(y);
            // Columns go right by 120 and rows go down by 60, so row 0 is the top one and B21 sits
            // at (340, 840).
            Json button = menutest::Element(name, 100.0f + 120.0f * static_cast<float>(x), 900.0f - 60.0f * static_cast<float>(y), 100, 50,
                                            Json::array({{{"type", "Image"}}, {{"type", "StateButton"}}}));
            if (layout[y][x] == '.') button["active"] = false;
            children.push_back(button);
            row.push_back("Canvas/Menu/" + name);
            // Collects the same buttons in one flat run, row by row, which is what a list takes.
            column.push_back("Canvas/Menu/" + name);
        }
        rows.push_back({{"items", row}});
    }
    // A grid takes nested rows, the other menu types one flat list of buttons.
    const Json fields = type == "SteeredGridMenu" ? Json{{"buttonRows", rows}} : Json{{"buttons", column}};
    return menutest::Element("Menu", 0, 0, 1920, 1080, Json::array({{{"type", type}, {"fields", fields}}}), children);
}

struct NavigationCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::vector<std::string> layout;
    // Column and row; -1 on an axis means that nothing is selected there.
    glm::ivec2 start;
    const char* moves;  // L, R, U (up: the row above), D
    std::vector<glm::ivec2> expected;  // the selection after each move
    // The flags come last and default to false, so most rows of the table can leave them out. The
    // wrap flags are handed to grids only.
    bool wrapX = false, wrapY = false;
    bool list = false;  // a vertical list (one button per row) instead of a grid
    bool deactivateAllAfterStart = false;
};

// The diagonal case, traced: up from (2, 1) meets the inactive (2, 0) and falls back to (1, 0).
// Down from there meets the inactive (1, 1); both (0, 1) and (2, 1) are active, and the one the
// selection came from must win. In the wrapping list, up from row 0 goes to row 2, down returns to
// row 0, and down again reaches row 1.
std::vector<NavigationCase> Cases() {
    return {
        {"RightSkipsAnInactiveCell", {"#.#"}, {0, 0}, "R", {{2, 0}}},
        {"RightStopsAtTheEndWithoutWrap", {"##"}, {1, 0}, "RL", {{1, 0}, {0, 0}}},
        {"LeftFromColumnZeroWrapsToTheHighestActiveColumn", {"##.", "###"}, {0, 0}, "L", {{1, 0}}, true},
        {"RightFromTheEndWrapsToTheFirstActiveColumn", {".##"}, {2, 0}, "R", {{1, 0}}, true},
        {"UpGoesDiagonalLeftAndTheNextDiagonalDownReturnsRight", {"##.", "#.#"}, {2, 1}, "UD", {{1, 0}, {2, 1}}},
        {"UpAndDownSkipInactiveRows", {"#", ".", "#"}, {0, 0}, "DU", {{0, 2}, {0, 0}}},
        {"DownFromTheLastRowWrapsToTheFirstActiveRow", {".", "#", "#"}, {0, 2}, "D", {{0, 1}}, false, true},
        {"UpFromTheFirstRowWrapsToTheLastActiveRow", {"#", "#", "."}, {0, 0}, "U", {{0, 1}}, false, true},
        {"LeftWithNoSelectionSelectsColumnZero", {"###", "###"}, {-1, 1}, "L", {{0, 1}}},
        {"UpWithNoSelectionSelectsTheFirstRow", {"###", "###"}, {1, -1}, "U", {{1, 0}}},
        {"ALeftWrapThatFindsNoActiveCellKeepsTheSelection", {"##"}, {1, 0}, "L", {{1, 0}}, true, false, false, true},
        {"AListWrapsAtBothEnds", {"#", "#", "#"}, {0, 0}, "UDD", {{0, 2}, {0, 0}, {0, 1}}, false, false, true},
        {"AListWrapThatFindsNoActiveButtonKeepsTheSelection", {"#", "#"}, {0, 0}, "U", {{0, 0}}, false, false, true, true},
    };
}

glm::vec2 DirectionOf(char move) {
    switch (move) {
        case 'L': return {-1, 0};
        case 'R': return {1, 0};
        // Up is +1 on the stick axis although the row number goes down by one.
        case 'U': return {0, 1};
        default: return {0, -1};
    }
}

class Navigation : public menutest::MenuFixture, public ::testing::WithParamInterface<NavigationCase> {};

TEST_P(Navigation, MovesTheSelection) {
    const NavigationCase& c = GetParam();
    LoadCanvas(Json::array({GridMenu(c.layout, c.list ? "SteeredVerticalList" : "SteeredGridMenu")}));
    // Key mode: the moves below come from held directions, not from a pointer.
    game::InputService::IsMousingMenus = false;
    game::MenuInput* menu = At<game::MenuInput>("Canvas/Menu");
    // Takes either steered menu type, so the same steps drive grids and lists. The body is
    // compiled for both, so each type needs the SetWrap used below even though lists skip it at
    // run time.
    const auto steer = [&](auto* steered) {
        if (!c.list) steered->SetWrap(c.wrapX, c.wrapY);
        menu->UpdatePosition(c.start);
        steered->Place(c.start);
        if (c.deactivateAllAfterStart)
            for (const char* path : {"Canvas/Menu/B00", "Canvas/Menu/B10", "Canvas/Menu/B01"})
                if (engine::GameObject* button = engine::GameObject::Find(path)) button->SetActive(false);
        // The expected positions are compared as one list at the end, so a failure shows the whole
        // path and not just its first wrong step.
        std::vector<glm::ivec2> seen;
        for (const char* m = c.moves; *m; ++m) {
            // One frame held and one released make each letter a fresh press. Without the release,
            // two equal letters in a row would be a single held key that waits for its repeat.
            steered->Hold(DirectionOf(*m));
            Step();
            steered->Hold({0, 0});
            Step();
            seen.push_back(menu->GetPosition());
        }
        EXPECT_EQ(seen, c.expected);
    };
    // The casts are valid because the same flag chose the component type when the scene was built.
    if (c.list)
        steer(static_cast<SteeredVerticalList*>(menu));
    else
        steer(static_cast<SteeredGridMenu*>(menu));
}

INSTANTIATE_TEST_SUITE_P(Table, Navigation, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<NavigationCase>& param) { return std::string(param.param.name); });

class KeyRepeat : public menutest::MenuFixture {
protected:
    /// Holds right for `frames` frames and answers the frames (0 = the press) in which the selection moved.
    std::vector<int> HoldRight(SteeredGridMenu& menu, int frames) {
        std::vector<int> moved;
        // Set before the first step, so frame 0 is the press itself. The direction is still held
        // when the function returns.
        menu.Hold({1, 0});
        for (int frame = 0; frame < frames; ++frame) {
            // Read before the step, so a move is booked to the frame that made it.
            const glm::ivec2 before = menu.GetPosition();
            Step();
            if (menu.GetPosition() != before) moved.push_back(frame);
        }
        return moved;
    }
};

TEST_F(KeyRepeat, MovesAtOnceThenAfterAThirdOfASecondThenEverySeventyMilliseconds) {
    LoadCanvas(Json::array({GridMenu({"############"})}));
    game::InputService::IsMousingMenus = false;
    auto* menu = At<SteeredGridMenu>("Canvas/Menu");
    std::vector<int> counters;
    // Records each value the counter reports, one per move in this run. The listener refers to a
    // local and must not be called after the test body ends.
    game::MenuInput::OnMoveCounterChanged.Add([&counters](int value) { counters.push_back(value); });
    // 21 frames of 1/60 s pass 0.334 s; then every fourth or fifth frame passes 0.07 s, the rest carried.
    EXPECT_EQ(HoldRight(*menu, 42), (std::vector<int>{0, 20, 24, 28, 32, 36, 41}));
    // Seven moves from column 0 end in column 7 of 12, so the end of the row never held the run
    // back. 0.07 s is 4.2 frames: four gaps of 4 frames and one of 5 make the 21 frames from 20 to
    // 41.
    EXPECT_EQ(menu->GetPosition(), glm::ivec2(7, 0));
    EXPECT_EQ(counters, (std::vector<int>{0, 1, 2, 2, 2, 2, 2})) << "reset on the press, then up to 2 on a long menu";
}

TEST_F(KeyRepeat, ASmallMenuKeepsTheSlowStep) {
    LoadCanvas(Json::array({GridMenu({"###", "###", "###"})}));
    game::InputService::IsMousingMenus = false;
    auto* menu = At<SteeredGridMenu>("Canvas/Menu");
    // The long menu above had its first repeat at frame 20, so 30 frames give the counter time to
    // rise if the size of the menu did not matter.
    HoldRight(*menu, 30);
    EXPECT_EQ(game::MenuInput::MoveCounter(), 0);
}

TEST_F(KeyRepeat, AnEarlyHandlerCanCancelExactlyOneMove) {
    LoadCanvas(Json::array({GridMenu({"#####"})}));
    game::InputService::IsMousingMenus = false;
    auto* menu = At<SteeredGridMenu>("Canvas/Menu");
    bool cancelled = false;
    // The handler runs before the move is carried out and calls it off, but just the first time.
    menu->OnMoveEarly.Add(menu, [&] {
        if (!cancelled) menu->CancelNextMove(), cancelled = true;
    });
    // Two separate presses: the first is cancelled, the second moves. The end column tells the
    // cases apart: 0 if both were cancelled, 2 if neither was, 1 if it was exactly one.
    for (int i = 0; i < 2; ++i) {
        menu->Hold({1, 0});
        Step();
        menu->Hold({0, 0});
        Step();
    }
    EXPECT_EQ(menu->GetPosition(), glm::ivec2(1, 0));
}

}  // namespace
