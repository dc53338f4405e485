// Questioning the office cat on the real services and Reception scenes: the interrogate dot's rule,
// the menu opened without pausing, a question tapped, its conversation played through and the
// menu back with the question ticked; taps while a question is on its way; the asked questions
// kept across a save and a reload; a saved list shorter than the menu. Screenshots go to
// build/<preset>/test-screenshots.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/DeviceEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/ResourceDatabase.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/Dialogue/DialogueCharacter.h"
#include "game/Dialogue/BaseDialogue.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Gameplay/PlayerSystems/Inventory/InventoryItem.h"
#include "game/Gameplay/PlayerSystems/Inventory/PlayerInventory.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Localization/LocalizationService.h"
#include "game/Utility/LanguageData.h"
#include "game/Utility/SettingsService.h"
#include "game/Interaction/InteractionChecker.h"
#include "game/Interaction/InteractObject.h"
#include "game/Saving/SaveService.h"
#include "game/UI/Scripts/Interrogate/InterrogateButton.h"
#include "game/UI/Scripts/Interrogate/InterrogateMenu.h"
#include "game/UI/Scripts/Interrogate/InterrogateSO.h"
#include "game/UI/Scripts/MenuService.h"
#include "game/UI/Scripts/SuspectMenu/SuspectService.h"
#include "tests/support/German.h"
#include "tests/support/ReceptionFixture.h"
#include "tests/support/ScreenPoint.h"

namespace {

using game::InterrogateMenu;
using Type = game::InteractObject::InteractType;

// Loads the cat's question set and also keys its asked flags in the saves, so the name cannot
// change in one place alone.
constexpr const char* kCatSet = "Velt2_Interrogate_Cat";
// The three conversations stand in the order of the menu's questions: index 0 asks about the
// lantern, 1 about the night and 2 about the letter.
constexpr const char* kLantern = "ACT2_interrogate_cat_lantern";
constexpr const char* kNight = "ACT2_interrogate_cat_night";
constexpr const char* kLetter = "ACT2_interrogate_cat_letter";

class Interrogation : public testsupport::ReceptionFixture {
protected:
    void SetUp() override {
        ReceptionFixture::SetUp();
        cat = engine::GameObject::Find("NPC_Cat/Interact")->GetComponent<game::InteractObject>();
        ASSERT_NE(cat, nullptr);
        StandByTheCat();
    }

    // The teleport alone is not enough: the interaction checker has to pick up the cat as its
    // current trigger in a later frame, and that is what the wait is for. It is needed again after
    // a reload, when the player is a new object.
    void StandByTheCat() {
        player->TeleportToPosition({-2.2f, 0.5f, 13.0f}, game::MovingUnit::FacingDirection::Left);
        ASSERT_TRUE(StepUntil([this] { return player->interactionChecker->CurrentTrigger() == cat; }, 2.0));
    }
    // Meets both conditions of the interrogate dot, the story flag and having met the cat. Open
    // needs this first, because DoAction refuses otherwise.
    static void OpenQuestioning() {
        game::BoolService::SetBool("b_can_interrogate", true);
        game::SuspectService::SetMet(*engine::Resources::Load<game::DialogueCharacter>("Velt2_CharCat"));
    }
    static InterrogateMenu& Menu() { return *game::MenuService::Instance->interrogateMenu; }
    static bool MenuShows() { return Menu().gameObject()->activeSelf(); }
    /// The menu stands open once it has the input focus.
    static bool StandsOpen() { return game::MenuInput::CurrentMenu() == &Menu(); }
    static game::InterrogateButton& Question(int index) { return *Menu().buttons[index]; }
    static bool Ticked(int index) { return Question(index).tickImage->gameObject()->activeSelf(); }
    static bool Grey(int index) { return Question(index).assetImage->color() == game::InterrogateButton::kAskedColor; }
    // For a set that has no flags yet this gives an empty list, so compare the whole list before
    // reading single flags from it.
    static std::vector<bool> StoredFlags() { return InterrogateMenu::Save()[kCatSet]; }
    static int Plays(const char* conversation) { return game::DialogueService::GetConversationPlays(conversation); }

    /// Opens the menu through the cat's interrogate dot and waits for it to stand open.
    void Open() {
        ASSERT_TRUE(cat->DoAction(Type::Evidence));
        ASSERT_TRUE(StepUntil([] { return StandsOpen(); }, 1.0));
    }
    void TapScreen(glm::vec2 at) {
        engine().devices().Push({engine::DeviceEventKind::PointerDown, at.x, at.y, {}, 0});
        Step();
        engine().devices().Push({engine::DeviceEventKind::PointerUp, at.x, at.y, {}, 0});
        Step();
    }
    void TapQuestion(int index) { TapScreen(testsupport::CentreOnScreen(*Question(index).GetRectTransform())); }
    // Does not wait for the menu to go, so it can also be used while a question is on its way and
    // the tap should be ignored.
    void TapClose() { TapScreen(testsupport::CentreOnScreen(*Menu().closePromptButton->GetRectTransform())); }
    /// Taps through the conversation that plays until it has ended.
    bool TapThroughConversation() {
        // Waits for the start first. Just after a question is chosen no dialogue is running yet,
        // so waiting for its end straight away would succeed at once.
        if (!StepUntil([] { return game::DialogueService::InDialogue; }, 1.0)) return false;
        return StepUntil([] { return !game::DialogueService::InDialogue; }, 30.0, [this] {
            // Being static, the counter runs on from one conversation to the next, so the first
            // tap may come anywhere within the first twenty calls. The spacing of twenty is what
            // counts.
            static int frame = 0;
            if (++frame % 20 == 0) TapScreen({960.0f, 60.0f});
        });
    }

    // Points into the loaded scene, so it has to be looked up again after a reload.
    game::InteractObject* cat = nullptr;
};

}  // namespace

namespace {

TEST_F(Interrogation, TheDotWaitsForTheStoryAndForTheDetectiveToHaveMetTheCat) {
    const auto* character = engine::Resources::Load<game::DialogueCharacter>("Velt2_CharCat");
    EXPECT_FALSE(cat->DoAction(Type::Evidence)) << "interrogation is not open yet";
    // The conditions are added one at a time, so the refusal that follows can come only from the
    // cat not having been met.
    game::BoolService::SetBool("b_can_interrogate", true);
    EXPECT_FALSE(cat->DoAction(Type::Evidence)) << "the cat is not met yet";
    game::SuspectService::SetMet(*character);
    EXPECT_TRUE(cat->DoAction(Type::Evidence));
    EXPECT_TRUE(MenuShows());
}

TEST_F(Interrogation, AQuestionIsTickedAfterItsConversationAndKeptAcrossASaveAndAReload) {
    OpenQuestioning();
    Open();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "questioning does not pause";
    EXPECT_EQ(game::InputService::CurrentActionMapName(), "UI");
    EXPECT_TRUE(game::InteractObject::DisabledInteraction);
    // The list has one flag for each of six places, not one for each of the cat's three questions.
    // The last three stay false throughout.
    EXPECT_EQ(StoredFlags(), std::vector<bool>(6, false)) << "the first questioning makes six false flags";
    EXPECT_FALSE(Question(3).gameObject()->activeSelf()) << "the cat has three questions";
    EXPECT_FALSE(Question(2).IsAskable()) << "the letter is not in hand";
    Screenshot("interrogate_1_open");

    // The letter's question only buzzes.
    TapQuestion(2);
    // Leaves time for a conversation to begin. Checked at once, the result would look the same
    // even if the tap had been accepted.
    Step(20);
    EXPECT_TRUE(MenuShows());
    EXPECT_EQ(Plays(kLetter), 0);

    // The lantern question: taps on another question and on close while it is on its way are
    // ignored, so only it is asked and its conversation plays.
    TapQuestion(0);
    // Makes sure that the next two taps fall between the choice and its conversation. Later they
    // would test something else.
    EXPECT_TRUE(Menu().IsQuestionUnderway());
    TapQuestion(1);
    TapClose();
    EXPECT_EQ(StoredFlags()[0], true) << "asked as soon as it is chosen";
    EXPECT_EQ(StoredFlags()[1], false);
    ASSERT_TRUE(TapThroughConversation());
    EXPECT_EQ(Plays(kLantern), 1);
    EXPECT_EQ(Plays(kNight), 0);
    // Nothing here opens the menu again: it comes back by itself when the conversation ends.
    ASSERT_TRUE(StepUntil([] { return StandsOpen(); }, 1.0)) << "the menu is back";
    EXPECT_TRUE(Ticked(0));
    EXPECT_TRUE(Grey(0));
    EXPECT_FALSE(Ticked(1));
    // The lantern has been played and the letter cannot be asked, so the answer rests on the night
    // question alone.
    EXPECT_TRUE(cat->interrogationSO->IsThereAvailableConversation()) << "the night question is left";
    Screenshot("interrogate_2_lantern_ticked");

    // Closed for good, then saved and loaded.
    TapClose();
    ASSERT_TRUE(StepUntil([] { return !MenuShows(); }, 1.0));
    Step(2);  // the action map changes a frame later
    EXPECT_EQ(game::InputService::CurrentActionMapName(), "Gameplay");
    EXPECT_FALSE(game::InteractObject::DisabledInteraction);
    game::SaveService::CreateSave(0);
    std::optional<game::GameSave> slot;
    // The slot is checked straight after the call, so this relies on TryLoad running its callback
    // before it returns.
    game::SaveService::TryLoad(0, "", [&](bool, std::optional<game::GameSave> save) { slot = std::move(save); });
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->interrogationSaves.at(kCatSet), (std::vector<bool>{true, false, false, false, false, false}));
    // Empties the live flags first, so that a tick seen after the reload must have come from the
    // save.
    InterrogateMenu::Load({});
    game::SaveService::LoadingUpSaveFile(*slot);
    // Waits for the loading to begin before waiting for it to end. Otherwise the second wait could
    // succeed before the loading had started.
    ASSERT_TRUE(StepUntil([] { return game::InstanceService::LoadingScene; }, 2));
    ASSERT_TRUE(StepUntil([] { return !game::InstanceService::LoadingScene; }, 15));
    // The reload replaces the scene's objects. Both pointers must be fetched again before
    // StandByTheCat uses them.
    player = game::PlayerUnit::Instance.get();
    cat = engine::GameObject::Find("NPC_Cat/Interact")->GetComponent<game::InteractObject>();
    StandByTheCat();
    Open();
    EXPECT_TRUE(Ticked(0)) << "after the reload";
    EXPECT_FALSE(Ticked(1));
}

TEST_F(Interrogation, ASavedListShorterThanTheMenuReadsItsMissingFlagsAsFalse) {
    OpenQuestioning();
    InterrogateMenu::Load({{kCatSet, {false, true}}});
    // Without the letter in the inventory, question 2 could not be asked.
    game::PlayerInventory::AddItem(engine::Resources::Load<game::InventoryItem>("Item_BirthdayLetter"), 1, true, true);
    Open();
    EXPECT_FALSE(Ticked(0));
    EXPECT_TRUE(Ticked(1));
    EXPECT_FALSE(Ticked(2));
    ASSERT_TRUE(Question(2).IsAskable()) << "the letter is in hand";
    TapQuestion(2);
    // The two loaded flags {false, true} have been filled up to six with false, and asking
    // question 2 has set the third. The loaded true at index 1 is kept.
    EXPECT_EQ(StoredFlags(), (std::vector<bool>{false, true, true, false, false, false}));
    ASSERT_TRUE(TapThroughConversation());
    EXPECT_EQ(Plays(kLetter), 1);
}

TEST_F(Interrogation, InGermanTheCatAnswersFromTheGermanTable) {
    testsupport::UseGerman();
    OpenQuestioning();
    Open();
    TapQuestion(1);
    ASSERT_TRUE(StepUntil([] { return game::DialogueService::InDialogue; }, 1.0));
    const engine::RichText* line = game::DialogueService::Instance->dialogueSpeechBubble->dialogueBoxText;
    // The line is not complete in the first frame of the dialogue, so the test waits for the words
    // to appear and does not compare the text once.
    ASSERT_TRUE(StepUntil([line] { return line->text().find("grüne Licht") != std::string::npos; }, 3.0))
        << line->text();
    Step(90);
    Screenshot("interrogate_3_german");
    // The language outlives the test, so it is set back for those that follow.
    testsupport::BackToEnglish();
}

TEST_F(Interrogation, QuestionsLeftFollowPlayCountsNotTheAskedFlags) {
    const auto* set = engine::Resources::Load<game::InterrogateSO>(kCatSet);
    ASSERT_TRUE(set->IsThereAvailableConversation());
    // The counts are written directly, without playing anything. One and two plays are both used,
    // to show that any number above zero makes a question spent.
    game::DialogueService::_conversationDict[kLantern].Plays = 1;
    game::DialogueService::_conversationDict[kNight].Plays = 2;
    EXPECT_FALSE(set->IsThereAvailableConversation()) << "the letter question cannot be asked yet";
    game::PlayerInventory::AddItem(engine::Resources::Load<game::InventoryItem>("Item_BirthdayLetter"), 1, true, true);
    EXPECT_TRUE(set->IsThereAvailableConversation());
    // Every question is flagged as asked, yet the unplayed letter still counts as available. The
    // flags drive the ticks in the menu, and the play counts decide whether anything is left to
    // ask.
    InterrogateMenu::Load({{kCatSet, {true, true, true}}});
    EXPECT_TRUE(set->IsThereAvailableConversation()) << "flags do not count";
}

}  // namespace
