// The front end played as a player plays it: the real boot, splash, main menu and services of
// content/, taps through the input layer at the places the entries are drawn, fixed frames.
// New game (the auto-forward question, the story-mode choice) to the bus at its stop, playable
// once the driver has had his say, the pause menu's unstuck and quit, then Continue back into the saved area; the overwrite
// question; the credits from the main menu.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Application.h"
#include "engine/core/DeviceEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/data/ResourceDatabase.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Gameplay/Units/PlayerUnit.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "game/InstanceAreas/InstanceArea.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Saving/SaveService.h"
#include "game/UI/Scripts/Credits/CreditsScroll.h"
#include "game/UI/Scripts/MainMenu/DifficultyModeMenu.h"
#include "game/UI/Scripts/MenuService.h"
#include "game/Localization/LocalizableTMPText.h"
#include "game/UI/Scripts/PlayerMenu/ConfirmMenu.h"
#include "game/Utility/SettingsService.h"
#include "game/Utility/TimeService.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Png.h"

namespace {

// Where the entries are drawn on the 1920 x 1080 headless screen (origin bottom left).
constexpr glm::vec2 kPlay{960, 408};
// The entries of the main menu's list stand 112 units apart in one column: Continue at 520, New
// game (kPlay) at 408, the achievements at 184 (tapped by number in the last test) and the credits
// at 72. A change to the list's order or spacing moves these points too.
constexpr glm::vec2 kContinue{960, 520};
constexpr glm::vec2 kCredits{960, 72};
// Yes and No lie 220 to either side of the screen's middle at x 960, Yes on the right; the two
// story-mode cards below lie 270 to either side, story mode on the right.
constexpr glm::vec2 kConfirmYes{1180, 380};
constexpr glm::vec2 kConfirmNo{740, 380};
constexpr glm::vec2 kStoryModeCard{1230, 500};
constexpr glm::vec2 kNormalCard{690, 500};
constexpr glm::vec2 kPauseUnstuck{960, 455};
constexpr glm::vec2 kPauseQuit{960, 320};

// Runs the real content with a drawing backend, so that taps meet the menus where they are laid
// out and pictures can be saved. The predicates below are polled frame by frame through StepUntil.
class MainMenuFlow : public testsupport::EngineFixture {
protected:
    MainMenuFlow() : EngineFixture(CASEBOOK_SOURCE_CONTENT) {
        auto backend = std::make_unique<engine::SoftwareBackend>();
        // The raw pointer is taken before the move empties the unique_ptr. The render system owns
        // the backend from then on; software_ only borrows it for the screenshots.
        software_ = backend.get();
        engine().Get<engine::RenderSystem>().SetBackend(std::move(backend));
    }
    // The pause is static state that outlives the fixture. A test that stops at a failed ASSERT
    // with the pause menu open would otherwise hand a paused game to the next one.
    ~MainMenuFlow() override { game::TimeService::SetPause(false); }

    void StepSeconds(double seconds) { engine().StepSeconds(seconds); }
    // A failed ASSERT in a void helper leaves only the helper: the test is marked as failed but
    // plays on. The same goes for OpenPauseMenu.
    void Screenshot(const std::string& name) { ASSERT_TRUE(testsupport::SaveTestScreenshot(*software_, name)); }

    static std::string CurrentArea() {
        const auto* area = game::InstanceService::CurrentInstance.get();
        return area ? area->assetName() : "";
    }
    static engine::GameObject* Find(const std::string& path) { return engine::GameObject::Find(path); }
    // An object that is not found counts as not shown, just like an inactive one.
    static bool Shows(const std::string& path) {
        const engine::GameObject* object = Find(path);
        return object && object->activeInHierarchy();
    }
    /// The main menu's list has faded in and takes taps.
    static bool MainMenuReady() {
        const engine::GameObject* menu = Find("StartMenuCanvas/MainMenu");
        // The list is active while it still fades in, hence the wait for full alpha. The null
        // check comes first because this is polled from the start of the boot, before the menu
        // exists.
        return menu && menu->activeInHierarchy() && menu->GetComponent<engine::CanvasGroup>()->alpha() >= 1.0f &&
               !game::InstanceService::LoadingScene;
    }
    static bool Playable(const std::string& area) {
        // The instance is checked before it is read, as there may be no detective yet while an
        // area loads.
        return CurrentArea() == area && !game::InstanceService::LoadingScene && game::PlayerUnit::Instance &&
               !game::PlayerUnit::Instance->DisableMovement;
    }
    static bool PauseMenuShows() {
        const game::MenuInput* pause = game::MenuService::Instance->pauseMenu;
        // The menu's object is already active while the menu slides in, so a tap sent on that
        // alone could miss its entry.
        return pause->baseObject->activeInHierarchy() && !pause->IsTurningOnOrOff();
    }
    static glm::vec3 DetectivePosition() { return game::PlayerUnit::Instance->transform()->position(); }

    // Answers a bool instead of asserting, so that the caller's own ASSERT ends the test if the
    // menu never comes.
    bool BootToTheMainMenu() {
        engine::SceneManager::LoadSceneAsync("Scene_Boot");
        return StepUntil(MainMenuReady, 20);
    }
    void OpenPauseMenu() {
        PressKey("Escape");
        ASSERT_TRUE(StepUntil(PauseMenuShows, 2));
    }

private:
    engine::SoftwareBackend* software_ = nullptr;
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

}  // namespace

TEST_F(MainMenuFlow, NewGameReachesTheOpeningAndContinueComesBackToIt) {
    ASSERT_TRUE(BootToTheMainMenu());
    EXPECT_FALSE(Shows("StartMenuCanvas/MainMenu/Continue")) << "an empty slot offers no Continue";
    EXPECT_FALSE(Shows("StartMenuCanvas/MainMenu/Quit")) << "the main menu never offers Quit";
    Screenshot("MainMenu_Empty");

    Tap(kPlay);
    StepSeconds(0.3);
    ASSERT_TRUE(game::ConfirmMenu::IsOpen());
    // The key is compared, not the shown text, so the check holds in any language.
    EXPECT_EQ(game::MenuService::Instance->confirmMenu->messageText->Key(), "SaveLoad.AutoForward");
    Screenshot("MainMenu_AutoForwardQuestion");

    Tap(kConfirmYes);
    EXPECT_FALSE(game::ConfirmMenu::IsOpen());
    EXPECT_TRUE(game::SettingsService::Instance().AutoPlayDialogue()) << "\"On\" is stored";
    EXPECT_FALSE(Shows("StartMenuCanvas/MainMenu")) << "the story-mode choice hides the list";
    StepSeconds(0.8);
    auto* choice = Find("StartMenuCanvas/DifficultyMenu")->GetComponent<game::DifficultyModeMenu>();
    // Column 1 of row 0 is the right-hand card, the one at kStoryModeCard.
    EXPECT_EQ(choice->GetPosition(), glm::ivec2(1, 0)) << "story mode on is preselected";
    Screenshot("MainMenu_StoryModeChoice");

    int newGames = 0;
    // Subscribed before the card is tapped, so that no firing is missed; the later check for
    // exactly 1 also catches a game started twice.
    game::DifficultyModeMenu::OnNewGameLoaded.Add([&newGames] { ++newGames; });
    Tap(kStoryModeCard);
    EXPECT_TRUE(game::SettingsService::Instance().StoryMode());
    // The bus pulls in and the driver talks, his lines going on by themselves; then a moment more.
    ASSERT_TRUE(StepUntil([] { return game::DialogueService::InDialogue; }, 10)) << CurrentArea();
    // Waiting for the talk to begin comes first, because "playable and not in dialogue" could
    // already hold before the driver speaks. No tap moves his lines on: that rests on the Yes
    // given to the auto-forward question above.
    ASSERT_TRUE(StepUntil([] { return Playable("OpeningScene") && !game::DialogueService::InDialogue; }, 60));
    StepSeconds(1.0);
    EXPECT_EQ(newGames, 1);
    EXPECT_FALSE(game::TimeService::_paused);
    Screenshot("Opening_FirstPlayableFrame");

    // A tap walks the detective away across the grass.
    const glm::vec3 entered = game::InstanceService::PlayerSavePosition;
    Tap({1500, 300});
    StepSeconds(2.5);
    // Without a real distance walked, the unstuck check below would pass even if unstuck did
    // nothing.
    EXPECT_GT(glm::length(DetectivePosition() - entered), 2.0f) << "walked off";
    OpenPauseMenu();
    Screenshot("Opening_PauseMenu");
    Tap(kPauseUnstuck);
    StepSeconds(0.6);
    EXPECT_FALSE(game::MenuService::Instance->pauseMenu->baseObject->activeInHierarchy());
    ExpectNear(DetectivePosition(), entered, "unstuck returns to where the area was entered");

    OpenPauseMenu();
    Tap(kPauseQuit);
    ASSERT_TRUE(StepUntil(MainMenuReady, 10));
    ASSERT_TRUE(game::SaveService::CanLoadSave()) << "quitting to the main menu saved";
    EXPECT_TRUE(Shows("StartMenuCanvas/MainMenu/Continue"));
    Screenshot("MainMenu_WithContinue");

    Tap(kContinue);
    ASSERT_TRUE(StepUntil([] { return Playable("OpeningScene"); }, 10)) << CurrentArea();
    // Unstuck had put the detective back at this spot before the quit, so the place he entered and
    // the place he left from are the same here.
    ExpectNear(DetectivePosition(), entered, "Continue places the detective at the saved position");
}

TEST_F(MainMenuFlow, WithASaveNewGameAsksBeforeOverwritingAndOnlyYesGoesOn) {
    ASSERT_TRUE(BootToTheMainMenu());
    // Enters an area directly, without New game, so that quitting from it fills the slot that the
    // overwrite question depends on.
    game::InstanceService::ChangeInstance(engine::Resources::Load<game::InstanceArea>("Reception"), glm::vec3(0.0f), -1,
                                          false, std::nullopt, false);
    ASSERT_TRUE(StepUntil([] { return Playable("Reception"); }, 10));
    OpenPauseMenu();
    Tap(kPauseQuit);
    ASSERT_TRUE(StepUntil(MainMenuReady, 10));
    // Read before the question, so the check after No compares with whatever was set and assumes
    // no default.
    const bool autoPlayBefore = game::SettingsService::Instance().AutoPlayDialogue();

    Tap(kPlay);
    StepSeconds(0.3);
    ASSERT_TRUE(game::ConfirmMenu::IsOpen());
    EXPECT_EQ(game::MenuService::Instance->confirmMenu->messageText->Key(), "SaveLoad.ConfirmSave");
    Screenshot("MainMenu_OverwriteQuestion");
    Tap(kConfirmNo);
    StepSeconds(0.5);
    EXPECT_TRUE(Shows("StartMenuCanvas/MainMenu")) << "\"no\" leaves the main menu as it was";
    EXPECT_FALSE(Shows("StartMenuCanvas/DifficultyMenu"));
    EXPECT_EQ(game::SettingsService::Instance().AutoPlayDialogue(), autoPlayBefore) << "nothing stored";

    Tap(kPlay);
    StepSeconds(0.3);
    ASSERT_TRUE(game::ConfirmMenu::IsOpen());
    // Closing the question by key must count as No, not as Yes: the story-mode choice stays
    // hidden.
    PressKey("Escape");
    Step(3);
    EXPECT_FALSE(game::ConfirmMenu::IsOpen());
    EXPECT_FALSE(Shows("StartMenuCanvas/DifficultyMenu")) << "closing by key leads nowhere";

    Tap(kPlay);
    StepSeconds(0.3);
    Tap(kConfirmYes);
    EXPECT_TRUE(Shows("StartMenuCanvas/DifficultyMenu"));
    StepSeconds(0.8);
    // Story mode is the preselected card, so tapping the other one shows that the tap decides and
    // not the preselection.
    Tap(kNormalCard);
    EXPECT_FALSE(game::SettingsService::Instance().StoryMode()) << "the first card plays without story mode";
    // Playable is not used here: it also needs the detective free to move, and arriving in the
    // opening is enough for this test.
    ASSERT_TRUE(StepUntil([] { return CurrentArea() == "OpeningScene" && !game::InstanceService::LoadingScene; }, 10))
        << CurrentArea();
}

TEST_F(MainMenuFlow, TheCreditsRollOverTheMainMenuUntilBackIsPressed) {
    ASSERT_TRUE(BootToTheMainMenu());
    Tap(kCredits);
    StepSeconds(0.5);
    ASSERT_TRUE(Shows("StartMenuCanvas/Credits"));
    EXPECT_FALSE(game::MenuService::PauseMenuUsable) << "no pause menu over the credits";
    auto* content = Find("StartMenuCanvas/Credits/View/Content")->GetComponent<engine::RectTransform>();
    const float before = content->anchoredPosition().y;
    StepSeconds(1.0);
    // Only the difference over one second counts, so the half second already rolled does not
    // matter. The tolerance of 5 units is about 0.036 seconds of scrolling.
    EXPECT_NEAR(content->anchoredPosition().y - before, 140.0f, 5.0f) << "140 units a second";
    StepSeconds(2.0);
    Screenshot("MainMenu_Credits");

    PressKey("Escape");
    EXPECT_FALSE(Shows("StartMenuCanvas/Credits"));
    EXPECT_TRUE(game::MenuService::PauseMenuUsable);
    ASSERT_TRUE(StepUntil(MainMenuReady, 2)) << "the main menu comes back";
}

TEST_F(MainMenuFlow, AchievementsOpenTheirScreenWhoseBackReturnsAndStartEndsTheGame) {
    ASSERT_TRUE(BootToTheMainMenu());
    Tap({960, 184});
    StepSeconds(0.7);
    // The pointer is kept and asked again after Back, which relies on the screen being switched
    // off and not destroyed.
    const engine::GameObject* screen = Find("Services/AchievementCanvas/Achievements");
    ASSERT_TRUE(screen && screen->activeInHierarchy());
    EXPECT_FALSE(MainMenuReady()) << "the main menu made way";
    Screenshot("achievements_from_the_main_menu");

    Tap({960, 120});  // Back
    EXPECT_TRUE(StepUntil([] { return MainMenuReady(); }, 2.0)) << "the main menu comes back";
    EXPECT_FALSE(screen->activeInHierarchy());
    // Checked before the key press, so that the quit seen afterwards can only come from it.
    EXPECT_FALSE(engine::Application::quitRequested());

    // The same key opens the pause menu in an area and closes a question or the credits; it ends
    // the game only with the main menu in front, hence the wait for the menu above.
    PressKey("Escape");
    EXPECT_TRUE(engine::Application::quitRequested()) << "Start on the main menu ends the game";
}
