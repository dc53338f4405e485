// The focus stack of open menus: focus handed to a menu that opens and back to the one below
// when it closes, turning menus on and off, menus outside the stack, and the stack put back
// between tests.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RunStatics.h"
#include "game/InputSystemPlus/UI/Menus/MenuInput.h"
#include "tests/game/InputSystemPlus/MenuFixture.h"

namespace {

using menutest::Json;

// A menu that starts inactive is opened later by its test. `fields` goes to the MenuInput as it
// is, for example a visual root or the flag that keeps it off the stack.
Json Menu(const std::string& name, bool active, Json fields = Json::object()) {
    Json menu = menutest::Element(name, 0, 0, 100, 100, Json::array({{{"type", "MenuInput"}, {"fields", fields}}}));
    menu["active"] = active;
    return menu;
}

class MenuFocus : public menutest::MenuFixture {
protected:
    // Focus changes since LoadMenus returned.
    int changes = 0;
    void LoadMenus(Json menus) {
        LoadCanvas(std::move(menus));
        // Subscribes after the load, so the focus taken by menus that start active is not counted.
        // The listener is not removed here: the reset at the end of a run drops it, as the last
        // test checks.
        game::MenuInput::OnChangeCurrentMenu.Add([this] { ++changes; });
    }
    // Asks for active objects, so a menu that starts closed has to be opened before it is fetched
    // this way.
    static game::MenuInput* M(const char* name) { return At<game::MenuInput>((std::string("Canvas/") + name).c_str()); }
    static void SetActive(const char* name, bool active) {
        // A closed menu must be found too, or it could never be opened again.
        engine::GameObject::FindIncludingInactive((std::string("Canvas/") + name).c_str())->SetActive(active);
    }
};

TEST_F(MenuFocus, AMenuThatOpensTakesTheFocusAndGivesItBackWhenItCloses) {
    LoadMenus(Json::array({Menu("A", true), Menu("B", false)}));
    game::MenuInput* a = M("A");
    ASSERT_EQ(game::MenuInput::CurrentMenu(), a);
    SetActive("B", true);
    // Fetched only now, because B was inactive until the line before.
    game::MenuInput* b = M("B");
    EXPECT_EQ(game::MenuInput::CurrentMenu(), b);
    EXPECT_FALSE(a->inputEnabled()) << "the menu below loses its input";
    EXPECT_EQ(game::MenuInput::ActiveMenus(), (std::vector<game::MenuInput*>{a, b})) << "but stays on the stack";
    SetActive("B", false);
    EXPECT_EQ(game::MenuInput::CurrentMenu(), a);
    EXPECT_TRUE(a->inputEnabled());
    EXPECT_EQ(game::MenuInput::ActiveMenus(), (std::vector<game::MenuInput*>{a}));
    // One change when B opened and one when it closed.
    EXPECT_EQ(changes, 2);
}

TEST_F(MenuFocus, ClosingAMenuBelowTheTopLeavesTheFocusWhereItIs) {
    // All three are active from the start and C ends up on top, so the stack is A, B, C.
    LoadMenus(Json::array({Menu("A", true), Menu("B", true), Menu("C", true)}));
    // Takes B out of the middle: A and C remain and C keeps the focus.
    SetActive("B", false);
    EXPECT_EQ(game::MenuInput::CurrentMenu(), M("C"));
    // The focus must pass over the closed B and go to A.
    SetActive("C", false);
    EXPECT_EQ(game::MenuInput::CurrentMenu(), M("A")) << "the last menu left on the stack";
    // Closing B changed no focus and counts nothing; closing C counts once.
    EXPECT_EQ(changes, 1);
}

TEST_F(MenuFocus, ClosingTheOnlyMenuLeavesNoFocus) {
    LoadMenus(Json::array({Menu("A", true)}));
    SetActive("A", false);
    EXPECT_EQ(game::MenuInput::CurrentMenu(), nullptr);
    EXPECT_TRUE(game::MenuInput::ActiveMenus().empty());
    // Going from a menu to no menu is a change as well.
    EXPECT_EQ(changes, 1);
}

TEST_F(MenuFocus, TurningOnAndOffSwitchesTheVisualRoot) {
    // The menu sits on its visual root's child, so switching the root on enables it.
    Json root = menutest::Element("Root", 0, 0, 10, 10, Json::array(), Json::array({Menu("A", true, {{"baseObject", "Canvas/Root"}})}));
    LoadMenus(Json::array({Menu("Below", true), root}));
    // The pointer is kept for the whole test, since the lookup by path would not find the menu
    // while its root is switched off.
    game::MenuInput* menu = At<game::MenuInput>("Canvas/Root/A");
    // Turning the menu off deactivates its root and with it the menu's own object, which takes it
    // off the stack.
    menu->TurnOff();
    EXPECT_FALSE(menu->inputEnabled());
    // The root is inactive now, so the plain Find would not do.
    EXPECT_FALSE(engine::GameObject::FindIncludingInactive("Canvas/Root")->activeSelf());
    EXPECT_EQ(game::MenuInput::CurrentMenu(), M("Below")) << "the focus went back down";
    menu->TurnOn();
    EXPECT_TRUE(engine::GameObject::Find("Canvas/Root")->activeSelf());
    EXPECT_TRUE(menu->inputEnabled());
    EXPECT_EQ(game::MenuInput::CurrentMenu(), menu);
    // Being turned on again puts the menu above "Below", as a first opening does.
    EXPECT_FALSE(M("Below")->inputEnabled());
    menu->TurnOn();  // already on: takes the input again, nothing else
    EXPECT_EQ(game::MenuInput::CurrentMenu(), menu);
}

// The overlay has its own input without being on the stack, so it and A both take input at the
// same time.
TEST_F(MenuFocus, AMenuOutsideTheStackTakesNoFocus) {
    LoadMenus(Json::array({Menu("A", true), Menu("Overlay", false, {{"IgnoreFocusHeirachy", true}})}));
    SetActive("Overlay", true);
    EXPECT_TRUE(M("Overlay")->inputEnabled());
    EXPECT_EQ(game::MenuInput::CurrentMenu(), M("A"));
    EXPECT_TRUE(M("A")->inputEnabled());
    SetActive("Overlay", false);
    EXPECT_EQ(game::MenuInput::ActiveMenus(), (std::vector<game::MenuInput*>{M("A")}));
    // Neither opening nor closing the overlay told the listeners anything.
    EXPECT_EQ(changes, 0);
}

TEST_F(MenuFocus, TheStackIsPutBackAtTheEndOfARun) {
    LoadMenus(Json::array({Menu("A", true), Menu("B", true)}));
    // A value other than the default, so that the reset to 0 can be seen.
    game::MenuInput::SetMoveCounter(2);
    engine::RunStatics::ResetAll();  // what every engine does once its run is over
    EXPECT_EQ(game::MenuInput::CurrentMenu(), nullptr);
    EXPECT_TRUE(game::MenuInput::ActiveMenus().empty());
    EXPECT_EQ(game::MenuInput::MoveCounter(), 0);
    // LoadMenus added a listener, so this shows that the reset removes it. Otherwise it would be
    // called later with a fixture that no longer exists.
    EXPECT_FALSE(game::MenuInput::OnChangeCurrentMenu.HasSubscribers());
}

}  // namespace
