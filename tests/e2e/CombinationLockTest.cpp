// The hut lock on the old hut at the Lake, opened from the hut's door and played by taps on its
// arrows and its accept button: the wheels wrapping round, wrong tries with their shake, outlines
// and help text, the right letters opening the lock into its after-conversation, and the answer
// the lock takes for each language. Screenshots go to build/<preset>/test-screenshots.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/DeviceEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/ResourceDatabase.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Gameplay/Units/PlayerUnit.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Interaction/InteractObject.h"
#include "game/Localization/LocalizableTMPText.h"
#include "game/Localization/LocalizationService.h"
#include "game/UI/Scripts/MenuService.h"
#include "game/UI/Scripts/PasswordMenu/PasswordArrowButton.h"
#include "game/UI/Scripts/PasswordMenu/PasswordButton.h"
#include "game/UI/Scripts/PasswordMenu/PasswordMenu.h"
#include "game/Utility/LanguageData.h"
#include "game/Utility/LanguageService.h"
#include "game/Utility/MainService.h"
#include "game/Utility/SettingsService.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/German.h"
#include "tests/support/Png.h"
#include "tests/support/ScreenPoint.h"

namespace {

using game::PasswordMenu;
using Result = game::PasswordButton::ResultType;

// Plays the lock as a player would, with pointer events on real buttons and frames stepped between
// them, and reads the outcome from what the widgets show. Each test boots straight into the Lake
// and opens the lock itself, so settings that matter to an opening can be changed first.
class HutLock : public testsupport::EngineFixture {
protected:
    HutLock() : EngineFixture(CASEBOOK_SOURCE_CONTENT) {}

    void SetUp() override {
        auto backend = std::make_unique<engine::SoftwareBackend>();
        // The plain pointer is taken before the move hands the backend to the render system, which
        // owns it from then on. It is used only to save pictures.
        software = backend.get();
        engine().Get<engine::RenderSystem>().SetBackend(std::move(backend));
        engine::SceneManager::LoadSceneAsync("Scene_Boot_Lake");
        // The player can exist while the loading is still going on, so both are awaited before the
        // door is used.
        ASSERT_TRUE(StepUntil([] { return game::PlayerUnit::Instance && !game::InstanceService::LoadingScene; }, 15));
        // The lock is inactive until the door opens it, so a search of active objects alone would
        // not find it.
        lock = engine::GameObject::FindIncludingInactive("HutLockCanvas/HutLock")->GetComponent<PasswordMenu>();
        ASSERT_NE(lock, nullptr);
    }
    void TearDown() override {
        // The tests change the language and story mode on a shared settings object, so both are
        // put back for whichever test runs next.
        game::SettingsService::Instance().CurrentLanguage = "English";
        game::SettingsService::Instance().SetStoryMode(false);
    }

    template <class Done>
    bool StepUntil(Done done, double seconds) {
        // A condition that already holds steps no frame; otherwise at most 60 frames go by for
        // each second given.
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Step();
        return done();
    }
    /// The hut door's Inspect, as its prompt's dot gives it; the first wheel is selected two
    /// frames after the lock shows.
    void Open() {
        auto* door = engine::GameObject::Find("LakeHut")->GetComponent<game::InteractObject>();
        ASSERT_TRUE(door->DoAction(game::InteractObject::InteractType::Inspect));
        // Five frames leave three to spare after the first wheel's selection, so the taps that
        // follow meet a settled menu.
        Step(5);
        ASSERT_TRUE(PasswordMenu::On);
    }
    // Worked out at each tap from the button's present rectangle, so it follows the layout.
    static glm::vec2 Middle(const game::BaseButton& button) {
        return testsupport::CentreOnScreen(*button.GetRectTransform());
    }
    // Press and release fall on separate frames, so the button meets them one after the other. A
    // tap therefore costs two frames, which matters to the tests that measure time.
    void Tap(const game::BaseButton& button) {
        const glm::vec2 at = Middle(button);
        engine().devices().Push({engine::DeviceEventKind::PointerDown, at.x, at.y, {}, 0});
        Step();
        engine().devices().Push({engine::DeviceEventKind::PointerUp, at.x, at.y, {}, 0});
        Step();
    }
    game::PasswordButton& Wheel(int index) const { return *lock->wheels()[index]; }
    // Each tap moves the wheel by one letter; down raises the position and up lowers it.
    void Down(int wheel, int times = 1) {
        for (int i = 0; i < times; ++i) Tap(*Wheel(wheel).downArrow);
    }
    void Up(int wheel, int times = 1) {
        for (int i = 0; i < times; ++i) Tap(*Wheel(wheel).upArrow);
    }
    void Accept() { Tap(*lock->acceptButton); }
    std::vector<int> Positions() const {
        return {Wheel(0).GetPosition(), Wheel(1).GetPosition(), Wheel(2).GetPosition()};
    }
    /// Turns the wheels to `positions`, each the short way from where it stands.
    void TurnTo(const std::vector<int>& positions) {
        // Only the down arrow is pressed, so a wheel counts upwards and wraps: with four letters,
        // 0 to 3 takes three taps and 3 to 0 takes one. Each target must be a position the wheel
        // has, or the loop has nothing to stop it.
        for (int i = 0; i < 3; ++i)
            while (Wheel(i).GetPosition() != positions[i]) Down(i);
    }
    // Judged from the image itself: an inactive stroke is hidden, the wheel's own strokeSprite
    // means correct, and a different sprite means incorrect.
    Result Outline(int wheel) const {
        const engine::Image* stroke = Wheel(wheel).strokeImage;
        if (!stroke->gameObject()->activeSelf()) return Result::Hidden;
        return stroke->spriteName() == Wheel(wheel).strokeSprite ? Result::Correct : Result::Incorrect;
    }
    bool HelpShows() const { return lock->wrongLabelText->gameObject()->activeSelf(); }
    // The extra frame gets the latest state drawn before the backend's picture is saved.
    void Screenshot(const std::string& name) {
        Step();
        ASSERT_TRUE(testsupport::SaveTestScreenshot(*software, "HutLock_" + name).has_value());
    }

    // Neither pointer is owned here: the render system holds the backend and the scene holds the
    // lock.
    engine::SoftwareBackend* software = nullptr;
    PasswordMenu* lock = nullptr;
};

TEST_F(HutLock, AWheelOfFourLettersWrapsRoundBothWays) {
    Open();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the lock pauses the game";
    ASSERT_EQ(Wheel(0).PositionCount(), 4);
    // The key is compared, not the shown letter, so the check does not depend on the language.
    const std::string first = Wheel(0).text->Key();
    // Four steps on four letters make one full turn, 0, 1, 2, 3 and back to 0.
    Down(0, 4);
    EXPECT_EQ(Wheel(0).GetPosition(), 0);
    EXPECT_EQ(Wheel(0).text->Key(), first);
    Up(0);
    EXPECT_EQ(Wheel(0).GetPosition(), 3) << "up from the first letter shows the last";
    EXPECT_EQ(Wheel(0).text->Key(), Wheel(0).wordKeys[3]);

    // Closed without the right letters, the wheels keep their places for the next opening.
    Tap(*lock->closeButton);
    EXPECT_FALSE(PasswordMenu::On);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // Opened again through the door, so the position is seen to outlast the closing and is not
    // just left on a menu still open.
    Open();
    EXPECT_EQ(Wheel(0).GetPosition(), 3);
}

TEST_F(HutLock, WrongTriesShakeAndFromTheThirdOnShowTheHelpText) {
    struct Case {
        bool storyMode;
        Result first, second, third;
    };
    // The English answer stands at (2, 0, 3): from (0, 0, 0) only the middle wheel is right.
    const Case cases[] = {{false, Result::Hidden, Result::Hidden, Result::Hidden},
                          {true, Result::Incorrect, Result::Correct, Result::Incorrect}};
    for (const Case& c : cases) {
        // Set before the lock opens, so the whole opening runs in the one mode.
        game::SettingsService::Instance().SetStoryMode(c.storyMode);
        Open();
        // The wheels keep their places from one opening to the next, so they are set explicitly
        // and both modes start from the same letters.
        TurnTo({0, 0, 0});
        for (int attempt = 1; attempt <= 3; ++attempt) {
            Accept();
            EXPECT_GT(lock->wrongMessageCanvasGroup->alpha(), 0.9f) << "the wrong message shows";
            // True on the third try alone: help text that came on the first or second would fail
            // here too.
            EXPECT_EQ(HelpShows(), attempt == 3) << "try " << attempt;
            // Half a second between tries gives the shake and the message time to play.
            Step(30);
        }
        EXPECT_EQ(lock->WrongCount(), 3);
        // In story mode the first and last wheels stand at 0 where 2 and 3 are wanted, so they are
        // marked incorrect, and the middle one is marked correct. Without story mode the same
        // wrong letters leave all three unmarked.
        EXPECT_EQ(Outline(0), c.first) << "story mode " << c.storyMode;
        EXPECT_EQ(Outline(1), c.second) << "story mode " << c.storyMode;
        EXPECT_EQ(Outline(2), c.third) << "story mode " << c.storyMode;
        EXPECT_TRUE(PasswordMenu::On) << "a wrong try keeps the lock open";
        if (c.storyMode) Screenshot("wrong_story_mode");
        Tap(*lock->closeButton);
        Open();
        EXPECT_EQ(lock->WrongCount(), 0) << "the count starts again at each opening";
        EXPECT_FALSE(HelpShows());
        Tap(*lock->closeButton);
    }
}

TEST_F(HutLock, TheRightLettersOpenTheLockAndPlayItsConversation) {
    Open();
    TurnTo({2, 0, 3});
    Accept();
    // Unscaled time, because the lock holds the time scale at 0 and scaled time would stand still
    // while it opens.
    const float acceptedAt = engine::Time::unscaledTime();
    Step(2);
    EXPECT_EQ(game::InputService::CurrentActionMapName(), "Empty") << "input waits while the lock opens";
    EXPECT_EQ(lock->lockImage->spriteName(), lock->tick);
    Screenshot("opened");
    // The tap is sent all the same; had it been taken, the wheel would have gone from 0 round to
    // 3.
    Up(1);
    EXPECT_EQ(Wheel(1).GetPosition(), 0) << "the wheels no longer turn";
    ASSERT_TRUE(StepUntil([] { return !PasswordMenu::On; }, 2.0));
    // The 0.05 s covers the three frames by which the measurement may miss the exact moment.
    EXPECT_NEAR(engine::Time::unscaledTime() - acceptedAt, PasswordMenu::kOpenSeconds, 0.05f);
    ASSERT_TRUE(StepUntil([] { return game::DialogueService::InDialogue; }, 1.0));
    // A count of one shows both which conversation was started and that opening the lock started
    // it just once.
    EXPECT_EQ(game::DialogueService::GetConversationPlays("ACT2_lake_hut_opened"), 1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(HutLock, InGermanTheLockOpensOnTheGermanWordOnly) {
    testsupport::UseGerman();
    Open();
    TurnTo({2, 0, 3});  // the English word
    Accept();
    EXPECT_TRUE(PasswordMenu::On);
    const engine::RichText* wrong = lock->wrongMessageCanvasGroup->gameObject()->GetComponent<engine::RichText>();
    // The message is compared in its translated form, so this also covers the text the player
    // reads, not only the refusal.
    EXPECT_EQ(wrong->text(), "Das ist es nicht.");
    Screenshot("german_wrong");
    TurnTo({0, 2, 0});
    Accept();
    ASSERT_TRUE(StepUntil([] { return game::DialogueService::InDialogue; }, 3.0));
    // Two seconds for the conversation to appear before the picture is taken.
    Step(120);
    Screenshot("german_opened");
    testsupport::BackToEnglish();
}

TEST_F(HutLock, TheAnswerFollowsTheLanguage) {
    game::LanguageData stranger;
    stranger.NameKey = "Stranger";
    // The list holds the address of this local object, so the entry has to leave the list before
    // the test returns.
    game::MainService::Instance->LanguageService->Languages.push_back(&stranger);
    struct Case {
        const char* language;
        std::vector<int> data;
        std::vector<int> right;
    };
    const Case cases[] = {
        {"English", {}, {2, 0, 3}},
        {"German", {}, {0, 2, 0}},
        {"Stranger", {1, 5, -2}, {1, 3, 0}},  // each clamped to the four letters
        {"Stranger", {-1, 2, 2}, {2, 0, 3}},  // marked unset: English
        {"Stranger", {1, 2}, {2, 0, 3}},      // not three: English
        {"Nowhere", {}, {2, 0, 3}},           // no data at all: English
    };
    // Language and data are both in place before the opening, and the lock is closed after each
    // round. The stranger's data has no bearing on the rounds in another language.
    for (const Case& c : cases) {
        game::SettingsService::Instance().CurrentLanguage = c.language;
        stranger.hutLockVelt2 = c.data;
        Open();
        EXPECT_EQ(lock->RightPositions(), c.right) << c.language;
        Tap(*lock->closeButton);
    }
    // Takes off the entry added last. A failed assertion inside Open returns only from Open, so
    // this line is still reached.
    game::MainService::Instance->LanguageService->Languages.pop_back();
}

}  // namespace
