// The beavers' conversation at the reception, played on the real services and reception scenes by
// taps: the surprise mark run before the first line, the typewriter revealing each line in the
// bubble above its speaker, the options and the one tapped, the follow-up switched in by a
// command, skipping, autoplay, and what comes back at the end. Screenshots of the bubble, the
// options and the emotions go to build/<preset>/dialogue-screenshots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/ResourceDatabase.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "game/Dialogue/DialogueOptionButton.h"
#include "game/Dialogue/DialogueOptionMenu.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Gameplay/Units/Emotions/AggroImage.h"
#include "game/Interaction/InteractObject.h"
#include "game/Localization/LocalizationService.h"
#include "game/Utility/LanguageData.h"
#include "game/UI/Scripts/MenuService.h"
#include "game/Utility/SettingsService.h"
#include "tests/support/German.h"
#include "tests/support/ReceptionScene.h"

namespace {

using game::DialogueService;

constexpr const char* kBeavers = "ACT1_reception_beavers";
constexpr const char* kFirstLine = "Welcome to Reedwater! Sign the guest book, please.";

class ReceptionTalk : public testsupport::ReceptionScene {
protected:
    const game::DialogueConversation& Beavers() const { return DialogueService::_conversationDict.at(kBeavers); }
    bool SurpriseMarkShows() const {
        return engine::GameObject::FindIncludingInactive("Surprise")->activeInHierarchy();
    }
    /// Taps through the lines of a section until its options are on offer or the box waits to end.
    void TapToSectionEnd() {
        for (int line = 0; line < 10 && OfferedOptions().empty() && !bubble->CanEnd(); ++line) {
            ASSERT_TRUE(FinishTyping());
            if (!OfferedOptions().empty() || bubble->CanEnd()) break;
            Tap();
        }
        StepUntil([this] { return !OfferedOptions().empty() || bubble->CanEnd(); }, 1.0);
    }
};

TEST_F(ReceptionTalk, TheBeaversTalkLineByLineAndTheChosenOptionLeadsToTheFollowUp) {
    StartScreenshots();
    Play(kBeavers);
    Step();
    EXPECT_EQ(Map(), "UI");
    EXPECT_TRUE(game::InteractObject::DisabledInteraction);
    ASSERT_FALSE(hudRequests.empty());
    EXPECT_TRUE(hudRequests.back()) << "the HUD hides for the conversation";

    // The trigger before the first line: the mark pops up over the mother before any letter shows.
    ASSERT_TRUE(StepUntil([this] { return SurpriseMarkShows(); }, 1.0));
    EXPECT_EQ(Shown(), "");

    // The typewriter: ever longer beginnings of the line, never anything else.
    std::vector<std::string> reveals;
    const engine::Transform* mark = engine::GameObject::FindIncludingInactive("Surprise")->transform();
    bool markShot = false;
    StepUntil([&] {
        if (!markShot && SurpriseMarkShows() && mark->localScale().x > 0.95f) {
            Shoot("01_surprise_mark_and_typewriter");
            markShot = true;
        }
        const std::string now = Shown();
        if (!now.empty() && (reveals.empty() || reveals.back() != now)) reveals.push_back(now);
        return !bubble->IsPrintingLine() && !bubble->IsInTrigger();
    });
    ASSERT_GT(reveals.size(), 10u);
    for (const std::string& part : reveals) EXPECT_EQ(std::string(kFirstLine).rfind(part, 0), 0u) << part;
    EXPECT_EQ(reveals.back(), kFirstLine);
    EXPECT_TRUE(markShot);
    Shoot("02_bubble_first_line");
    EXPECT_TRUE(bubble->CanContinue());

    // A tap while typing completes the line without moving on.
    Tap();
    ASSERT_TRUE(StepUntil([this] { return Shown().size() > 5 && bubble->IsPrintingLine(); }, 1.0));
    Tap();
    EXPECT_EQ(Shown(), "Mum, it is the detective! The one from the bus!");
    EXPECT_FALSE(bubble->IsPrintingLine());
    EXPECT_EQ(bubble->CurrentLine()->CharacterId, "BeaverSon");
    Shoot("03_bubble_second_speaker");

    TapToSectionEnd();
    EXPECT_EQ(Shown(), "The lantern over the jetty is gone. Since last night.");
    // The interrogation option's condition does not hold yet.
    EXPECT_EQ(OfferedOptions(), (std::vector<std::string>{"Tell me about the lantern", "May I see the guest book?", "Later"}));
    Step(30);  // the backing slides down
    Shoot("04_options");

    TapOption(0);
    ASSERT_TRUE(StepUntil([this] { return bubble->IsPrintingLine(); }, 2.0));
    EXPECT_EQ(bubble->CurrentLine()->Speech, "Brass, and older than the camp. Guests swear a ghost rowed it away.");
    TapToSectionEnd();
    EXPECT_EQ(Shown(), "I saw a light on the lake! Green, and bobbing!");
    ASSERT_TRUE(bubble->CanEnd()) << "a lone silent end with a command waits for the press";

    // The end command queues the follow-up, which plays as soon as this one ends.
    Tap();
    ASSERT_TRUE(StepUntil([] { return game::DialogueService::Instance->CurrentDialogue->GetConversationName() ==
                                      "ACT1_reception_lantern_followup"; }, 3.0));
    EXPECT_EQ(Beavers().StartSection, "named");
    ASSERT_TRUE(FinishTyping());
    EXPECT_EQ(Shown(), "A green light, bobbing on the lake at night...");
    Tap();
    ASSERT_TRUE(FinishTyping());
    EXPECT_EQ(Shown(), "Ghosts do not need lanterns. Somebody rowed.") << "the marker is not shown";
    EXPECT_TRUE(bubble->dialogueBoxText->italic());
    Tap();

    ASSERT_TRUE(StepUntil([] { return !DialogueService::InDialogue; }, 2.0));
    Step(2);
    EXPECT_EQ(Map(), "Gameplay");
    EXPECT_FALSE(game::InteractObject::DisabledInteraction);
    EXPECT_FALSE(hudRequests.back()) << "the HUD is back";
    EXPECT_FALSE(bubble->gameObject()->activeInHierarchy());
}

TEST_F(ReceptionTalk, AnEndWhileAMenuIsOpenLeavesTheMapTheHudAndInteractionsToTheMenu) {
    Play("ACT1_reception_after_suspect_monologue");
    ASSERT_TRUE(FinishTyping());
    Tap();
    ASSERT_TRUE(FinishTyping());
    game::MenuService::EnterMenu(true);
    ASSERT_TRUE(game::MenuService::IsInMenu());
    const std::size_t requestsBefore = hudRequests.size();
    Tap();
    ASSERT_TRUE(StepUntil([] { return !DialogueService::InDialogue; }, 2.0));
    Step(2);
    EXPECT_EQ(Map(), "UI");
    EXPECT_TRUE(game::InteractObject::DisabledInteraction);
    EXPECT_EQ(hudRequests.size(), requestsBefore);
}

TEST_F(ReceptionTalk, SkippingStopsAtTheFirstRealChoiceWithItsLastLineShown) {
    Play(kBeavers);
    ASSERT_TRUE(StepUntil([this] { return bubble->IsPrintingLine(); }, 1.0));
    TapSkip();
    EXPECT_TRUE(bubble->IsSkipping());
    ASSERT_TRUE(StepUntil([this] { return !OfferedOptions().empty(); }, 2.0));
    EXPECT_EQ(Shown(), "The lantern over the jetty is gone. Since last night.");
    EXPECT_EQ(OfferedOptions().size(), 3u);

    // Through the lantern section's lone end option and its command: the follow-up is queued and plays.
    Step(30);
    TapOption(0);
    ASSERT_TRUE(StepUntil([this] { return bubble->IsPrintingLine(); }, 2.0));
    TapSkip();
    ASSERT_TRUE(StepUntil([] { return game::DialogueService::Instance->CurrentDialogue->GetConversationName() ==
                                      "ACT1_reception_lantern_followup"; }, 3.0));
    EXPECT_EQ(Beavers().StartSection, "named");
}

TEST_F(ReceptionTalk, AutoplayReadsTheLinesToTheOptionsWithoutATap) {
    game::SettingsService::Instance().SetAutoPlay(true);
    Play(kBeavers);
    ASSERT_TRUE(StepUntil([this] { return !OfferedOptions().empty(); }, 20.0));
    EXPECT_EQ(Shown(), "The lantern over the jetty is gone. Since last night.");
    Step(5 * 60);
    EXPECT_FALSE(OfferedOptions().empty()) << "a real choice waits for the player";
    game::SettingsService::Instance().SetAutoPlay(false);
}

TEST_F(ReceptionTalk, LaterEndsWithTheSonsHappyNotesAndResumesAtTheWelcome) {
    StartScreenshots();
    Play(kBeavers);
    ASSERT_TRUE(StepUntil([this] { return bubble->IsPrintingLine(); }, 1.0));
    TapSkip();
    ASSERT_TRUE(StepUntil([this] { return !OfferedOptions().empty(); }, 2.0));
    Step(30);
    TapOption(2);
    const engine::GameObject* note = engine::GameObject::Find("NPC_BeaverSon")->FindChild("Emotions/NoteOne");
    ASSERT_TRUE(StepUntil([note] { return note->GetComponent<engine::SpriteRenderer>()->enabled() &&
                                          note->transform()->localScale().x > 0.9f; }, 2.0));
    Shoot("05_happy_notes");
    ASSERT_TRUE(StepUntil([] { return !DialogueService::InDialogue; }, 2.0));
    EXPECT_EQ(Beavers().StartSection, "welcome");
    Step();
    EXPECT_EQ(Map(), "Gameplay");
}

TEST_F(ReceptionTalk, InGermanTheLinesAndOptionsComeFromTheGermanTables) {
    StartScreenshots();
    testsupport::UseGerman();
    Play(kBeavers);
    ASSERT_TRUE(FinishTyping());
    EXPECT_EQ(Shown(), "Willkommen in Reedwater! Bitte tragen Sie sich ins G\xC3\xA4stebuch ein.");
    EXPECT_TRUE(bubble->dialogueBoxText->enableAutoSizing()) << "German bubble text fits itself";
    TapSkip();
    ASSERT_TRUE(StepUntil([this] { return !OfferedOptions().empty(); }, 2.0));
    EXPECT_EQ(OfferedOptions(), (std::vector<std::string>{"Erz\xC3\xA4hlen Sie mir von der Laterne",
                                                          "Darf ich das G\xC3\xA4stebuch sehen?", "Sp\xC3\xA4ter"}));
    Step(70);  // the skip's fade has lifted
    Shoot("06_options_german");
    testsupport::BackToEnglish();
}

}  // namespace
