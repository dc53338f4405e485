// The deduction sheet on the real services scene: the guest book's deduction filled through the
// picker, judged wrong and right, its answers kept in the store and brought back by a save; the
// blank order, the word forms, the answer groups, the picker's choice and size, and a check of
// every authored sentence in every language.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/ResourceDatabase.h"
#include "engine/ui/Image.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/Dialogue/DialogueOptionButton.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionWordMenu.h"
#include "game/Gameplay/PlayerSystems/Inventory/PlayerInventory.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "game/Localization/LocalizableTMPText.h"
#include "game/Localization/LocalizationService.h"
#include "game/Localization/TextTable.h"
#include "game/Saving/GameSave.h"
#include "game/Utility/LanguageData.h"
#include "game/UI/Scripts/DeductionMenu/DeductionWordButton.h"
#include "game/UI/Scripts/DeductionMenu/DeductionListButton.h"
#include "game/UI/Scripts/DeductionMenu/DeductionListMenu.h"
#include "game/UI/Scripts/DeductionMenu/DeductionWordPopupMenu.h"
#include "game/UI/Scripts/PlayerMenu/Journal/JournalMenu.h"
#include "tests/support/ServicesFixture.h"

namespace {

using game::DeductionSO;
using game::DeductionWordButton;
using game::DeductionWordMenu;
using game::DeductionWordPopupMenu;
using game::InventoryItem;
using game::PlayerInventory;
using Form = DeductionSO::AlternativeWordType;

// Plays the deduction sheet through its real menus: words go into the inventory, the journal
// opens, a tapped blank opens the picker, and the chosen button writes into the sheet. A sheet is
// judged once its blanks are filled, and its answers live in the static store
// DeductionWordMenu::currentAnswers, keyed by asset name. Some tests skip the menus and place
// answers in that store before Setup, which then judges them at once. The words must be owned
// before a picker opens, since it offers only owned ones.
constexpr const char* kReception = "Velt2_deduction_reception";

class DeductionSheet : public menusvc::ServicesFixture {
protected:
    // The two counters listen to the sheet's own events, so the tests can tell how often a
    // judgement was announced as well as what is shown.
    void SetUp() override {
        ASSERT_TRUE(EnterArea("Reception"));
        DeductionWordMenu::OnDeductionFilledWrong.Add([this] { ++wrongFills; });
        DeductionWordMenu::OnCompleteDeduction.Add([this] { ++completions; });
    }

    // Words are compared by pointer throughout, so lookups have to go through the inventory's own
    // items.
    static InventoryItem* Word(const std::string& name) { return PlayerInventory::GetItem(name); }
    static void Give(std::initializer_list<const char*> names) {
        for (const char* name : names) PlayerInventory::AddItem(Word(name), 1, true, true);
    }
    // Journal, Sheet and Picker look the menus up through MenuService on every call, so they need
    // the services scene that SetUp enters.
    static game::JournalMenu& Journal() { return *game::MenuService::Instance->playerMenu; }
    static DeductionWordMenu& Sheet() { return *Journal().deductionListMenu->wordMenu; }
    static DeductionWordPopupMenu& Picker() { return *Sheet().wordSelectMenu; }
    void OpenJournal() {
        ASSERT_TRUE(game::MenuService::CheckToPlayerMenu());
        StepSeconds(0.5);
    }
    /// Chooses the deduction's row in the journal's list.
    static void ShowDeduction(const std::string& name) {
        // Pressing the row goes through the same handler as a tap. If no row carries the name, the
        // sheet stays on another deduction and the check below fails.
        game::DeductionListMenu& list = *Journal().deductionListMenu;
        for (const auto& [cell, row] : list.buttons)
            if (row->deductionSO->assetName() == name) list.ButtonPressed(row);
        ASSERT_EQ(Sheet().CurrentDeduction()->assetName(), name);
    }
    /// Taps blank `p` and answers the picker with `word`.
    void Fill(int p, const std::string& word) {
        // Follows the player's route: pressing the blank tells the picker which blank to fill and
        // which words to allow, and a frame passes before the result is read.
        Sheet().ButtonPressed(Sheet().GetWordButton(p));
        Step();
        ASSERT_TRUE(Picker().baseObject->activeSelf()) << "the picker opens on blank " << p;
        // Stays null when the word is not offered, for instance because it is not owned. The
        // assertion then stops before the picker is handed a null button.
        game::BaseButton* chosen = nullptr;
        for (const game::BaseButtonGroup& row : Picker().buttonRows)
            for (game::BaseButton* button : row.items)
                if (static_cast<game::DialogueOptionButton*>(button)->word == Word(word)) chosen = button;
        ASSERT_NE(chosen, nullptr) << word << " is offered for blank " << p;
        Picker().ButtonPressed(chosen);
        Step();
    }
    /// The game speaks `language` (German is loaded as the language list would offer it).
    static void Speak(const std::string& language) {
        // The list and the language data are static and may already hold German from an earlier
        // call, so it is added only when absent.
        auto& available = game::LocalizationService::AvailableLanguages;
        if (language != "English" && std::find(available.begin(), available.end(), language) == available.end()) {
            available.push_back(language);
            game::LocalizationService::_languageData[language] = engine::Resources::Load<game::LanguageData>(language);
        }
        // The setting and the loaded table are changed together, since the word forms and the
        // texts both depend on the language.
        game::SettingsService::Instance().CurrentLanguage = language;
        game::LocalizationService::LoadLanguage(language);
    }
    static std::string WrongMessage() { return Sheet().wrongLabelText->Key(); }
    static bool WrongShows() { return Sheet().wrongLabel->gameObject()->activeSelf(); }
    static bool StampShows() { return Sheet().doneStamp->gameObject()->activeSelf(); }
    // Dereferences the stored entry directly, so the reception deduction must already have one, as
    // it does once its sheet has been shown.
    static const game::DeductionWorkSave& Answers() { return *DeductionWordMenu::GetDeductionAnswers(kReception); }

    // A new fixture object is built for each test, so both counts start from zero.
    int wrongFills = 0;
    int completions = 0;
};

TEST_F(DeductionSheet, FilledWrongThenRightItStampsPlaysItsConversationAndASaveBringsItBack) {
    Give({"Word_Guestbook", "Word_FirstName_BeaverMom", "Word_LastName_BeaverSon", "Word_Velt"});
    game::SettingsService::Instance().SetStoryMode(true);  // the strokes show
    OpenJournal();
    ASSERT_EQ(Sheet().CurrentDeduction()->assetName(), kReception);
    ASSERT_EQ(Sheet().WordButtonCount(), 3u);

    Fill(0, "Word_Guestbook");
    Fill(1, "Word_Velt");
    EXPECT_EQ(wrongFills, 0) << "an empty blank judges nothing";
    EXPECT_FALSE(WrongShows());
    // This fills the last blank, so the sheet is judged now and exactly once. Only blank 1 is
    // wrong, and its neighbours keep their correct marks.
    Fill(2, "Word_LastName_BeaverSon");
    EXPECT_EQ(wrongFills, 1);
    EXPECT_TRUE(WrongShows());
    EXPECT_EQ(WrongMessage(), "Deduction.Wrong2");
    EXPECT_EQ(Sheet().GetWordButton(1)->ShownResult(), DeductionWordButton::ResultType::Incorrect);
    EXPECT_EQ(Sheet().GetWordButton(0)->ShownResult(), DeductionWordButton::ResultType::Correct);
    EXPECT_EQ(Answers().currentWords, (std::vector<std::string>{"Word_Guestbook", "Word_Velt", "Word_LastName_BeaverSon"}));

    // A filled blank can be filled again. The other two words stay, so the sheet is full at once
    // and this single change completes it.
    Fill(1, "Word_FirstName_BeaverMom");
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Answers().Completed);
    EXPECT_TRUE(StampShows());
    EXPECT_FALSE(WrongShows());
    EXPECT_EQ(CurrentMap(), "Empty") << "no input while the stamp comes down";
    // Enough time for the stamp to come down, the journal to close and the conversation to begin.
    StepSeconds(3.3);
    EXPECT_TRUE(game::DialogueService::InDialogue) << "the after-conversation plays";
    EXPECT_FALSE(Journal().baseObject->activeSelf()) << "the journal closed for it";

    // Saved, changed, and the save applied again: the sheet is solved as it was.
    game::GameSave save("0");
    // The store and the inventory are both emptied, so what is found after the load can only have
    // come from the save.
    DeductionWordMenu::currentAnswers.clear();
    PlayerInventory::LoadInventory(nullptr);
    game::DialogueService::EndConversationEarly();
    Step(2);
    DeductionWordMenu::Load(&save.deductionSheets);
    PlayerInventory::LoadInventory(&save.inventory);
    EXPECT_TRUE(DeductionWordMenu::IsDeductionComplete(engine::Resources::Load<DeductionSO>(kReception)));
    EXPECT_EQ(PlayerInventory::GetItemCount("Word_Velt"), 1);
    // Changing the save after loading shows that the words were copied: the running game must not
    // write into a save, nor a save into the game.
    save.deductionSheets.begin()->second.currentWords[0] = "changed";
    EXPECT_EQ(Answers().currentWords[0], "Word_Guestbook") << "the store never shares the save's containers";
    game::InputService::SetActionMap("Gameplay");
    OpenJournal();
    ShowDeduction(kReception);  // the open lantern deduction is listed first now
    EXPECT_TRUE(StampShows());
    ASSERT_EQ(Sheet().WordButtonCount(), 3u);
    for (int p = 0; p < 3; ++p) EXPECT_TRUE(Sheet().GetWordButton(p)->IsCompleted()) << p;
    EXPECT_EQ(Sheet().GetWordButton(1)->currentWord, Word("Word_FirstName_BeaverMom"));
    // A completed blank takes the press but opens no picker; the error sound is the only answer.
    Sheet().ButtonPressed(Sheet().GetWordButton(0));
    Step();
    EXPECT_FALSE(Picker().baseObject->activeSelf()) << "a solved sheet only refuses";
    EXPECT_EQ(HeardEvents().back(), "event:/UI/ui_general_error");
}

TEST_F(DeductionSheet, EveryFifthWrongAttemptAsksForHelpInRed) {
    Give({"Word_Guestbook", "Word_FirstName_BeaverMom", "Word_LastName_BeaverSon", "Word_Velt"});
    OpenJournal();
    // Blanks 0 and 2 are filled first, so each later fill of blank 1 leaves a full sheet and makes
    // one attempt.
    Fill(0, "Word_Guestbook");
    Fill(2, "Word_LastName_BeaverSon");
    std::vector<std::string> messages;
    for (int attempt = 1; attempt <= 6; ++attempt) {
        // Placing the same wrong word again still counts as a new attempt.
        Fill(1, "Word_Velt");
        messages.push_back(WrongMessage());
    }
    EXPECT_EQ(messages, (std::vector<std::string>{"Deduction.Wrong2", "Deduction.Wrong2", "Deduction.Wrong2",
                                                  "Deduction.Wrong2", "Deduction.MobileWrongHelp", "Deduction.Wrong2"}));
    EXPECT_EQ(wrongFills, 6);
    // The help message does not reset the count: the fifth attempt shows it, and the sixth returns
    // to the usual message and is counted as 6.
    EXPECT_EQ(Sheet().AttemptsThisSetup(), 6);
}

TEST_F(DeductionSheet, TheSharedPickerWritesOnlyIntoTheMenuThatOpenedIt) {
    Give({"Word_Guestbook"});
    OpenJournal();
    // The picker is opened without pressing one of the sheet's blanks, so a choice made in it has
    // no blank on the sheet to go to.
    Picker().SetupGrid(InventoryItem::WordType::Object, nullptr, Form::None, nullptr);  // another page asks
    Step();
    // Only the guest book is owned, so it is the first button offered. The at() calls throw if the
    // picker turns out empty, rather than reading past its end.
    Picker().ButtonPressed(Picker().buttonRows.at(0).items.at(0));
    EXPECT_EQ(Sheet().GetWordButton(0)->currentWord, nullptr);
    EXPECT_TRUE(Answers().currentWords[0].empty());
}

TEST_F(DeductionSheet, ACompletionWhoseConversationDoesNotStartGivesTheControlsBack) {
    auto* solved = engine::Resources::Load<DeductionSO>(kReception);
    // The deduction is a loaded asset that the sheet also uses, so its real conversation is kept
    // here to be put back. The stray one is a local object, and the asset must not point to it
    // after this test.
    engine::TextAsset* conversation = solved->OnCompleteConversation;
    // A conversation that the dialogue service does not hold: it cannot start.
    engine::TextAsset stray;
    stray.setName("no_such_conversation");
    solved->OnCompleteConversation = &stray;
    Give({"Word_Guestbook", "Word_FirstName_BeaverMom", "Word_LastName_BeaverSon"});
    OpenJournal();
    engine::LogCapture log;
    Fill(0, "Word_Guestbook");
    Fill(1, "Word_FirstName_BeaverMom");
    Fill(2, "Word_LastName_BeaverSon");
    // The controls are taken away when the sheet completes, so waiting through the stamp shows
    // whether they are returned even though no dialogue takes over.
    StepSeconds(3.3);
    // Put back before the checks and while the stray conversation still exists.
    solved->OnCompleteConversation = conversation;
    EXPECT_FALSE(game::DialogueService::InDialogue);
    EXPECT_EQ(CurrentMap(), "Gameplay");
    EXPECT_TRUE(log.Contains("did not start"));
}

TEST_F(DeductionSheet, InGermanABlankShowsTheWordFormItsDeductionAsksFor) {
    Speak("German");
    Give({"Word_Guestbook"});
    OpenJournal();
    // The form belongs to the blank, not to the word: blank 0 needs the first alternative and
    // blank 1 the base form.
    EXPECT_EQ(Sheet().GetAlternativeWordType(0), Form::One);
    EXPECT_EQ(Sheet().GetAlternativeWordType(1), Form::None);
    Fill(0, "Word_Guestbook");
    // The blank shows the German genitive, while the picker's word is the same inventory item as
    // in English.
    EXPECT_EQ(Sheet().GetWordButton(0)->label->text(), "Gästebuchs");
    const InventoryItem* book = Word("Word_Guestbook");
    // An alternative spelling is the word's own key with the form's number added, and it is used
    // only if the table has a text for it. Otherwise the base key is returned, so a missing form
    // still shows a readable word.
    EXPECT_EQ(book->GetAlternativeSpelling(Form::One), "Clue.Word.Guestbook.1");
    EXPECT_EQ(book->GetAlternativeSpelling(Form::Three), "Clue.Word.Guestbook") << "no text under .3";
    EXPECT_EQ(book->GetAlternativeSpelling(Form::None), "Clue.Word.Guestbook");
    Speak("English");
    // The sheet is not set up again after the switch, so the form must be worked out from the
    // current language on each call.
    EXPECT_EQ(Sheet().GetAlternativeWordType(0), Form::None) << "English always shows the base form";
}

// --- judging, with and without answer groups -----------------------------------------------------

TEST_F(DeductionSheet, JudgingFollowsTheMarkersAndTheAnswerGroups) {
    struct Case {
        const char* what;
        const char* groups;  // the record's AnswerGroups ("" none)
        std::vector<std::string> placed;
        bool right;
        // Counts the blanks marked incorrect, which tells one misplaced word from two where the
        // overall verdict is the same.
        int strokesWrong;
    };
    // Groups hold blank numbers counted from 0, and within [1, 2] the order is free. A word can be
    // used up once: the beaver's first name in both places satisfies one blank and leaves the
    // other wrong. When groups are in use a blank outside them is ignored, so the lantern in blank
    // 0 does no harm.
    const Case cases[] = {
        {"the right words", "", {"Word_Guestbook", "Word_FirstName_BeaverMom", "Word_LastName_BeaverSon"}, true, 0},
        {"two swapped", "", {"Word_Guestbook", "Word_LastName_BeaverSon", "Word_FirstName_BeaverMom"}, false, 2},
        {"swapped within a group", R"([{"GroupedIndices": [1, 2]}])",
         {"Word_Guestbook", "Word_LastName_BeaverSon", "Word_FirstName_BeaverMom"}, true, 0},
        {"one word twice in a group", R"([{"GroupedIndices": [1, 2]}])",
         {"Word_Guestbook", "Word_FirstName_BeaverMom", "Word_FirstName_BeaverMom"}, false, 1},
        {"a blank outside every group is not judged", R"([{"GroupedIndices": [1, 2]}])",
         {"Word_Lantern", "Word_FirstName_BeaverMom", "Word_LastName_BeaverSon"}, true, 0},
    };
    // Without story mode the strokes are not shown, and the count of incorrect blanks would have
    // nothing to read.
    game::SettingsService::Instance().SetStoryMode(true);
    int n = 0;
    for (const Case& c : cases) {
        // A fresh name for each case keeps a loaded asset and its stored answers from carrying
        // over to the next.
        const std::string name = "JudgeCase" + std::to_string(n++);
        // The fields object is left open here so that the answer groups can be appended; the two
        // braces added with the file close it and the record.
        std::string fields = R"({"NameKey": "Deduction.Names01", "TextKey": "Deduction.Names01.Text",
            "correctWordList": ["Word_Guestbook", "Word_FirstName_BeaverMom", "Word_LastName_BeaverSon"])";
        if (*c.groups) fields += std::string(R"(, "UseAnswerGroups": true, "AnswerGroups": )") + c.groups;
        engine().Get<engine::ResourceDatabase>().AddVirtualFile("Deductions/" + name + ".json",
                                                                R"({"type": "DeductionSO", "fields": )" + fields + "}}");
        game::DeductionWorkSave work(3);
        work.currentWords = c.placed;
        // The answers go into the store before Setup, so Setup finds a full sheet and judges it
        // without the picker.
        DeductionWordMenu::currentAnswers[name] = work;
        Sheet().Setup(engine::Resources::Load<DeductionSO>(name));
        int wrong = 0;
        for (int p = 0; p < 3; ++p)
            if (Sheet().GetWordButton(p)->ShownResult() == DeductionWordButton::ResultType::Incorrect) ++wrong;
        // Setup writes its verdict back into the stored entry, so the store is read again here and
        // not the local copy.
        EXPECT_EQ(DeductionWordMenu::currentAnswers[name].Completed, c.right) << c.what;
        EXPECT_EQ(wrong, c.strokesWrong) << c.what;
    }
}

TEST_F(DeductionSheet, AMarkerThatNamesNoWordIsNeverRightAndIsLogged) {
    // The sentence has three blanks but the list has only two words, so the third marker points
    // past the end of the list.
    engine().Get<engine::ResourceDatabase>().AddVirtualFile("Deductions/ShortList.json", R"({"type": "DeductionSO",
        "fields": {"NameKey": "Deduction.Names01", "TextKey": "Deduction.Names01.Text",
                   "correctWordList": ["Word_Guestbook", "Word_FirstName_BeaverMom"]}})");
    // The capture must exist before Setup, which is where the message is written.
    engine::LogCapture log;
    game::DeductionWorkSave work(2);
    // Both listed words are in their right places, so the unmatched third blank alone keeps the
    // deduction from being completed.
    work.currentWords = {"Word_Guestbook", "Word_FirstName_BeaverMom"};
    DeductionWordMenu::currentAnswers["ShortList"] = work;
    Sheet().Setup(engine::Resources::Load<DeductionSO>("ShortList"));
    // The message counts from 1, whereas blanks and words are counted from 0 in the code.
    EXPECT_TRUE(log.Contains("deduction ShortList: blank 3 names word 3 of 2"));
    EXPECT_FALSE(DeductionWordMenu::currentAnswers["ShortList"].Completed);
}

// --- the blank order and the store ---------------------------------------------------------------

TEST(DeductionBlankOrder, ReadsOneOrTwoDigitsAfterEveryK) {
    struct Case {
        const char* text;
        std::vector<int> order;
    };
    // Markers count from 1 and the result from 0, in reading order. %BLANK12 is one marker giving
    // 11, not blank 1 followed by a 2, and in %BLANK1%BLANK3 the percent sign ends the first
    // number after one digit.
    const Case cases[] = {
        {"The %BLANK1 and %BLANK2.", {0, 1}},
        {"First %BLANK2, then %BLANK1.", {1, 0}},
        {"A %BLANK12 here", {11}},
        {"A %BLANK1%BLANK3", {0, 2}},
        {"No blanks at all", {}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(DeductionWordMenu::SetupWordButtonOrder(c.text), c.order) << c.text;
}

TEST(DeductionStore, LoadCopiesReopensTheSecretDeductionAndTakesNoMapAsEmpty) {
    DeductionWordMenu::AnswerStore saved;
    // Both entries get the same completed answers, so only the key can explain why one is reopened
    // and the other kept.
    game::DeductionWorkSave secret(2);
    secret.currentWords = {"a", "b"};
    secret.Completed = true;
    saved.emplace("Velt2_deduction_secrets_where", secret);
    saved.emplace("other", secret);
    DeductionWordMenu::Load(&saved);
    EXPECT_FALSE(DeductionWordMenu::currentAnswers["Velt2_deduction_secrets_where"].Completed);
    // The reopened deduction loses its words as well as its completed flag, so it has to be filled
    // afresh.
    EXPECT_TRUE(DeductionWordMenu::currentAnswers["Velt2_deduction_secrets_where"].currentWords.empty());
    EXPECT_TRUE(DeductionWordMenu::currentAnswers["other"].Completed);
    EXPECT_TRUE(saved.at("Velt2_deduction_secrets_where").Completed) << "the save itself is not changed";
    // Save returns a separate map with its own word lists; editing it must not reach the live
    // answers.
    DeductionWordMenu::AnswerStore copy = DeductionWordMenu::Save();
    copy["other"].currentWords[0] = "changed";
    EXPECT_EQ(DeductionWordMenu::currentAnswers["other"].currentWords[0], "a");
    // A null map clears the store instead of leaving the old answers. It also leaves the static
    // store empty for whatever test runs next.
    DeductionWordMenu::Load(nullptr);
    EXPECT_TRUE(DeductionWordMenu::currentAnswers.empty());
}

// --- the picker ----------------------------------------------------------------------------------

class WordPicker : public DeductionSheet {
protected:
    // Asks the static selection directly, without opening the picker, and keeps the order in which
    // the words would be offered.
    static std::vector<std::string> Offered(InventoryItem::WordType type, const std::vector<InventoryItem*>* allowed) {
        std::vector<std::string> names;
        for (const InventoryItem* word : DeductionWordPopupMenu::ChooseWords(type, allowed)) names.push_back(word->assetName());
        return names;
    }
    static std::vector<InventoryItem*> Words(std::initializer_list<const char*> names) {
        std::vector<InventoryItem*> words;
        for (const char* name : names) words.push_back(Word(name));
        return words;
    }
};

TEST_F(WordPicker, OffersTheOwnedWordsOfTheClassSortedWithTheDetectivesNameUpFront) {
    auto* deduction = engine::Resources::Load<DeductionSO>(kReception);
    // The deduction's list only limits the choice; a word on it is still not offered until it is
    // owned.
    EXPECT_TRUE(Offered(InventoryItem::WordType::Object, &deduction->allWordList).empty()) << "nothing owned yet";
    Give({"Word_Guestbook", "Word_Lantern", "Word_FirstName_BeaverMom", "Word_Velt"});
    EXPECT_EQ(Offered(InventoryItem::WordType::Object, &deduction->allWordList),
              (std::vector<std::string>{"Word_Guestbook", "Word_Lantern"}));
    // A narrower list hides the guest book although it is owned and of the right class, so
    // ownership, class and list must all agree.
    const std::vector<InventoryItem*> onlyLantern = Words({"Word_Lantern"});
    EXPECT_EQ(Offered(InventoryItem::WordType::Object, &onlyLantern), std::vector<std::string>{"Word_Lantern"});
    // In a list of two the detective's name keeps its sorted place.
    EXPECT_EQ(Offered(InventoryItem::WordType::FirstName, &deduction->allWordList),
              (std::vector<std::string>{"Word_FirstName_BeaverMom", "Word_Velt"}));
}

TEST_F(WordPicker, ReordersTheFrontWordsByTheirRules) {
    struct Case {
        const char* what;
        std::vector<const char*> keys;
        bool letter;
        std::vector<const char*> expected;
    };
    // Positions count from 0. The SB word or the name moves to the front from further down, and
    // the others keep their order. Holding the letter removes the name from position 2 altogether,
    // but a name already in front stays.
    const Case cases[] = {
        {"SB at 3 of 5 comes first", {"a", "b", "c", "Clue.Word.SB", "d"}, false, {"Clue.Word.SB", "a", "b", "c", "d"}},
        {"SB at 1 of 2 stays", {"a", "Clue.Word.SB"}, false, {"a", "Clue.Word.SB"}},
        {"the name at 2 of 4 comes first", {"a", "b", "Clue.Word.Velt", "c"}, false, {"Clue.Word.Velt", "a", "b", "c"}},
        {"the name at 2 of 4 goes with the letter", {"a", "b", "Clue.Word.Velt", "c"}, true, {"a", "b", "c"}},
        {"the name at 0 stays with the letter", {"Clue.Word.Velt", "a", "b"}, true, {"Clue.Word.Velt", "a", "b"}},
    };
    for (const Case& c : cases) {
        // The items are all made before their addresses are taken: a vector that grew later would
        // move them and leave the list pointing at freed memory.
        std::vector<InventoryItem> items(c.keys.size());
        std::vector<InventoryItem*> list;
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            items[i].nameKey = c.keys[i];
            list.push_back(&items[i]);
        }
        // Empties the inventory so that a letter given in an earlier case does not count in this
        // one.
        PlayerInventory::LoadInventory(nullptr);
        if (c.letter) PlayerInventory::itemCounts["Item_BirthdayLetter"] = 1;
        // The reorder rule depends on this condition, so the case first makes sure that holding
        // the letter really switches it.
        ASSERT_EQ(game::BoolService::CheckCondition("c_has_bday_letter"), c.letter) << c.what;
        // Works on the list in place and can shorten it, as it does when the name is dropped.
        DeductionWordPopupMenu::CheckSuspectsForReorder(list);
        std::vector<std::string> keys;
        for (const InventoryItem* item : list) keys.push_back(item->nameKey);
        EXPECT_EQ(keys, std::vector<std::string>(c.expected.begin(), c.expected.end())) << c.what;
    }
}

TEST(WordPickerSize, GrowsBySixtyNineARowBetweenItsBounds) {
    // Each height fits 50 + 69 × rows, held between 130 and 720. One row gives 119 and is raised
    // to 130, two give 188, nine give 671, and ten give 740, which is cut to 720.
    const std::pair<int, float> cases[] = {{0, 130}, {1, 130}, {2, 188}, {5, 395}, {9, 671}, {10, 720}, {30, 720}};
    for (const auto& [count, height] : cases) EXPECT_FLOAT_EQ(DeductionWordPopupMenu::PanelHeight(count), height) << count;
}

TEST_F(WordPicker, WithNothingToOfferItOpensSmallAndShakesItsMessageOnAccept) {
    OpenJournal();
    // No words were given, so the picker opens with no rows and shows its message instead.
    Sheet().ButtonPressed(Sheet().GetWordButton(0));
    StepSeconds(0.5);
    EXPECT_TRUE(Picker().buttonRows.empty());
    // The panel takes the height for zero rows, which is the lower bound.
    EXPECT_FLOAT_EQ(Picker().rectTransform->sizeDelta().y, 130.0f);
    EXPECT_FLOAT_EQ(Picker().moreClueMessage->GetText()->alpha(), 1.0f);
    // Accepting with nothing to choose must not close the picker; only declining does, and at
    // once, with no frame between.
    Picker().AcceptDown();
    StepSeconds(0.1);
    EXPECT_TRUE(Picker().baseObject->activeSelf());
    Picker().DeclineDown();
    EXPECT_FALSE(Picker().baseObject->activeSelf());
}

// --- the authored sentences ----------------------------------------------------------------------

TEST_F(DeductionSheet, EveryAuthoredSentenceNamesEachOfItsWordsOnceInEveryLanguage) {
    for (const char* language : {"English", "German"}) {
        Speak(language);
        for (const DeductionSO* deduction : engine::Resources::LoadAll<DeductionSO>("Deductions")) {
            const std::optional<std::string> text = game::LocalizationService::GetLocalisedText(deduction->TextKey, true);
            ASSERT_TRUE(text) << deduction->assetName() << " in " << language;
            if (std::string(language) == "German" && deduction->assetName() == kReception) {
                // Guards the rest of the loop: if German failed to load and English text came back
                // instead, the sentences would pass without having been checked.
                EXPECT_NE(text->find("Eintrag"), std::string::npos) << "the German table is read: " << *text;
            }
            // Languages may place the words in different orders, so the markers are sorted before
            // they are compared.
            std::vector<int> order = DeductionWordMenu::SetupWordButtonOrder(*text);
            std::sort(order.begin(), order.end());
            // Builds 0, 1, 2 and so on, one for each correct word. With three words only {0, 1, 2}
            // passes: a repeated marker gives {0, 0, 2}, and a missing or extra one changes the
            // length.
            std::vector<int> every(deduction->correctWordList.size());
            for (std::size_t i = 0; i < every.size(); ++i) every[i] = static_cast<int>(i);
            EXPECT_EQ(order, every) << deduction->assetName() << " in " << language << ": " << *text;
            // Each correct word needs its own German form entry, since the lists are matched by
            // position.
            EXPECT_EQ(deduction->germanAlternativeWordType.size(), deduction->correctWordList.size()) << deduction->assetName();
        }
    }
    // The loaded language is shared state, so it is set back to English once the German pass is
    // done.
    Speak("English");
}

}  // namespace
