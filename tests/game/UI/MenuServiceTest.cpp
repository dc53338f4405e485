// The menu service on the real services scene in a demo area: what may open a menu and what
// blocks it, the in-menu state it enters and leaves, the Start key toggling the pause menu
// through the input layer, and the tablet check.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/ResourceDatabase.h"
#include "engine/input/Cursor.h"
#include "engine/core/Transform.h"
#include "engine/os/SystemInfo.h"
#include "engine/render/Display.h"
#include "engine/ui/RectTransform.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Gameplay/Units/PlayerUnit.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Interaction/InteractObject.h"
#include "game/Triggers/Sequences/TriggerService.h"
#include "game/UI/Scripts/HintMenu/HintListMenu.h"
#include "game/UI/Scripts/Hud/Tutorial/OverlayTutorialBox.h"
#include "game/UI/Scripts/Interrogate/InterrogateMenu.h"
#include "game/UI/Scripts/InvestigationMenu/InvestigateMenu.h"
#include "game/UI/Scripts/MainMenu/TruePauseMenu.h"
#include "game/UI/Scripts/PasswordMenu/PasswordMenu.h"
#include "game/UI/Scripts/PlayerMenu/GetItem/GetItemMenu.h"
#include "game/UI/Scripts/PlayerMenu/Journal/JournalMenu.h"
#include "game/Utility/DevConsole/ConsoleCommander.h"
#include "game/Utility/TimeService.h"
#include "game/Videos/EndStatsMenu.h"
#include "tests/support/ServicesFixture.h"

namespace {

using game::MenuInput;
using game::MenuService;

constexpr const char* kStart = "escape";  // the keyboard's Start
constexpr const char* kPauseSound = "event:/UI/ui_general_pause";
constexpr const char* kClosePauseSound = "event:/UI/ui_general_close_pause";
constexpr const char* kBookCloseSound = "event:/UI/ui_book_close";

// Each test starts on the Gameplay map, so finding that map again after a menu closes proves that
// it was given back. In the recorded hud list, true stands for the HUD being hidden and false for
// it being shown again.
class MenuServiceInArea : public menusvc::ServicesFixture {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so no test goes on without its
        // area.
        ASSERT_TRUE(EnterArea("TestMovementArea"));
        game::InputService::SetActionMap("Gameplay");  // the detective walks
        Step(2);
    }

    /// Start opens the pause menu and its slide-in ends.
    void OpenPauseMenu() {
        PressKey(kStart);
        // Start is refused while the menu slides, so a shorter wait would make the next press in a
        // test do nothing.
        StepSeconds(0.6);
    }
    static bool Paused() { return game::TimeService::_paused; }
    static long Count(const std::vector<std::string>& events, const std::string& event) {
        return std::count(events.begin(), events.end(), event);
    }
};

// --- what may open a menu ------------------------------------------------------------------------

struct Blocker {
    const char* name;
    std::function<void(bool)> set;
    // What IsInMenu() should answer while the block holds. A block need not count as a menu: an
    // unusable pause menu and a scripted sequence stop the opening, yet IsInMenu() stays false.
    bool countsAsInMenu;
};

// The field is looked up on the live service at the time of the call, so it must already point to
// a menu with a baseObject.
void SetStandInRoot(MenuInput* MenuService::*field, bool on) {
    MenuInput* menu = MenuService::Instance.get()->*field;
    menu->baseObject->SetActive(on);
}

TEST_F(MenuServiceInArea, EachBlockerKeepsThePauseMenuShutAndNothingElseDoes) {
    // The settings and achievements rows switch these menus' base objects on and off, so both
    // fields are filled before any row runs.
    for (MenuInput* MenuService::*field :
         {&MenuService::settingsMenu, &MenuService::achievementMenu})
        Service().*field = StandInMenu("StandIn");
    // The inner function keeps its own copy of the member pointer, since it is called long after
    // this lambda has returned.
    auto screen = [](MenuInput* MenuService::*field) { return [field](bool on) { SetStandInRoot(field, on); }; };
    // Held for the whole test so that the main menu row can put the real area back when it is
    // released.
    const engine::Ref<game::InstanceArea> area = game::InstanceService::CurrentInstance;
    const Blocker blockers[] = {
        {"an area is loading", [](bool on) { game::InstanceService::LoadingScene = on; }, true},
        {"the pause menu is unusable", [](bool on) { MenuService::PauseMenuUsable = !on; }, false},
        {"a scripted sequence runs", [](bool on) { game::TriggerService::InCutscene = on; }, false},
        {"a conversation runs", [](bool on) { game::DialogueService::InDialogue = on; }, true},
        {"the main menu is the area",
         [area](bool on) {
             // Wrapping the loaded area in a Ref gives both arms of the conditional the same type.
             game::InstanceService::CurrentInstance =
                 on ? engine::Ref<game::InstanceArea>(engine::Resources::Load<game::InstanceArea>("MainMenuArea")) : area;
         },
         true},
        {"the developer console is on", [](bool on) { game::ConsoleCommander::On = on; }, true},
        {"a sequence forbids menus", [](bool on) { MenuService::CutsceneForceNoMenu = on; }, true},
        {"a combination lock is open", [](bool on) { game::PasswordMenu::On = on; }, true},
        {"the end screen shows", [](bool on) { game::EndStatsMenu::On = on; }, true},
        {"the settings show", screen(&MenuService::settingsMenu), true},
        {"the item popup shows", [](bool on) { Service().getItemMenu->baseObject->SetActive(on); }, true},
        {"an inspection shows", [](bool on) { Service().investigateMenu->gameObject()->SetActive(on); }, true},
        {"an interrogation shows", [](bool on) { Service().interrogateMenu->gameObject()->SetActive(on); }, true},
        {"a tutorial overlay shows", [](bool on) { Service().tutorialOverlayMenu->baseObject->SetActive(on); }, true},
        {"the achievements show", screen(&MenuService::achievementMenu), true},
        {"the hint book shows", [](bool on) { Service().hintListMenu->baseObject->SetActive(on); }, true},
    };
    // Nothing may block at the start, or every refusal below could come from that instead of from
    // its row.
    ASSERT_TRUE(MenuService::CheckToMenu());
    ASSERT_FALSE(MenuService::IsInMenu());
    for (const Blocker& blocker : blockers) {
        // Each row is set, asked about, tried with the real key and released. The final check
        // shows that the row alone was the cause and that the next one starts clear.
        blocker.set(true);
        EXPECT_FALSE(MenuService::CheckToMenu()) << blocker.name;
        EXPECT_EQ(MenuService::IsInMenu(), blocker.countsAsInMenu) << blocker.name;
        // The query and the key are tested apart: the key press goes through the input layer and
        // must be refused there too, without leaving the game paused behind a menu that never
        // opened.
        PressKey(kStart);
        EXPECT_FALSE(PauseMenuShows()) << blocker.name;
        EXPECT_FALSE(Paused()) << blocker.name;
        blocker.set(false);
        EXPECT_TRUE(MenuService::CheckToMenu()) << blocker.name;
    }

    // With each block released, the same key works. The open pause menu counts as being in a menu
    // but still leaves CheckToMenu() true, unlike the rows above.
    OpenPauseMenu();
    EXPECT_TRUE(MenuService::CheckToMenu()) << "an open pause menu does not block";
    EXPECT_TRUE(MenuService::IsInMenu());
}

// --- the in-menu state ---------------------------------------------------------------------------

TEST_F(MenuServiceInArea, EnterAndExitChangeExactlyWhatTheyGiveBack) {
    ASSERT_EQ(CurrentMap(), "Gameplay");
    ASSERT_FALSE(BackgroundShows());

    // The argument is the silent flag: false asks for the pause sound, true leaves it out.
    MenuService::EnterMenu(false);
    Step();
    EXPECT_TRUE(Paused());
    EXPECT_EQ(CurrentMap(), "UI");
    EXPECT_TRUE(game::InteractObject::DisabledInteraction);
    EXPECT_EQ(hud, std::vector<bool>{true});
    EXPECT_TRUE(BackgroundShows());
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(BackgroundAlpha(), 1.0f) << "the background fades in on real time while paused";
    EXPECT_EQ(Count(HeardEvents(), kPauseSound), 1);

    MenuService::ExitMenu(false);
    Step(2);  // the map switch waits one frame of game time
    EXPECT_FALSE(Paused());
    EXPECT_EQ(CurrentMap(), "Gameplay");
    EXPECT_FALSE(game::InteractObject::DisabledInteraction);
    // One hide and one show, in that order; a repeated call on either side would lengthen the
    // list.
    EXPECT_EQ(hud, (std::vector<bool>{true, false}));
    EXPECT_EQ(Count(HeardEvents(), kClosePauseSound), 1);
    StepSeconds(0.6);
    // Inactive, not merely transparent: the object is switched off at the end of the fade.
    EXPECT_FALSE(BackgroundShows()) << "hidden once faded out";
    EXPECT_FLOAT_EQ(BackgroundAlpha(), 0.0f);
}

// Enters are not counted. The first sets the state and a second returns early, so one exit is
// enough and a further exit finds nothing to undo. Here Enter(true) hides the HUD silently,
// Enter(false) is ignored along with its sound, Exit(true) shows the HUD again, and Exit(false) is
// ignored, which leaves both sound counts at 0.
TEST_F(MenuServiceInArea, NestedEntersPauseOnceAndOneExitResumes) {
    MenuService::EnterMenu(true);
    MenuService::EnterMenu(false);
    EXPECT_EQ(hud, std::vector<bool>{true});
    EXPECT_EQ(Count(HeardEvents(), kPauseSound), 0) << "the second enter did nothing, the first was silent";
    MenuService::ExitMenu(true);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(hud, (std::vector<bool>{true, false}));
    MenuService::ExitMenu(false);
    EXPECT_EQ(hud, (std::vector<bool>{true, false}));
    EXPECT_EQ(Count(HeardEvents(), kClosePauseSound), 0);
}

TEST_F(MenuServiceInArea, LeavingDuringASequenceOrAConversationKeepsTheirControls) {
    for (bool* running : {&game::TriggerService::InCutscene, &game::DialogueService::InDialogue}) {
        // The menu is entered before the flag rises, as when a sequence or conversation starts
        // under an open menu.
        MenuService::EnterMenu(true);
        *running = true;
        // Drops the hide recorded by the enter, so an empty list afterwards means the exit did not
        // show the HUD.
        hud.clear();
        MenuService::ExitMenu(true);
        Step(2);
        // Time resumes even so. The exit holds back just the map, the interaction and the HUD,
        // which the running sequence or conversation still needs as they are.
        EXPECT_FALSE(Paused());
        EXPECT_EQ(CurrentMap(), "UI");
        EXPECT_TRUE(game::InteractObject::DisabledInteraction);
        EXPECT_TRUE(hud.empty()) << "the HUD stays hidden";
        StepSeconds(0.6);
        EXPECT_FALSE(BackgroundShows()) << "the background still fades away";
        *running = false;
        // The skipped restore is made up by a full enter and exit with the flag down, so the
        // second flag starts from the same state as the first.
        MenuService::EnterMenu(true);
        MenuService::ExitMenu(true);
        Step(2);
        ASSERT_EQ(CurrentMap(), "Gameplay");
    }
}

// --- the Start key -------------------------------------------------------------------------------

TEST_F(MenuServiceInArea, StartOpensThePauseMenuAndClosesItOnceItHasSettled) {
    // Read before the press, because opening the pause menu stores the detective's position as the
    // last teleport position.
    const glm::vec3 detectiveAt = game::PlayerUnit::Instance->transform()->position();
    PressKey(kStart);
    EXPECT_TRUE(PauseMenuShows());
    EXPECT_TRUE(PauseMenu().IsTurningOnOrOff());
    EXPECT_TRUE(Paused());
    EXPECT_EQ(CurrentMap(), "UI");
    EXPECT_EQ(game::PlayerUnit::lastTeleportPosition, detectiveAt);

    // This press lands while the slide-in is still running. Were it accepted, the menu would start
    // closing before it had arrived.
    PressKey(kStart);
    EXPECT_TRUE(PauseMenuShows()) << "Start during the slide-in is refused";
    EXPECT_FALSE(MenuService::CheckToPause());
    StepSeconds(0.6);
    ASSERT_FALSE(PauseMenu().IsTurningOnOrOff());
    const auto* panel = PauseMenu().baseObject->GetComponent<engine::RectTransform>();
    EXPECT_EQ(panel->anchoredPosition(), glm::vec2(0.0f)) << "slid into place";

    PressKey(kStart);
    EXPECT_TRUE(PauseMenu().IsTurningOnOrOff()) << "sliding out";
    // The game resumes as soon as the slide-out starts, not when it ends, so for a moment the menu
    // is visible in an unpaused game.
    EXPECT_FALSE(Paused());
    PressKey(kStart);
    EXPECT_TRUE(PauseMenu().IsTurningOnOrOff()) << "Start during the slide-out is refused";
    StepSeconds(0.4);
    EXPECT_FALSE(PauseMenuShows());
    EXPECT_EQ(CurrentMap(), "Gameplay");
    EXPECT_EQ(hud, (std::vector<bool>{true, false}));
    const auto heard = HeardEvents();
    // Four presses of Start gave one opening and one closing sound, so the two refused presses
    // were silent as well.
    EXPECT_EQ(Count(heard, kPauseSound), 1);
    EXPECT_EQ(Count(heard, kClosePauseSound), 1);
}

TEST_F(MenuServiceInArea, TheBackKeyIsIgnoredWhileThePauseMenuSlidesAndThePointerLockReturns) {
    // Locked beforehand, so that a locked pointer at the end shows the earlier state was restored.
    engine::Cursor::SetLocked(true);
    // DeclineDown() is called on the concrete type; the cast is unchecked and relies on the
    // scene's pause menu being a TruePauseMenu.
    auto& pause = static_cast<game::TruePauseMenu&>(PauseMenu());
    PressKey(kStart);
    EXPECT_FALSE(engine::Cursor::state().locked) << "the pointer is free while the menu shows";
    // The slide-in has just begun, so this must change nothing; the same call after 0.6 s closes
    // the menu.
    pause.DeclineDown();
    EXPECT_TRUE(PauseMenuShows());
    EXPECT_TRUE(Paused());
    StepSeconds(0.6);
    pause.DeclineDown();
    EXPECT_FALSE(Paused());
    StepSeconds(0.4);
    EXPECT_FALSE(PauseMenuShows());
    EXPECT_TRUE(engine::Cursor::state().locked);
}

TEST_F(MenuServiceInArea, ClosingTheSettingsOrTheAchievementsReturnsToThePauseMenu) {
    Service().settingsMenu = StandInMenu("Settings");
    Service().achievementMenu = StandInMenu("Achievements");
    OpenPauseMenu();
    for (MenuInput* screen : {Service().settingsMenu, Service().achievementMenu}) {
        // The pause menu gives way first and gets 0.4 s to slide out, so that finding it shown
        // later means the close brought it back.
        PauseMenu().TurnOff();
        StepSeconds(0.4);
        screen->TurnOn();
        if (screen == Service().settingsMenu)
            MenuService::CloseSettings();
        else
            MenuService::CloseAchievements();
        // Covers the pause menu's slide back in before its state is read.
        StepSeconds(0.6);
        EXPECT_FALSE(screen->baseObject->activeSelf()) << screen->name();
        EXPECT_TRUE(PauseMenuShows()) << screen->name();
        EXPECT_TRUE(Paused()) << screen->name();
    }
    // Checks that the file is there, not what it holds.
    EXPECT_TRUE(std::filesystem::exists(content().path() / "persistent" / "settings.st")) << "the settings were written";
}

TEST_F(MenuServiceInArea, StartWithTheJournalOpenClosesTheJournalWithTheBookSound) {
    // The call is both question and action: it returns true and has opened the journal, pausing
    // the game.
    ASSERT_TRUE(MenuService::CheckToPlayerMenu());
    EXPECT_TRUE(Paused());
    StepSeconds(0.3);
    PressKey(kStart);
    StepSeconds(0.4);
    EXPECT_FALSE(Service().playerMenu->baseObject->activeSelf());
    EXPECT_FALSE(PauseMenuShows());
    EXPECT_FALSE(Paused());
    const auto heard = HeardEvents();
    // Start closes whichever of the two menus is open, and the sound tells which path it took: the
    // book's, not the pause menu's.
    EXPECT_EQ(Count(heard, kBookCloseSound), 1);
    EXPECT_EQ(Count(heard, kClosePauseSound), 0);

    OpenPauseMenu();
    EXPECT_FALSE(MenuService::CheckToPlayerMenu()) << "the journal does not open over the pause menu";
    EXPECT_FALSE(Service().playerMenu->baseObject->activeSelf());
}

TEST_F(MenuServiceInArea, ScreensNotInThisBuildAreRefusedWithoutAChange) {
    EXPECT_FALSE(MenuService::OpenTutorialOverlayMenu(nullptr));
    MenuService::OpenInvestigateMenu(nullptr);  // no picture waits behind a tutorial
    MenuService::OpenInterrogateMenu(nullptr, nullptr);
    // A refusal has to come before any state is touched, so the pause, the menu state and the HUD
    // are all as they were.
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(MenuService::IsInMenu());
    EXPECT_TRUE(hud.empty());
}

// --- the tablet check ----------------------------------------------------------------------------

class TabletCheck : public testsupport::EngineFixture {};

TEST_F(TabletCheck, AnswersByModelPlatformSizeAndDensity) {
    struct Case {
        const char* what;
        const char* model;
        engine::RuntimePlatform platform;
        int width, height;
        // Pixels per inch; 0 means the screen reports none, and then no size in inches can be
        // worked out.
        float dpi;
        bool tablet;
    };
    using P = engine::RuntimePlatform;
    // Size is the diagonal in pixels over the density: 2000 by 1200 gives about 2332, and at 240
    // that is 9.7 inches, while 2400 by 1080 at 400 gives 6.6. The failing rows each isolate a
    // reason: 799 by 600 at 100 is about 10 inches but too few pixels, 1600 by 1000 at 320 has a
    // tablet's shape but measures 5.9 inches, and the one-pixel-high screen is 8.3 inches across
    // with an absurd aspect.
    const Case cases[] = {
        {"a 9.7 inch tablet of aspect 5:3", "Tab", P::Android, 2000, 1200, 240, true},
        {"a 6.6 inch phone of aspect 20:9", "Phone", P::Android, 2400, 1080, 400, false},
        {"held upright", "Tab", P::Android, 1200, 2000, 240, true},
        {"a screen that gives no density", "Tab", P::Android, 2000, 1200, 0, false},
        {"a one-pixel-high screen", "Tab", P::Android, 2000, 1, 240, false},
        {"a long side under 800 pixels", "Tab", P::Android, 799, 600, 100, false},
        {"a small diagonal", "Tab", P::Android, 1600, 1000, 320, false},
        {"not the phone platform", "Tab", P::LinuxPlayer, 2000, 1200, 240, false},
        {"an iPad, whatever its screen", "iPad13,1", P::LinuxPlayer, 640, 480, 0, true},
    };
    for (const Case& c : cases) {
        // The model and the iPad answer are kept in statics after the first call, so without this
        // reset each case would be judged by the model of the one before.
        game::MenuService::identifier.clear();
        game::MenuService::isIpad = false;
        engine::SystemInfo::SetDevice({c.model, c.platform, c.dpi});
        engine::Display::SetSize(c.width, c.height);
        EXPECT_EQ(game::MenuService::IsTablet(), c.tablet) << c.what;
    }
}

TEST_F(TabletCheck, ReadsTheModelOnceForTheRun) {
    // With a density of 0 the screen cannot pass for a tablet, so the answer comes from the model
    // alone.
    engine::SystemInfo::SetDevice({"iPad8,1", engine::RuntimePlatform::Android, 0});
    EXPECT_TRUE(game::MenuService::IsTablet());
    engine::SystemInfo::SetDevice({"Phone", engine::RuntimePlatform::Android, 400});
    // The device now reports a phone, but the stored model still decides.
    EXPECT_TRUE(game::MenuService::IsTablet());
    EXPECT_EQ(game::MenuService::identifier, "iPad8,1");
}

}  // namespace
