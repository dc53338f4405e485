// The settings-style buttons and rows on a canvas beside the services scene: an on/off row read
// from and written to the settings by taps on its arrows, the left and right keys reaching a row
// only while it is selected, clamping, and the buttons' looks (hover colour and scale, press,
// the arrows' blend standing still in a paused game).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "game/UI/Scripts/SettingsMenu/SettingsMenuArrowButton.h"
#include "game/UI/Scripts/SettingsMenu/SettingsMenuArrowListButton.h"
#include "game/UI/Scripts/SettingsMenu/SettingsMenuBackButton.h"
#include "game/UI/Scripts/SettingsMenu/SettingsMenuDyslexicButton.h"
#include "game/UI/Scripts/SettingsMenu/SettingsMenuPushButton.h"
#include "game/UI/Scripts/SettingsMenu/SettingsSubMenu.h"
#include "game/UI/Scripts/PlayerMenu/ConfirmMenu.h"
#include "game/Utility/SettingsService.h"
#include "game/Utility/TimeService.h"
#include "tests/game/UI/ServicesSceneFixture.h"

namespace {

using menutest::Element;
using menutest::Json;

// The same constants go into the widgets and into the expectations, and they differ in each of
// red, green and blue, so a blend that has not finished matches neither.
const engine::Color kSelected{0.56f, 0.80f, 0.61f, 1.0f};
const engine::Color kUnselected{0.81f, 0.76f, 0.66f, 1.0f};

// Takes the fields by value and returns them extended, so a call can sit inside a larger
// description.
Json Colours(Json fields) {
    fields["selectedColor"] = {kSelected.r, kSelected.g, kSelected.b, 1};
    fields["unselectedColor"] = {kUnselected.r, kUnselected.g, kUnselected.b, 1};
    return fields;
}

Json Arrow(const std::string& row, const std::string& name, float x) {
    // Components name their targets by full path, so the row and arrow names must match the tree
    // that Row builds: Left in row Font becomes Canvas/Font/Left.
    return Element(name, x, 0, 80, 80,
                   Json::array({{{"type", "Image"}, {"fields", {{"sprite", "UI/topbar_arrow"}}}},
                                {{"type", "SettingsMenuArrowButton"}, {"fields", Colours({{"image", "Canvas/" + row + "/" + name}})}}}));
}

/// A row of `type` at height y: its value text in the middle, its arrows at the ends, its
/// sub-menu on the row itself.
Json Row(const std::string& name, const std::string& type, float y) {
    const std::string at = "Canvas/" + name;
    // The names Value, Left and Right used here are those of the children made below; renaming one
    // means changing both places and the lookups in the tests.
    Json fields = Colours({{"image", at}, {"valueText", at + "/Value"}, {"menu", at}, {"leftArrow", at + "/Left"}, {"rightArrow", at + "/Right"}});
    // The text takes no raycasts, so a finger on the value reaches the row behind it. The
    // selection test depends on this, as it presses exactly there.
    Json value = Element("Value", 300, 0, 300, 80,
                         Json::array({{{"type", "RichText"}, {"fields", {{"fontSize", 40}, {"raycastTarget", false}}}}, {{"type", "LocalizableTMPText"}}}));
    return Element(name, 600, y, 900, 80,
                   Json::array({{{"type", "Image"}, {"fields", {{"sprite", "UI/button_frame"}, {"type", "Sliced"}}}},
                                {{"type", type}, {"fields", fields}},
                                {{"type", "SettingsSubMenu"}, {"fields", {{"IgnoreFocusHeirachy", true}}}}}),
                   Json::array({value, Arrow(name, "Left", 0), Arrow(name, "Right", 820)}));
}

class SettingsRows : public uiwidgets::ServicesSceneFixture {
protected:
    void SetUp() override {
        // Set before the widgets load, because a row reads its setting when it becomes active; the
        // Font row therefore starts at Off.
        game::SettingsService::Instance().SetDyslexicFont(false);
        Json push = Element("Push", 100, 100, 300, 100,
                            Json::array({{{"type", "Image"}}, {{"type", "SettingsMenuPushButton"}, {"fields", Colours({{"image", "Canvas/Push"}})}}}));
        // The back button is also given the separate close button, so a press on either one ends
        // in the same close.
        Json back = Element("Back", 1500, 100, 300, 100,
                            Json::array({{{"type", "Image"}},
                                         {{"type", "SettingsMenuBackButton"}, {"fields", Colours({{"image", "Canvas/Back"}, {"closeButton", "Canvas/Close"}})}}}));
        Json close = Element("Close", 1700, 950, 120, 120, Json::array({{{"type", "Image"}}, {{"type", "BaseButton"}, {"fields", {{"image", "Canvas/Close"}}}}}));
        LoadWidgets(Json::array({Row("Font", "SettingsMenuDyslexicButton", 700), Row("List", "SettingsMenuArrowListButton", 400), push, back, close}));
    }
    static std::string ValueShown(const std::string& row) { return At<engine::RichText>("Canvas/" + row + "/Value")->text(); }
    static bool ArrowShown(const std::string& row, const char* side) {
        // A hidden arrow is an inactive object, so the search has to include inactive ones.
        return engine::GameObject::FindIncludingInactive("Canvas/" + row + "/" + side)->activeSelf();
    }
    static float ScaleOf(const std::string& path) { return At<engine::RectTransform>(path)->localScale().x; }
    static bool FontSetting() { return game::SettingsService::Instance().UseDyslexicFont(); }
};

TEST_F(SettingsRows, AnOnOffRowShowsItsSettingAndItsArrowsChangeIt) {
    EXPECT_EQ(ValueShown("Font"), "Off");
    EXPECT_FALSE(ArrowShown("Font", "Left")) << "off is as far down as it goes";
    EXPECT_TRUE(ArrowShown("Font", "Right"));
    // TimesHeard counts from the start of the run, so the test compares against this baseline: two
    // taps, two clicks.
    const int clicks = TimesHeard("audio_ui_general_click");
    TapOn("Canvas/Font/Right");
    EXPECT_TRUE(FontSetting()) << "written at once";
    EXPECT_EQ(ValueShown("Font"), "On");
    EXPECT_TRUE(ArrowShown("Font", "Left"));
    // On is the top of the range, so the arrows swap: the one that could go no further is hidden.
    EXPECT_FALSE(ArrowShown("Font", "Right"));
    TapOn("Canvas/Font/Left");
    EXPECT_FALSE(FontSetting());
    EXPECT_EQ(ValueShown("Font"), "Off");
    EXPECT_EQ(TimesHeard("audio_ui_general_click") - clicks, 2);
}

TEST_F(SettingsRows, ARowReopenedShowsAValueChangedElsewhere) {
    game::SettingsService::Instance().SetDyslexicFont(true);
    engine::GameObject* row = engine::GameObject::Find("Canvas/Font");
    // The row does not follow a setting changed behind its back; switching it off and on makes it
    // read the value again.
    row->SetActive(false);
    row->SetActive(true);
    EXPECT_EQ(ValueShown("Font"), "On");
    EXPECT_FALSE(ArrowShown("Font", "Right"));
}

TEST_F(SettingsRows, LeftAndRightReachARowOnlyWhileItIsSelected) {
    auto* sub = At<game::SettingsSubMenu>("Canvas/Font");
    EXPECT_FALSE(sub->inputEnabled());
    const glm::vec2 middle = MiddleOf("Canvas/Font/Value");
    MoveTo(middle.x, middle.y);
    // A touch has no hover of its own, so pressing down is what selects the row and opens it to
    // the keys.
    Down(middle.x, middle.y);
    EXPECT_TRUE(sub->inputEnabled()) << "the finger on the row selects it";
    sub->UpdatePosition({1, 0});  // a right key, as the sub-menu's move gives it
    EXPECT_TRUE(FontSetting());
    // For an on/off row, position 0 is off and 1 is on.
    EXPECT_EQ(sub->GetPosition().x, 1);
    Up(middle.x, middle.y);
    EXPECT_FALSE(sub->inputEnabled()) << "the finger leaving deselects it";
}

TEST_F(SettingsRows, KeysBounceTheArrowOnTheirSideAndValuesStayInRange) {
    auto* row = At<game::SettingsMenuArrowListButton>("Canvas/List");
    auto* sub = At<game::SettingsSubMenu>("Canvas/List");
    // Four values, so positions run from 0 to 3.
    sub->Setup(4);
    sub->UpdatePosition({1, 0});
    // Catches the bounce near its peak, hence the wide tolerance; 0.3 s later the arrow must be
    // back at its own size.
    Wait(0.15f);
    EXPECT_NEAR(ScaleOf("Canvas/List/Right"), 1.4f, 0.02f) << "the right arrow bounces";
    EXPECT_EQ(row->Position(), 1);
    // Position 1 lies inside the range, with a value on either side, so both arrows show.
    EXPECT_TRUE(ArrowShown("List", "Left"));
    EXPECT_TRUE(ArrowShown("List", "Right"));
    Wait(0.3f);
    EXPECT_NEAR(ScaleOf("Canvas/List/Right"), 1.0f, 1e-3f) << "and settles";
    struct Case {
        int change;
        int position;
    };
    // The changes build on each other from position 1: +9 would give 10 and stops at 3, -1 gives
    // 2, and -9 would give -7 and stops at 0.
    for (const Case c : {Case{+9, 3}, Case{-1, 2}, Case{-9, 0}}) {
        row->ChangeValue(c.change);
        EXPECT_EQ(row->Position(), c.position) << c.change;
    }
}

TEST_F(SettingsRows, ButtonsBlendAndScaleUnderTheFinger) {
    const glm::vec2 push = MiddleOf("Canvas/Push");
    Down(push.x, push.y);
    // Long enough for both the colour blend and the scale to finish, so the values checked are end
    // values.
    Wait(0.3f);
    EXPECT_TRUE(menutest::Near(At<engine::Image>("Canvas/Push")->color(), kSelected));
    EXPECT_NEAR(ScaleOf("Canvas/Push"), 0.98f, 1e-3f) << "pressed in";
    Up(push.x, push.y);
    Wait(0.3f);
    EXPECT_TRUE(menutest::Near(At<engine::Image>("Canvas/Push")->color(), kUnselected)) << "the lifted finger leaves it";
    EXPECT_NEAR(ScaleOf("Canvas/Push"), 1.0f, 1e-3f);

    At<game::SettingsMenuPushButton>("Canvas/Push")->OnPointerEntered();
    // Leaves the hover blend partway, so the disable has something to cut short.
    Wait(0.1f);
    At<game::SettingsMenuPushButton>("Canvas/Push")->setEnabled(false);
    EXPECT_TRUE(menutest::Near(At<engine::Image>("Canvas/Push")->color(), kUnselected)) << "a disable shows it at rest";
    // Compared exactly, unlike the scales above: a disable sets the resting look at once instead
    // of easing towards it.
    EXPECT_EQ(ScaleOf("Canvas/Push"), 1.0f);
}

TEST_F(SettingsRows, TheArrowsColourStandsStillInAPausedGame) {
    // Paused before the pointer enters, so the colour blend gets no game time at all while the
    // scale, on real time, runs to its end.
    game::TimeService::SetPause(true);
    auto* arrow = At<game::SettingsMenuArrowButton>("Canvas/List/Right");
    arrow->OnPointerEntered();
    Wait(0.3f);
    EXPECT_TRUE(menutest::Near(At<engine::Image>("Canvas/List/Right")->color(), kUnselected)) << "its blend runs on game time";
    EXPECT_NEAR(ScaleOf("Canvas/List/Right"), 1.2f, 1e-3f) << "its scale on real time";
    // The pointer is not entered again: the blend that was waiting simply goes on once game time
    // moves.
    game::TimeService::SetPause(false);
    Wait(0.3f);
    EXPECT_TRUE(menutest::Near(At<engine::Image>("Canvas/List/Right")->color(), kSelected));
}

TEST_F(SettingsRows, EveryWayBackClosesOncePerOpeningButNotOverTheConfirmation) {
    // Closing writes the settings and brings back the pause menu the screen was opened from.
    engine::GameObject* pause = engine::GameObject::FindIncludingInactive("Services/MenuCanvas/PauseMenu");
    ASSERT_NE(pause, nullptr);
    engine::GameObject* back = engine::GameObject::Find("Canvas/Back");
    const auto reopen = [back, pause, this] {
        // The pause menu is hidden so that its return can be seen again, and the back button is
        // switched off and on because a new opening is what lets it close once more.
        pause->SetActive(false);
        back->SetActive(false);
        back->SetActive(true);
        Step();
    };
    for (const std::string how : {"back", "close", "Escape"}) {
        const int backSounds = TimesHeard("audio_ui_general_back");
        // Both presses come before the settling steps below, so the second falls into a close
        // already under way and must add neither a sound nor a second close.
        for (int i = 0; i < 2; ++i) {
            if (how == "back") TapOn("Canvas/Back");
            else if (how == "close") TapOn("Canvas/Close");
            else PressKey(how);
        }
        Step(2);
        EXPECT_TRUE(pause->activeSelf()) << how << ": the pause menu is back";
        EXPECT_EQ(TimesHeard("audio_ui_general_back") - backSounds, 1) << how << ": once, the second press comes during the close";
        EXPECT_TRUE(At<game::SettingsMenuBackButton>("Canvas/Back")->IsClosing()) << how;
        reopen();
    }
    auto* confirm = At<game::ConfirmMenu>("Services/ConfirmCanvas/Confirm");
    // The last reopen left the pause menu hidden and the back button ready, so nothing but the
    // open confirmation can refuse the tap that follows.
    confirm->gameObject()->SetActive(true);
    Step();
    TapOn("Canvas/Close");
    Step(2);
    EXPECT_FALSE(pause->activeSelf()) << "refused while the confirmation is open";
    EXPECT_FALSE(At<game::SettingsMenuBackButton>("Canvas/Back")->IsClosing());
}

}  // namespace
