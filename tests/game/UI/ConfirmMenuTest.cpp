// The confirmation of the services scene as a caller opens it: activate its root, set its texts,
// listen once. Its answers by tap and by the Start key, who gets the focus, what is heard, and
// how the last question was closed.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/RichText.h"
#include "game/InputSystemPlus/UI/Menus/MenuInput.h"
#include "game/UI/Scripts/PlayerMenu/ConfirmMenu.h"
#include "game/UI/Scripts/PlayerMenu/TopBarMenu.h"
#include "game/UI/Scripts/MenuService.h"
#include "tests/game/UI/ServicesSceneFixture.h"

namespace {

constexpr const char* kRoot = "Services/ConfirmCanvas/Confirm";
const std::string kYes = std::string(kRoot) + "/Panel/Yes";
const std::string kNo = std::string(kRoot) + "/Panel/No";

class Confirmation : public uiwidgets::ServicesSceneFixture {
protected:
    // The question is asked over the main menu and the settings screen, where the Start key
    // opens no pause menu.
    Confirmation() { game::MenuService::PauseMenuUsable = false; }

    game::ConfirmMenu* menu() { return At<game::ConfirmMenu>(kRoot); }
    bool IsShowing() { return menu()->gameObject()->activeSelf(); }

    /// Opens the question the way the main menu does and records every answer it hears.
    void Ask() {
        menu()->gameObject()->SetActive(true);
        menu()->Setup("SaveLoad.ConfirmSave", "SaveLoad.Yes", "SaveLoad.No");
        menu()->OnConfirmClosed.Add(this, &Confirmation::Answered);
        Step();
    }
    void Answered(bool confirmed) {
        answers.push_back(confirmed);
        menu()->OnConfirmClosed.Remove(this, &Confirmation::Answered);
    }
    std::vector<bool> answers;
};

TEST_F(Confirmation, ShowsTheQuestionAndItsAnswersInTheCurrentLanguage) {
    Ask();
    EXPECT_TRUE(game::ConfirmMenu::IsOpen());
    EXPECT_EQ(game::MenuInput::CurrentMenu(), menu()) << "the question takes the focus";
    EXPECT_EQ(At<engine::RichText>(std::string(kRoot) + "/Panel/Message")->text(),
              "Start a new case? Your saved progress will be lost.");
    EXPECT_EQ(At<engine::RichText>(kYes + "/Label")->text(), "Yes");
    EXPECT_EQ(At<engine::RichText>(kNo + "/Label")->text(), "No");
}

TEST_F(Confirmation, EachWayOfClosingGivesOneAnswer) {
    struct Case {
        const char* how;
        bool confirmed;
        bool closedByKey;
        int selectSounds;
    };
    const Case cases[] = {{"yes", true, false, 1}, {"no", false, false, 1}, {"Escape", false, true, 0}};
    for (const Case& c : cases) {
        answers.clear();
        const int heardBefore = TimesHeard("audio_ui_general_select");
        Ask();
        const std::string how = c.how;
        if (how == "yes") TapOn(kYes);
        else if (how == "no") TapOn(kNo);
        else PressKey(how);
        Step(3);
        EXPECT_EQ(answers, std::vector<bool>{c.confirmed}) << c.how << ": one answer, the right one";
        EXPECT_EQ(game::ConfirmMenu::ClosedByKey, c.closedByKey) << c.how;
        EXPECT_FALSE(IsShowing()) << c.how;
        EXPECT_FALSE(game::ConfirmMenu::IsOpen()) << c.how;
        EXPECT_EQ(game::MenuInput::CurrentMenu(), nullptr) << c.how << ": nothing was open before it";
        EXPECT_EQ(TimesHeard("audio_ui_general_select") - heardBefore, c.selectSounds) << c.how;
    }
}

TEST_F(Confirmation, TappingBesideTheButtonsAnswersNothing) {
    Ask();
    Tap(120, 120);  // on the dimmed scene
    const glm::vec2 panel = MiddleOf(std::string(kRoot) + "/Panel");
    Tap(panel.x, panel.y);  // on the question
    Step(2);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(IsShowing());
}

TEST_F(Confirmation, APressThatSlidesOffItsButtonStillAnswers) {
    Ask();
    const glm::vec2 yes = MiddleOf(kYes);
    Down(yes.x, yes.y);
    MoveTo(yes.x, yes.y - 300);
    Up(yes.x, yes.y - 300);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(Confirmation, HandsTheFocusBackAndKeepsTheMenuBelowOpen) {
    // A tabbed screen under the question: Start closes the question only, and the screen refuses
    // to close while the question shows.
    auto* below = engine::GameObject::Create("Below")->AddComponent<game::TopBarMenu>();
    int closeRequests = 0;
    below->OnClose.Add([&closeRequests] { ++closeRequests; });
    Step();
    ASSERT_EQ(game::MenuInput::CurrentMenu(), below);
    Ask();
    EXPECT_FALSE(below->CloseMenu()) << "refused while the question shows";
    PressKey("Escape");
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(game::MenuInput::CurrentMenu(), below) << "the screen below has the focus again";
    EXPECT_EQ(closeRequests, 0) << "the Start press that closed the question does not close the screen";
    PressKey("Escape");
    EXPECT_EQ(closeRequests, 1);
}

}  // namespace
