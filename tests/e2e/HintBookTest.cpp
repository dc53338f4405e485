// The hint book on the real services and Reception scenes: opened from the HUD's button, a card
// held open with the finger in order, a partial hold draining back, the saved unlocks shown the
// next time and carried through a save, cards of deductions authored with fewer keys or a "-1",
// and the book closed again. Screenshots go to build/<preset>/test-screenshots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/DeviceEvents.h"
#include "engine/core/GameObject.h"
#include "engine/data/ResourceDatabase.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionSO.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionWordMenu.h"
#include "game/Localization/LocalizableTMPText.h"
#include "game/Saving/GameSave.h"
#include "game/UI/Scripts/HintMenu/HintAreaButton.h"
#include "game/UI/Scripts/HintMenu/HintAreaMenu.h"
#include "game/UI/Scripts/HintMenu/HintListButton.h"
#include "game/UI/Scripts/HintMenu/HintListMenu.h"
#include "game/UI/Scripts/Hud/HintOpenButton.h"
#include "game/UI/Scripts/MenuService.h"
#include "game/Utility/TimeService.h"
#include "tests/support/ReceptionFixture.h"
#include "tests/support/ScreenPoint.h"

namespace {

using game::DeductionSO;
using game::HintAreaButton;
using game::HintAreaMenu;
using game::MenuService;

// Both names load their deduction asset and key its answers in DeductionWordMenu::currentAnswers.
// The reception name also keys the saved hint flags, so a change here must match the asset, the
// answers and the saves together.
constexpr const char* kReception = "Velt2_deduction_reception";
constexpr const char* kLantern = "Velt2_deduction_lantern_jetty";
constexpr const char* kLoadHintEvent = "event:/UI/UI_Load_Hint";
constexpr const char* kSelectEvent = "event:/UI/ui_book_select";

class HintBook : public testsupport::ReceptionFixture {
protected:
    static game::HintListMenu& Book() { return *MenuService::Instance->hintListMenu; }
    static HintAreaMenu& Column() { return *Book().areaMenu; }
    // The index is not range-checked. The tests use 0 to 2, the three cards of the column.
    static HintAreaButton& Card(int i) { return *Column().buttons[static_cast<std::size_t>(i)]; }
    static bool BookShows() { return Book().baseObject->activeSelf(); }
    // Returns the localization key, not the translated text, so the checks below do not depend on
    // the wording of any language.
    static std::string CardText(int i) { return Card(i).hintText->Key(); }
    static std::string CardIcon(int i) { return Card(i).iconImage->spriteName(); }

    // The frame stepped after the push lets the game see the press on its own. Without it, Tap
    // would push press and release into the same frame.
    void Down(glm::vec2 at) {
        engine().devices().Push({engine::DeviceEventKind::PointerDown, at.x, at.y, {}, 0});
        Step();
    }
    void Up(glm::vec2 at) {
        engine().devices().Push({engine::DeviceEventKind::PointerUp, at.x, at.y, {}, 0});
        Step();
    }
    // The centre is worked out again for the release, so the finger follows a rect that moved
    // during the frame of the press.
    void Tap(const engine::RectTransform& rect) {
        Down(testsupport::CentreOnScreen(rect));
        Up(testsupport::CentreOnScreen(rect));
    }
    // The condition is never true, so StepUntil runs for the whole time given. Its result says
    // nothing here and is dropped.
    void Wait(double seconds) { StepUntil([] { return false; }, seconds); }

    /// Taps the HUD's hint button and waits for the book to slide in.
    void OpenFromHud() {
        auto* button = engine::GameObject::Find("HintButton");
        // A failed ASSERT in a helper leaves just the helper: the test is marked as failed but its
        // body runs on.
        ASSERT_NE(button, nullptr);
        Tap(*dynamic_cast<engine::RectTransform*>(button->transform()));
        Wait(0.5);
    }
    /// The cards of `deduction` in the column, with the focus, as choosing its entry gives them.
    void ShowCards(const DeductionSO* deduction) {
        Column().Setup(deduction);
        Column().setEnabled(true);
        Wait(0.5);
    }
    static const DeductionSO* Deduction(const std::string& name) { return engine::Resources::Load<DeductionSO>(name); }
    // Registers a JSON file in memory and then loads it by its bare name. `keys` is pasted in as
    // it stands, so it must be a complete JSON array such as ["a", "b", "-1"]. The name key is
    // borrowed from an existing deduction because these tests look at the cards alone.
    const DeductionSO* Authored(const std::string& name, const std::string& keys) {
        engine().Get<engine::ResourceDatabase>().AddVirtualFile(
            "Deductions/" + name + ".json",
            R"({"type": "DeductionSO", "fields": {"NameKey": "Deduction.Names01", "HintKeys": )" + keys + "}}");
        return Deduction(name);
    }
    /// Holds card `i` with the finger for `seconds`, then lifts it (or not).
    void Hold(int i, double seconds, bool lift = true) {
        // The point is measured once, before the press, and used again for the lift, even if the
        // card changes size in between. Down steps a frame of its own, so the finger rests
        // slightly longer than `seconds`. With lift = false the pointer stays down, and the test
        // must call Up itself.
        const glm::vec2 at = testsupport::CentreOnScreen(*Card(i).GetRectTransform());
        Down(at);
        Wait(seconds);
        if (lift) Up(at);
    }
    // Entries are keyed by a pair with the row in second place. The first number is 0 for the
    // entries used here.
    static game::HintListButton& Entry(int row) { return *Book().buttons.at({0, row}); }
    static std::vector<std::string> EntryNames() {
        std::vector<std::string> names;
        for (const auto& [cell, entry] : Book().buttons) names.push_back(entry->nameLabel->Key());
        return names;
    }
    // Goes through the whole recording, including voices that have ended, so the count does not
    // drop when a sound stops. A test can therefore compare it before and after a step.
    int Heard(const std::string& event) {
        int count = 0;
        for (const engine::HeardVoice& voice : engine().Get<engine::AudioSystem>().Recording()->Heard())
            if (voice.event == event) ++count;
        return count;
    }
    // Unlike Heard, this asks whether the voice is still playing, which is how the tests notice
    // that the loading loop was stopped.
    bool LoadingSoundPlays() {
        for (const engine::HeardVoice& voice : engine().Get<engine::AudioSystem>().Recording()->Heard())
            if (voice.event == kLoadHintEvent && voice.IsPlaying()) return true;
        return false;
    }
};

TEST_F(HintBook, TheHudButtonOpensTheBookOnTheFirstOpenDeductionAndItsCloseButtonShutsIt) {
    OpenFromHud();
    ASSERT_TRUE(BookShows());
    EXPECT_TRUE(MenuService::IsInMenu());
    EXPECT_TRUE(game::TimeService::_paused);
    EXPECT_EQ(EntryNames(), (std::vector<std::string>{"Deduction.Names01", "Deduction.Lantern01"}))
        << "the act-3 deduction is not shown yet";
    EXPECT_FALSE(Book().emptyMessage->activeSelf());
    // No entry has been tapped yet: opening the book picks the first open deduction by itself and
    // fills the column with its cards.
    EXPECT_EQ(Column().CurrentDeduction(), Deduction(kReception));
    EXPECT_TRUE(Column().enabled()) << "the first entry's cards take the focus";
    EXPECT_EQ(Heard(kSelectEvent), 1) << "the first automatic choice is heard";
    Screenshot("HintBook_01_opened");

    Tap(*Entry(1).GetRectTransform());
    Wait(0.5);
    EXPECT_EQ(Column().CurrentDeduction(), Deduction(kLantern));
    EXPECT_TRUE(Column().enabled());
    EXPECT_EQ(Heard(kSelectEvent), 1) << "a chosen entry opens its cards quietly";
    EXPECT_TRUE(Entry(1).ShowsEnteredColor());
    // The old entry is looked at 0.8 s after the tap, 0.3 s later than the new one, which leaves
    // its colour time to change back.
    Wait(0.3);
    EXPECT_FALSE(Entry(0).ShowsEnteredColor()) << "only the chosen entry stays lit";
    EXPECT_EQ(CardText(0), "Hints.Unlock.Mobile");

    Tap(*Book().mobileClosePrompt->GetRectTransform());
    Wait(0.5);
    EXPECT_FALSE(BookShows());
    EXPECT_FALSE(game::TimeService::_paused);
    EXPECT_FALSE(MenuService::IsInMenu());
}

TEST_F(HintBook, SolvedDeductionsLeaveTheBookAndWithNoneOpenItSaysSo) {
    // Both are marked before the book opens. The previous test shows that these two are the whole
    // list at this point of the story, so solving them leaves no entry.
    for (const char* solved : {kReception, kLantern}) game::DeductionWordMenu::currentAnswers[solved].Completed = true;
    OpenFromHud();
    EXPECT_TRUE(EntryNames().empty());
    EXPECT_TRUE(Book().emptyMessage->activeSelf());
    EXPECT_EQ(Column().CurrentDeduction(), nullptr);
    EXPECT_EQ(Column().canvasGroup->alpha(), 0.0f) << "no cards show";
    Screenshot("HintBook_05_nothing_open");
}

TEST_F(HintBook, TheHudButtonDoesNothingWhileAMenuIsOpen) {
    // Another menu has to be open for the test to mean anything, hence the ASSERT.
    ASSERT_TRUE(MenuService::CheckToPause());
    Wait(0.5);
    game::HintOpenButton* button = engine::GameObject::Find("HintButton")->GetComponent<game::HintOpenButton>();
    // The handler is called directly, not through a tap, so the button's own rule is tested
    // whatever the open menu lays over it.
    button->OnPointerDown({});
    Wait(0.3);
    EXPECT_FALSE(BookShows());
}

TEST_F(HintBook, HeldCardsOpenInOrderAndStayOpenAfterASaveAndReload) {
    OpenFromHud();
    ShowCards(Deduction(kReception));
    EXPECT_EQ(CardText(0), "Hints.Unlock.Mobile");
    EXPECT_EQ(CardIcon(0), "UI/Hints/lightbulb");
    for (int i : {1, 2}) {
        EXPECT_EQ(CardText(i), "Hints.Wait") << i;
        EXPECT_EQ(CardIcon(i), "UI/Hints/lock") << i;
    }
    // Two seconds is longer than the 1.6 s that opens a card further down, so the card stays shut
    // because of its place in the order and not for lack of time.
    Hold(2, 2.0);
    EXPECT_FALSE(Card(2).IsUnlocked()) << "a card waits for the ones before it";

    // The finger stays down for 0.6 s and then 1.0 s more, 1.6 s in all. The first part stops
    // halfway to catch the sound and the filling card on the screenshot.
    Hold(0, 0.6, false);
    EXPECT_TRUE(LoadingSoundPlays());
    Screenshot("HintBook_02_card_filling");
    Wait(1.0);
    // The centre is measured again because the opened card has grown, so its middle may no longer
    // be where the press was.
    Up(testsupport::CentreOnScreen(*Card(0).GetRectTransform()));
    EXPECT_FALSE(LoadingSoundPlays());
    ASSERT_TRUE(Card(0).IsUnlocked());
    EXPECT_EQ(CardText(0), "Hint.Names01.1");
    EXPECT_GT(Card(0).BoxHeight(), HintAreaButton::kLockedBoxHeight) << "the box grows to its text";
    EXPECT_TRUE(Card(1).IsUnlockable());
    EXPECT_EQ(CardText(1), "Hints.Unlock.Mobile");
    // The flag is in the store as soon as the card opens, while the book is still open. Nothing
    // has to be closed or saved first.
    EXPECT_EQ(HintAreaMenu::_saves.at(kReception), (std::vector<bool>{true, false, false}));
    const float secondTop = Card(1).GetRectTransform()->anchoredPosition().y;
    // Places count downwards as negative numbers: a first card 100 high would put the second at
    // -98 - 100 - 45 = -243. The value is read before the wait below, so the column has already
    // been laid out by then.
    EXPECT_FLOAT_EQ(secondTop, -98.0f - Card(0).BoxHeight() - 45.0f) << "the next card makes room";
    Wait(0.4);
    Screenshot("HintBook_03_first_hint_read");

    Hold(1, 1.6);
    ASSERT_TRUE(Card(1).IsUnlocked());
    EXPECT_EQ(HintAreaMenu::_saves.at(kReception), (std::vector<bool>{true, true, false}));
    Wait(0.4);
    Screenshot("HintBook_04_second_hint_read");

    // Building the save copies the current flags {true, true, false} into hintSaves, so they
    // outlast the emptying of the store on the next line.
    game::GameSave save("0");
    HintAreaMenu::Load(nullptr);
    EXPECT_TRUE(HintAreaMenu::_saves.empty()) << "a save without the map gives an empty store";
    // Card 2 was never held open, so its flag marks what comes from the save: if the card is open
    // later, the loaded map must have opened it.
    save.hintSaves[kReception][2] = true;
    HintAreaMenu::Load(&save.hintSaves);
    // Changed after the load on purpose. If the store shared the save's data, the first flag would
    // now read false.
    save.hintSaves[kReception][0] = false;
    EXPECT_EQ(HintAreaMenu::_saves.at(kReception), (std::vector<bool>{true, true, true}))
        << "the store keeps its own copy of the applied save";

    // Emptying the column first makes the second call fill it again from the loaded store, instead
    // of leaving the cards as the holds above left them.
    ShowCards(nullptr);
    ShowCards(Deduction(kReception));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Card(i).IsUnlocked()) << i;
}

TEST_F(HintBook, APartialHoldDrainsBackAndAHoldSlidOffTheCardDrainsToo) {
    OpenFromHud();
    ShowCards(Deduction(kReception));
    // The fill gains 1 a second on top of its starting quarter: 1.4 s gives about 1.65, which is
    // not enough, while the 1.6 s used elsewhere gives about 1.85 and opens the card.
    Hold(0, 1.4);
    const float left = Card(0).FillAmount();
    EXPECT_NEAR(left, 1.4f + HintAreaButton::kMinimumHeldFill, 0.05f) << "the first held frame jumps to a quarter";
    EXPECT_FALSE(Card(0).IsUnlocked());
    EXPECT_FALSE(LoadingSoundPlays()) << "letting go stops the loading sound";
    Wait(0.5);
    // The fill drains at the same rate of 1 a second, from about 1.65 to 1.15 here. The next 1.3 s
    // would take it below zero, so the exact 0 that follows also shows that it is clamped.
    EXPECT_NEAR(Card(0).FillAmount(), left - 0.5f, 0.05f);
    Wait(1.3);
    EXPECT_EQ(Card(0).FillAmount(), 0.0f);

    Hold(0, 1.0 / 60.0, false);
    EXPECT_NEAR(Card(0).FillAmount(), HintAreaButton::kMinimumHeldFill, 0.02f) << "a hold starts at a quarter";
    Wait(0.5);
    const float held = Card(0).FillAmount();
    // The finger moves to the screen corner without being lifted, so what starts the drain is
    // leaving the card and not a release.
    engine().devices().Push({engine::DeviceEventKind::PointerMove, 5.0f, 5.0f, {}, 0});
    Wait(0.3);
    EXPECT_LT(Card(0).FillAmount(), held) << "held off the card, the fill drains";
    Up({5.0f, 5.0f});
    EXPECT_FALSE(Card(0).IsUnlocked());
}

TEST_F(HintBook, SavedFlagsAndAuthoredKeysChooseWhatEachCardShows) {
    struct Case {
        const char* what;
        std::vector<bool> saved;  // empty: no entry
        const char* keys;
        std::vector<const char*> texts;  // per card; "" hidden
        std::vector<bool> unlockable;
    };
    // Card 0 can be unlocked from the start, and a later card once the one before it is open:
    // {true, false, false} gives {true, true, false}. An open card still counts as unlockable.
    // Where a text is "", the unlockable value is not compared, because the loop skips hidden
    // cards.
    const Case cases[] = {
        {"no entry", {}, R"(["a", "b", "c"])", {"Hints.Unlock.Mobile", "Hints.Wait", "Hints.Wait"}, {true, false, false}},
        {"card 0 open", {true, false, false}, R"(["a", "b", "c"])", {"a", "Hints.Unlock.Mobile", "Hints.Wait"},
         {true, true, false}},
        {"a short saved list reads its missing flags as closed", {true}, R"(["a", "b", "c"])",
         {"a", "Hints.Unlock.Mobile", "Hints.Wait"}, {true, true, false}},
        {"a key -1 hides its card", {true, true, false}, R"(["a", "b", "-1"])", {"a", "b", ""}, {true, true, true}},
        {"fewer keys hide the missing cards", {}, R"(["a"])", {"Hints.Unlock.Mobile", "", ""}, {true, false, false}},
    };
    OpenFromHud();
    int n = 0;
    for (const Case& c : cases) {
        // A name of its own for each case keeps the authored file and the saved flags of one case
        // out of the next.
        const std::string name = "HintCase" + std::to_string(n++);
        HintAreaMenu::HintStore store;
        // With no flags the name is left out of the store altogether, so the case tests a missing
        // entry and not an empty list.
        if (!c.saved.empty()) store[name] = c.saved;
        // Must come before ShowCards, since the cards take their state from the store when they
        // are set up.
        HintAreaMenu::Load(&store);
        ShowCards(Authored(name, c.keys));
        for (int i = 0; i < 3; ++i) {
            const bool shown = *c.texts[static_cast<std::size_t>(i)] != '\0';
            EXPECT_EQ(Card(i).gameObject()->activeSelf(), shown) << c.what << ", card " << i;
            if (!shown) continue;
            EXPECT_EQ(CardText(i), c.texts[static_cast<std::size_t>(i)]) << c.what << ", card " << i;
            EXPECT_EQ(Card(i).IsUnlockable(), c.unlockable[static_cast<std::size_t>(i)]) << c.what << ", card " << i;
        }
        if (!c.saved.empty()) {
            // Three flags are expected even where one was loaded, as in the short-list case: the
            // missing ones have been added by the time the store is saved.
            EXPECT_EQ(HintAreaMenu::Save().at(name).size(), 3u) << c.what << ": padded for the next save";
        }
    }
}

TEST_F(HintBook, UnlockingTheCardBeforeAHiddenOneMakesItUnlockableAndNothingMore) {
    OpenFromHud();
    // Card 0 starts open so that card 1 can be held at once. The table above loads a hidden last
    // card with the flags already set; here the same state is reached by a live unlock.
    HintAreaMenu::HintStore store{{"HiddenLast", {true, false, false}}};
    HintAreaMenu::Load(&store);
    ShowCards(Authored("HiddenLast", R"(["a", "b", "-1"])"));
    Hold(1, 1.6);
    ASSERT_TRUE(Card(1).IsUnlocked());
    // The permission passes on to the hidden card, but it neither appears nor opens, so a "-1" key
    // is not revealed by finishing the cards before it.
    EXPECT_TRUE(Card(2).IsUnlockable());
    EXPECT_FALSE(Card(2).gameObject()->activeSelf());
    EXPECT_FALSE(Card(2).IsUnlocked());
}

}  // namespace
