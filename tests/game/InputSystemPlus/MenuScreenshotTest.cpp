// A grid and a list as the player sees them, drawn by the software renderer: the framed buttons
// in their states (normal, selected with the cursor round it, pressed by two fingers at once,
// disabled), checked at the buttons' middles and written as PNGs to build/<preset>/menu-screenshots.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "game/InputSystemPlus/UI/Menus/GridListMenu.h"
#include "game/InputSystemPlus/UI/Menus/VerticalListMenu.h"
#include "tests/game/InputSystemPlus/MenuFixture.h"

namespace {

using menutest::Element;
using menutest::Json;

// The size of a button, shared by its label and the cursor, and used to find its middle for the
// pointer.
constexpr float kW = 240, kH = 90;

// As large as the button itself, so centring the text in the label centres it in the frame.
Json Label(const std::string& text) {
    return Element("Label", 0, 0, kW, kH,
                   Json::array({{{"type", "RichText"}, {"fields", {{"text", text}, {"fontSize", 34}, {"alignment", "Center"}}}}}));
}

/// A framed text button under `parent`; the frame is tinted per state, the label recoloured.
Json FramedButton(const std::string& parent, const std::string& name, float x, float y, const std::string& text) {
    // The button refers to its image and label by full path, so `parent` must be the path of the
    // object this JSON is put under, and the label must keep the name "Label".
    const std::string at = parent + "/" + name;
    Json fields = {{"image", at},
                   {"label", at + "/Label"},
                   {"normalColor", "#FFFFFFFF"},
                   {"enteredColor", "#9ED9CFFF"},
                   {"clickedColor", "#3A6F8FFF"},
                   {"disabledColor", "#9A9A9AFF"},
                   {"normalColorLabel", "#3A2E28FF"},
                   {"enteredColorLabel", "#1F3D36FF"},
                   {"clickedColorLabel", "#FFFFFFFF"},
                   {"disabledColorLabel", "#5E5E5EFF"}};
    return Element(name, x, y, kW, kH,
                   Json::array({{{"type", "Image"}, {"fields", {{"sprite", "UI/button_frame"}, {"type", "Sliced"}}}},
                                {{"type", "ChangeColorTextButton"}, {"fields", fields}}}),
                   Json::array({Label(text)}));
}

// Both anchors are the same point, so the claw keeps its 30 x 30 size and sticks to one corner,
// with `at` as the offset from it. The bottom-right claw has anchor (1, 0) and offset (-2, 2): 2
// left of that corner and 2 above it.
Json Claw(const std::string& name, glm::vec2 anchor, glm::vec2 at, float turn) {
    Json claw = {{"name", name},
                 {"rotation", {0, 0, turn}},
                 {"components",
                  {{{"type", "RectTransform"},
                    {"fields", {{"anchorMin", {anchor.x, anchor.y}}, {"anchorMax", {anchor.x, anchor.y}}, {"anchoredPosition", {at.x, at.y}}, {"sizeDelta", {30, 30}}}}},
                   {{"type", "Image"}, {"fields", {{"sprite", "UI/cursor_claw"}}}}}}};
    return claw;
}

// One claw sprite serves all four corners by quarter turns. As with the buttons, `parent` must be
// the path the cursor ends up under, because the claws are referred to by path.
Json Cursor(const std::string& parent) {
    const std::string at = parent + "/Cursor/";
    Json cursor = Element("Cursor", 0, 0, kW, kH,
                          Json::array({{{"type", "GridMenuCursor"},
                                        {"fields", {{"bottomLeftClaw", at + "BL"}, {"bottomRightClaw", at + "BR"}, {"topRightClaw", at + "TR"}, {"topLeftClaw", at + "TL"}}}}}),
                          Json::array({Claw("BL", {0, 0}, {2, 2}, 0), Claw("BR", {1, 0}, {-2, 2}, 90), Claw("TR", {1, 1}, {-2, -2}, 180),
                                       Claw("TL", {0, 1}, {2, -2}, -90)}));
    // Starts hidden; the menu brings it up when there is a selection to frame.
    cursor["active"] = false;
    return cursor;
}

// The menu component sits on the panel's own object, beside the Image, so the paths to its buttons
// start with the panel's name.
Json Panel(const std::string& name, float x, float y, float w, float h, Json menu, Json children) {
    Json components = Json::array({{{"type", "Image"}, {"fields", {{"sprite", "UI/button_frame"}, {"type", "Sliced"}, {"color", "#7FA68AFF"}}}}, menu});
    return Element(name, x, y, w, h, components, children);
}

// Builds both menus on one screen: a grid of three columns and two rows on the left, and a list of
// four entries on the right.
Json Gallery() {
    Json grid = Json::array(), rows = Json::array();
    const char* words[2][3] = {{"Lantern", "Jetty", "Rowboat"}, {"Ghost", "Reeds", "Hut"}};
    for (int y = 0; y < 2; ++y) {
        Json row = Json::array();
        for (int x = 0; x < 3; ++x) {
            // Column first, then row: "Rowboat" is G20 and "Hut" is G21.
            const std::string name = std::string("G") + std::to_string(x) + std::to_string(y);
            // Row 0 is at height 180 and row 1 at 60, so the first row of words is the upper one.
            grid.push_back(FramedButton("Canvas/Grid", name, 60 + 280.0f * static_cast<float>(x), 180 - 120.0f * static_cast<float>(y), words[y][x]));
            row.push_back("Canvas/Grid/" + name);
        }
        rows.push_back({{"items", row}});
    }
    grid.push_back(Cursor("Canvas/Grid"));
    Json list = Json::array(), buttons = Json::array();
    const char* entries[4] = {"Continue", "New case", "Settings", "Credits"};
    for (int i = 0; i < 4; ++i) {
        const std::string name = "L" + std::to_string(i);
        // The entries go down from 420 in steps of 110, so the last one is at 90.
        list.push_back(FramedButton("Canvas/List", name, 60, 420 - 110.0f * static_cast<float>(i), entries[i]));
        buttons.push_back("Canvas/List/" + name);
    }
    list.push_back(Cursor("Canvas/List"));
    // Covers the whole screen, so it is put before the panels in the returned array; the colour
    // checks read the buttons on top of it.
    const Json background = Element("Background", 0, 0, 1920, 1080, Json::array({{{"type", "Image"}, {"fields", {{"color", "#2E4A3AFF"}}}}}));
    // Kept off the focus stack, like the list below. On the stack, one menu would take the input
    // from the other, and the two-finger test needs both at once.
    const Json gridMenu = {{"type", "GridListMenu"}, {"fields", {{"IgnoreFocusHeirachy", true}, {"buttonRows", rows}, {"cursor", "Canvas/Grid/Cursor"}}}};
    const Json listMenu = {{"type", "VerticalListMenu"}, {"fields", {{"IgnoreFocusHeirachy", true}, {"buttons", buttons}, {"cursor", "Canvas/List/Cursor"}}}};
    return Json::array({background, Panel("Grid", 160, 600, 960, 330, gridMenu, grid), Panel("List", 1320, 300, 360, 600, listMenu, list)});
}

class MenuScreenshots : public menutest::MenuFixture {
protected:
    // Not owned: the render system holds the backend, and this pointer is good for as long as it
    // does.
    engine::SoftwareBackend* software = nullptr;
    std::filesystem::path folder = std::filesystem::path(CASEBOOK_BINARY_DIR) / "menu-screenshots";

    void SetUp() override {
        auto backend = std::make_unique<engine::SoftwareBackend>();
        // Taken before the move, which leaves `backend` empty.
        software = backend.get();
        engine().Get<engine::RenderSystem>().SetBackend(std::move(backend));
        LoadCanvas(Gallery());
        // One entry of each menu is switched off: it shows the disabled look.
        At<game::BaseButton>("Canvas/Grid/G21")->setEnabled(false);
        // Disables the button component while its object stays active, so the entry is still
        // drawn, with its disabled colours.
        At<game::BaseButton>("Canvas/List/L3")->setEnabled(false);
        std::filesystem::create_directories(folder);
    }
    /// The colour in the middle of a button's frame, away from its label.
    glm::u8vec4 FrameAt(const char* path) {
        // Must be an active object with a rectangle, since the result is used without a check.
        const auto* rect = At<engine::RectTransform>(path);
        const glm::vec3 corner = rect->worldCorners()[0];
        // 45 is half the button's height; 20 from the left edge is inside the frame and beside the
        // centred text.
        return software->PixelAt(static_cast<int>(corner.x) + 20, static_cast<int>(corner.y) + 45);
    }
    static void ExpectColour(glm::u8vec4 pixel, int r, int g, int b, const char* what) {
        // The margin of 12 out of 255 takes up rounding in the tint and the whole-number division
        // in the expected values. It is still far smaller than the gaps between the states: red is
        // 246 normal, 152 selected, 148 disabled and 55 pressed, and the last three differ clearly
        // in green or blue. Alpha is not compared.
        EXPECT_NEAR(pixel.x, r, 12) << what;
        EXPECT_NEAR(pixel.y, g, 12) << what;
        EXPECT_NEAR(pixel.z, b, 12) << what;
    }
    void Shoot(const char* name) {
        // Draws a fresh frame, which is then saved and also read by the colour checks that follow.
        Step();
        EXPECT_TRUE(software->SaveScreenshot(folder / (std::string(name) + ".png")));
    }
};

// The frame's paper colour #F6EEDC, tinted by each state's colour.
TEST_F(MenuScreenshots, SelectedWithTheCursorAndDisabled) {
    game::InputService::IsMousingMenus = false;  // key mode: the selection shows and the cursor glides
    // Column 1 of row 0, which is G10.
    At<game::GridListMenu>("Canvas/Grid")->UpdatePosition({1, 0});
    // A list counts along y, so this is the second entry, L1.
    At<game::VerticalListMenu>("Canvas/List")->UpdatePosition({0, 1});
    // Thirty frames, so that the colour fades and the cursor's glide are over before the picture
    // is taken.
    Wait(0.5f);
    Shoot("menus-selected");
    ExpectColour(FrameAt("Canvas/Grid/G00"), 0xF6, 0xEE, 0xDC, "a normal grid cell");
    // The tint multiplies each channel: red is 0xF6 * 0x9E / 255 = 246 * 158 / 255 = 152.
    ExpectColour(FrameAt("Canvas/Grid/G10"), 0xF6 * 0x9E / 255, 0xEE * 0xD9 / 255, 0xDC * 0xCF / 255, "the selected grid cell");
    ExpectColour(FrameAt("Canvas/Grid/G21"), 0xF6 * 0x9A / 255, 0xEE * 0x9A / 255, 0xDC * 0x9A / 255, "the disabled grid cell");
    ExpectColour(FrameAt("Canvas/List/L1"), 0xF6 * 0x9E / 255, 0xEE * 0xD9 / 255, 0xDC * 0xCF / 255, "the selected list entry");
    ExpectColour(FrameAt("Canvas/List/L3"), 0xF6 * 0x9A / 255, 0xEE * 0x9A / 255, 0xDC * 0x9A / 255, "the disabled list entry");
    const auto* cursor = At<engine::RectTransform>("Canvas/Grid/Cursor");
    ASSERT_NE(cursor, nullptr) << "the grid's cursor is shown";
    // Cursor and button have the same parent, size and kind of placement, so equal positions put
    // the claws right round the button. The comparison is exact, so the glide must have arrived.
    EXPECT_EQ(cursor->anchoredPosition(), At<engine::RectTransform>("Canvas/Grid/G10")->anchoredPosition());
}

TEST_F(MenuScreenshots, PressedByTwoFingersAtOnce) {
    // Steps from the bottom-left corner by half the button's size, to get a point the pointer can
    // press.
    const auto middle = [](const char* path) {
        const glm::vec3 c = At<engine::RectTransform>(path)->worldCorners()[0];
        return glm::vec2(c.x + kW / 2, c.y + kH / 2);
    };
    const glm::vec2 grid = middle("Canvas/Grid/G20"), list = middle("Canvas/List/L0");
    // The two presses have different finger numbers and come one frame apart. Neither finger is
    // lifted before the picture, so the second press must not release the first button.
    Down(grid.x, grid.y, 0);
    Down(list.x, list.y, 1);
    Wait(0.5f);
    Shoot("menus-pressed");
    ExpectColour(FrameAt("Canvas/Grid/G20"), 0xF6 * 0x3A / 255, 0xEE * 0x6F / 255, 0xDC * 0x8F / 255, "the grid cell under the first finger");
    ExpectColour(FrameAt("Canvas/List/L0"), 0xF6 * 0x3A / 255, 0xEE * 0x6F / 255, 0xDC * 0x8F / 255, "the list entry under the second finger");
    // An untouched cell in the same grid shows that the pressed look did not spread.
    ExpectColour(FrameAt("Canvas/Grid/G00"), 0xF6, 0xEE, 0xDC, "the others stay normal");
}

}  // namespace
