// The tabbed menu on a canvas beside the services scene: its tabs and arrows switching pages by
// taps, the wrap at both ends, what is heard, the page kept across closing, the close requests
// and the chosen tab's look.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/data/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/UI/Scripts/PlayerMenu/TopBarButton.h"
#include "game/UI/Scripts/PlayerMenu/TopBarMenu.h"
#include "tests/game/UI/ServicesSceneFixture.h"

namespace uiwidgets {

/// Journals every switch as (page, direction).
class RecordingTopBar : public game::TopBarMenu {
public:
    static void Describe(engine::Fields<RecordingTopBar>& f) { f.Inherit<game::TopBarMenu>(); }
    // Records the call before forwarding it, so a request shows up whatever the base does with it.
    // The sound flag is not journalled; the tests count what was heard instead.
    void SwitchMenu(int menu, bool playSound, int direction) override {
        switches.emplace_back(menu, direction);
        TopBarMenu::SwitchMenu(menu, playSound, direction);
    }
    std::vector<std::pair<int, int>> switches;
};

}  // namespace uiwidgets

using uiwidgets::RecordingTopBar;
// Registration is what lets the scene data in Bar create this subclass by its type name, with the
// inherited fields filled in as for the plain menu.
CASEBOOK_REGISTER_COMPONENT(RecordingTopBar)

namespace {

using menutest::Element;
using menutest::Json;

// Scales byte channels to the engine's 0 to 1 range with full opacity: 0xF2 is 242, giving about
// 0.949.
engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

constexpr const char* kTabSound = "audio_ui_book_change_tab";

// Tabs are 260 wide and start 300 apart, so tab 0 starts at 500 and tab 1 at 800 with a gap of 40.
// The image and base object both point back at the tab itself, by its full scene path.
Json Tab(int i) {
    const std::string name = "T" + std::to_string(i), at = "Canvas/Bar/" + name;
    return Element(name, 500 + 300.0f * static_cast<float>(i), 900, 260, 120,
                   Json::array({{{"type", "Image"}, {"fields", {{"sprite", "UI/topbar_tab"}, {"type", "Sliced"}}}},
                                {{"type", "TopBarButton"},
                                 {"fields", {{"image", at}, {"baseObject", at}, {"selectedColor", "#F2B552FF"}, {"unselectedColor", "#CFC3A8FF"}}}}}));
}

Json Arrow(const std::string& name, float x) {
    return Element(name, x, 900, 120, 120,
                   Json::array({{{"type", "Image"}, {"fields", {{"sprite", "UI/topbar_arrow"}}}},
                                {{"type", "BaseButton"}, {"fields", {{"image", "Canvas/Bar/" + name}}}}}));
}

/// A bar of `tabs` tabs with arrows either side.
Json Bar(int tabs, bool closeOnTab = true) {
    // The right arrow takes the slot after the last tab: with three tabs it starts at 1400, while
    // the last tab starts at 1100 and ends 260 further on.
    Json children = Json::array({Arrow("Left", 300), Arrow("Right", 500 + 300.0f * static_cast<float>(tabs))});
    Json tabPaths = Json::array();
    // Tabs and their paths are appended in the same order, so the position in subMenuButtons is
    // the page number the tests expect.
    for (int i = 0; i < tabs; ++i) {
        children.push_back(Tab(i));
        tabPaths.push_back("Canvas/Bar/T" + std::to_string(i));
    }
    Json menu = {{"type", "RecordingTopBar"},
                 {"fields", {{"subMenuButtons", tabPaths}, {"leftButton", "Canvas/Bar/Left"}, {"rightButton", "Canvas/Bar/Right"},
                             {"closeOnTab", closeOnTab}, {"baseObject", "Canvas/Bar"}}}};
    return Json::array({Element("Bar", 0, 0, 1920, 1080, Json::array({menu}), children)});
}

class TopBar : public uiwidgets::ServicesSceneFixture {
protected:
    // Loading already shows page 0 and can leave an entry in the journal, so tests that look at
    // switches clear it first. The close handler is attached after the load and counts only
    // requests made from then on.
    void LoadBar(int tabs, bool closeOnTab = true) {
        LoadWidgets(Bar(tabs, closeOnTab));
        bar = At<uiwidgets::RecordingTopBar>("Canvas/Bar");
        bar->OnClose.Add([this] { ++closeRequests; });
    }
    static std::string TabPath(int i) { return "Canvas/Bar/T" + std::to_string(i); }
    static game::TopBarButton* TabAt(int i) { return At<game::TopBarButton>(TabPath(i)); }

    uiwidgets::RecordingTopBar* bar = nullptr;
    int closeRequests = 0;
};

TEST_F(TopBar, TapsOnTabsAndArrowsSwitchPagesAndTheArrowsWrapRound) {
    LoadBar(3);
    // The heard count keeps growing, so the checks below compare differences from this starting
    // value.
    const int heardAtStart = TimesHeard(kTabSound);
    EXPECT_EQ(bar->CurrentSubMenu(), 0) << "page 0 the first time, without the tab sound";
    EXPECT_TRUE(TabAt(0)->IsChosen());
    struct Case {
        std::string tap;
        int page;
        int direction;
    };
    // The cases are a chain, each starting from the page the last one left: 2, right wraps to 0,
    // left wraps back to 2, left to 1, tab 0, right to 1. Reordering them changes the expected
    // pages. A tab reports direction 0, the arrows 1 and -1.
    const Case cases[] = {{TabPath(2), 2, 0},  {"Canvas/Bar/Right", 0, 1}, {"Canvas/Bar/Left", 2, -1},
                          {"Canvas/Bar/Left", 1, -1}, {TabPath(0), 0, 0},       {"Canvas/Bar/Right", 1, 1}};
    int sounds = 0;
    for (const Case& c : cases) {
        bar->switches.clear();
        TapOn(c.tap);
        EXPECT_EQ(bar->switches, (std::vector<std::pair<int, int>>{{c.page, c.direction}})) << c.tap;
        EXPECT_EQ(bar->CurrentSubMenu(), c.page) << c.tap;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(TabAt(i)->IsChosen(), i == c.page) << c.tap << " tab " << i;
        // The expected total rises by one per case, so a silent switch and a doubled sound both
        // fail.
        EXPECT_EQ(TimesHeard(kTabSound) - heardAtStart, ++sounds) << c.tap;
    }
    bar->switches.clear();
    // The last case ended on page 1, which makes this the tab already shown.
    TapOn(TabPath(1));
    EXPECT_TRUE(bar->switches.empty()) << "the tab of the page shown does nothing";
    EXPECT_EQ(TimesHeard(kTabSound) - heardAtStart, sounds) << "and plays no sound";
}

TEST_F(TopBar, ASingleTabNeverSwitches) {
    LoadBar(1);
    bar->switches.clear();
    // The handlers are called directly as well as through taps, so the rule is shown to hold in
    // the menu itself and not just in how the arrows take input.
    bar->LeftDown();
    bar->RightDown();
    TapOn("Canvas/Bar/Left");
    TapOn("Canvas/Bar/Right");
    EXPECT_TRUE(bar->switches.empty());
    EXPECT_EQ(bar->CurrentSubMenu(), 0);
}

TEST_F(TopBar, ReopeningShowsThePageLeftLastWithoutTheTabSound) {
    LoadBar(3);
    TapOn(TabPath(2));
    // Taken after the tap, so that switch's own sound is already included and any increase would
    // come from reopening.
    const int heard = TimesHeard(kTabSound);
    bar->TurnOff();
    Step();
    bar->switches.clear();
    bar->TurnOn();
    Step();
    // Reopening goes through SwitchMenu again, with direction 0, for the remembered page 2; it is
    // not simply left showing.
    EXPECT_EQ(bar->switches, (std::vector<std::pair<int, int>>{{2, 0}}));
    EXPECT_TRUE(TabAt(2)->IsChosen());
    EXPECT_EQ(TimesHeard(kTabSound), heard);
}

TEST_F(TopBar, StartAndTheJournalButtonAskTheOwnerToClose) {
    LoadBar(2);
    PressKey("Escape");
    EXPECT_EQ(closeRequests, 1) << "Start asks once";
    EXPECT_TRUE(bar->gameObject()->activeSelf()) << "the owner decides; the bar stays";
    bar->PlayerMenuDown();
    EXPECT_EQ(closeRequests, 2);
    // Changed on the live menu: the flag is read at each press, so no reload is needed for it to
    // take effect.
    bar->closeOnTab = false;
    bar->PlayerMenuDown();
    EXPECT_EQ(closeRequests, 2) << "without closeOnTab the journal button does not close it";
}

TEST_F(TopBar, TheChosenTabIsColouredRaisedAndDrawnOverItsNeighbours) {
    LoadBar(3);
    TapOn(TabPath(1));
    // Gives the tab's growth time to end, so the scale is compared at its final value and not
    // halfway.
    Wait(0.4f);
    const auto* chosen = TabAt(1);
    EXPECT_NEAR(chosen->GetRectTransform()->localScale().x, 1.15f, 1e-3f);
    EXPECT_TRUE(menutest::Near(At<engine::Image>(TabPath(1))->color(), Rgb(0xF2, 0xB5, 0x52)));
    EXPECT_TRUE(menutest::Near(At<engine::Image>(TabPath(0))->color(), Rgb(0xCF, 0xC3, 0xA8)));
    EXPECT_NEAR(TabAt(0)->GetRectTransform()->localScale().x, 1.0f, 1e-3f);
    // Later siblings are drawn on top, so being last is what puts the enlarged tab over its
    // neighbours.
    EXPECT_EQ(chosen->gameObject()->siblingIndex(), chosen->gameObject()->siblingCount() - 1);
}

}  // namespace
