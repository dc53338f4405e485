// The main menu's side-button moves, the end-of-game credits and the link buttons, on the real
// services scene with small menus built in code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/DeviceEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/data/ResourceDatabase.h"
#include "engine/os/AddressOpener.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "game/InputSystemPlus/UI/Buttons/BaseButton.h"
#include "game/InstanceAreas/InstanceArea.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/UI/Scripts/Credits/CreditsScroll.h"
#include "game/UI/Scripts/MainMenu/MainMenu.h"
#include "game/UI/Scripts/MainMenu/MenuLinkButton.h"
#include "tests/support/ServicesFixture.h"

namespace {

// The main menu with its cursor placed by hand: moves come from keys, which the touch build's
// menus never read, so the table steers it directly.
class SteeredMainMenu : public game::MainMenu {
public:
    // Places the cursor and the wanted direction, and takes back the cancel mark of the move
    // before, so Cancelled() speaks only for the next CheckEarlyMove().
    void Steer(glm::ivec2 at, glm::vec2 direction) {
        _currentPosition = at;
        _direction = direction;
        _cancelMove = false;
    }
    bool Cancelled() const { return _cancelMove; }
};

class MainMenuMoves : public menusvc::ServicesFixture {
protected:
    // Builds two columns by three rows, with the side button outside the grid. The root stays
    // inactive until rows and side button are set, so the menu is complete when it is switched on.
    MainMenuMoves() {
        engine::GameObject* root = engine::GameObject::Create("Menu");
        root->SetActive(false);
        menu = root->AddComponent<SteeredMainMenu>();
        menu->baseObject = root;
        for (int y = 0; y < 3; ++y) {
            game::BaseButtonGroup row;
            // Named by column, then row: Entry12 is the second column of the third row. Positions
            // use the same order, while the storage is row first.
            for (int x = 0; x < 2; ++x) row.items.push_back(NewButton("Entry" + std::to_string(x) + std::to_string(y), root));
            menu->buttonRows.push_back(row);
        }
        side = NewButton("DiscordButton", nullptr);
        menu->discordButton = side;
        root->SetActive(true);
        Step();
    }
    static game::BaseButton* NewButton(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* object = engine::GameObject::Create(name);
        if (parent) object->transform()->SetParent(parent->transform());
        return object->AddComponent<game::BaseButton>();
    }

    SteeredMainMenu* menu = nullptr;
    game::BaseButton* side = nullptr;
};

// Up is positive here, but row numbers grow downward: a move down has y = -1 and leads to a higher
// row.
constexpr glm::vec2 kLeft{-1, 0}, kRight{1, 0}, kUp{0, 1}, kDown{0, -1};

TEST_F(MainMenuMoves, CheckEarlyMoveTable) {
    struct Case {
        const char* what;
        // Column and row of the cursor. Column -1 stands for the side button, and row -1 means
        // that nothing is selected.
        glm::ivec2 at;
        bool sideEntered;
        glm::vec2 direction;
        glm::ivec2 expectedAt;
        bool cancelled;
        bool sideEnteredAfter;
    };
    // A move left onto the side button is cancelled, so the ordinary grid move doesn't follow.
    // Leaving it past the top or bottom only puts the column back to 0, {-1, 2} becoming {0, 2},
    // and lets the move go on. Moves with another row to go to are left untouched.
    const Case cases[] = {
        {"left from the first column", {0, 1}, false, kLeft, {-1, 1}, true, true},
        {"left with nothing selected", {0, -1}, false, kLeft, {-1, -1}, true, true},
        {"left from the second column moves in the grid", {1, 1}, false, kLeft, {1, 1}, false, false},
        {"left again from the side button", {-1, 1}, true, kLeft, {-1, 1}, true, true},
        {"down from the side button on the last row", {-1, 2}, true, kDown, {0, 2}, false, false},
        {"up from the side button on the first row", {-1, 0}, true, kUp, {0, 0}, false, false},
        {"down from the side button on the first row", {-1, 0}, true, kDown, {-1, 0}, false, false},
        {"right from the side button", {-1, 1}, true, kRight, {-1, 1}, false, false},
        {"up in the grid", {0, 1}, false, kUp, {0, 1}, false, false},
    };
    for (const Case& c : cases) {
        // The buttons are shared by all the cases, so the side button is left and, where the case
        // asks, entered again, to keep one case from deciding the next.
        side->OnPointerExited();
        if (c.sideEntered) side->OnPointerEntered();
        menu->ButtonAt({0, 1})->OnPointerEntered();
        menu->Steer(c.at, c.direction);
        menu->CheckEarlyMove();
        EXPECT_EQ(menu->GetPosition(), c.expectedAt) << c.what;
        EXPECT_EQ(menu->Cancelled(), c.cancelled) << c.what;
        EXPECT_EQ(side->IsEntered(), c.sideEnteredAfter) << c.what;
    }
    // Onto the side button from a row: that row's entry is left.
    side->OnPointerExited();
    // The loop checks only the side button's own state; here the entry that was left behind is
    // checked as well.
    menu->ButtonAt({0, 1})->OnPointerEntered();
    menu->Steer({0, 1}, kLeft);
    menu->CheckEarlyMove();
    EXPECT_FALSE(menu->ButtonAt({0, 1})->IsEntered());
}

TEST_F(MainMenuMoves, WithoutASideButtonMovesAreLeftAlone) {
    // The same move that the table cancels, {0, 1} to the left, must now pass through with
    // position and cancel mark unchanged.
    menu->discordButton = nullptr;
    menu->Steer({0, 1}, kLeft);
    menu->CheckEarlyMove();
    EXPECT_EQ(menu->GetPosition(), glm::ivec2(0, 1));
    EXPECT_FALSE(menu->Cancelled());
}

TEST_F(MainMenuMoves, EntriesPastTheFirstRowAndColumnDoNotSteerTheGrid) {
    // Guards the first expectation: with input switched off, an unchanged position would say
    // nothing about the entry.
    ASSERT_TRUE(menu->inputEnabled());
    menu->Steer({0, 0}, {0, 0});
    // Raises the entry's event alone, with column and row as its argument. The cursor follows
    // entries in the first row, as {1, 0} below, but not one that lies past both the first row and
    // the first column.
    menu->ButtonAt({1, 1})->OnEntered.Invoke({1, 1});
    EXPECT_EQ(menu->GetPosition(), glm::ivec2(0, 0)) << "handled by the entry alone";
    menu->ButtonAt({1, 0})->OnEntered.Invoke({1, 0});
    EXPECT_EQ(menu->GetPosition(), glm::ivec2(1, 0)) << "the first row still steers it";
}

class EndCredits : public menusvc::ServicesFixture {
protected:
    EndCredits() {
        // Added beside the services scene, which stays loaded. The view is 800 units high and the
        // content 3000, hung from the top, so there are 2200 units to roll before the end.
        LoadScene("Credits", R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
          {"name": "View", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [800, 800]}},
            {"type": "ScrollRect", "fields": {"content": "Canvas/View/Content", "viewport": "Canvas/View", "inertia": false}}],
           "children": [{"name": "Content", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 3000]}}]}]},
          {"name": "Credits", "components": [{"type": "CreditsScroll", "fields": {
            "baseObject": "Canvas/Credits", "content": "Canvas/View/Content", "scrollRect": "Canvas/View",
            "isMainMenu": false, "endArea": "TestMovementArea"}}]}]}]})",
                  engine::LoadSceneMode::Additive);
        game::InputService::SetActionMap("UI");
        credits = engine::GameObject::Find("Canvas/Credits")->GetComponent<game::CreditsScroll>();
        content = engine::GameObject::Find("Canvas/View/Content")->GetComponent<engine::RectTransform>();
        // Registered after the credits scene has been loaded, so that scene isn't counted.
        engine::SceneManager::sceneLoaded().Add([this](engine::Scene*, engine::LoadSceneMode) { ++scenesLoaded; });
    }
    // Units the content moved up during the given time. The credits roll upward, so a negative
    // result means they ran backward.
    float Rise(double seconds) {
        const float before = content->anchoredPosition().y;
        StepSeconds(seconds);
        return content->anchoredPosition().y - before;
    }

    game::CreditsScroll* credits = nullptr;
    engine::RectTransform* content = nullptr;
    int scenesLoaded = 0;
};

TEST_F(EndCredits, HeldDownTheyRollSevenTimesAsFastAndReachTheEndAreaOnce) {
    EXPECT_FALSE(game::MenuService::PauseMenuUsable);
    EXPECT_FALSE(game::MenuService::PlayerMenuUsable);
    EXPECT_NEAR(Rise(1.0), 140.0f, 4.0f);
    // No release is ever sent, so the key stays down for the rest of the test, including the last
    // stretch to the end.
    engine().devices().Push({engine::DeviceEventKind::KeyDown, 0, 0, "S", 0});
    EXPECT_NEAR(Rise(1.0), 7 * 140.0f, 20.0f) << "held down";
    // About 140 + 980 = 1120 of the 2200 units are done, so the end must not have been reported
    // yet.
    EXPECT_FALSE(credits->IsChangingScene());
    EXPECT_FALSE(game::BoolService::CheckBool(game::CreditsScroll::kAfterCreditsFlag));

    // 3000 - 800 units to the end: a little over a second more at this speed.
    StepSeconds(1.5);
    EXPECT_TRUE(credits->IsChangingScene());
    EXPECT_TRUE(game::BoolService::CheckBool(game::CreditsScroll::kAfterCreditsFlag));
    EXPECT_TRUE(game::InstanceService::LoadingScene);
    const int loadsAtTheEnd = scenesLoaded;
    // Runs until the change of area is over, but for 600 frames at most, so a load that never ends
    // fails the checks below instead of hanging the test.
    for (int frame = 0; frame < 600 && game::InstanceService::LoadingScene; ++frame) Step();
    EXPECT_EQ(game::InstanceService::CurrentInstance->assetName(), "TestMovementArea");
    EXPECT_EQ(scenesLoaded - loadsAtTheEnd, 2) << "one change: the loading scene and the end area";
}

TEST_F(EndCredits, HeldUpTheyRunBackwardAtFiveTimesTheSpeed) {
    // Two seconds at 140 a second give 280 units of room. The 175 units run back below fit into
    // that, so the top doesn't cut the movement short.
    StepSeconds(2.0);
    engine().devices().Push({engine::DeviceEventKind::KeyDown, 0, 0, "W", 0});
    EXPECT_NEAR(Rise(0.25), -5 * 140.0f * 0.25f, 10.0f);
}

class LinkButtons : public menusvc::ServicesFixture {};

TEST_F(LinkButtons, OpenOnlyWebAddressesAndHideOnThePhone) {
    struct Case {
        const char* link;
        bool opened;
    };
    // Both web schemes pass. A file address, a web address with spaces and shell characters in it,
    // and an empty link must not be opened.
    const Case cases[] = {{"https://casebook.example/community", true},
                          {"http://casebook.example/news", true},
                          {"file:///etc/passwd", false},
                          {"https://casebook.example/a b; rm -rf ~", false},
                          {"", false}};
    engine::GameObject* object = engine::GameObject::Create("DiscordButton");
    auto* button = object->AddComponent<game::MenuLinkButton>();
    // The button switches its own object off once it runs, so the frames have to pass before the
    // check.
    Step(2);
    EXPECT_FALSE(object->activeSelf()) << "the phone build shows no link buttons";
    for (const Case& c : cases) {
        // Emptied for each case, so the size checked below counts only this link.
        engine::AddressOpener::ClearRecord();
        button->link = c.link;
        // Called directly, because the object is hidden by now and couldn't be tapped. The check
        // of the link has to hold without relying on the button being out of sight.
        button->OnButtonPressed();
        EXPECT_EQ(engine::AddressOpener::opened().size(), c.opened ? 1u : 0u) << c.link;
    }
}

}  // namespace
