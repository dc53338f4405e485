// The dialogue flow on the real speech bubble in the demo's reception: the ways a section can end
// that its file did not give, a refused start, skipping through lone options, the bubble's layout
// and placement, the speakers and their anchors, the surprise mark, and the commands that switch
// conversations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/ResourceDatabase.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "game/BoolsAndChecks/StateCheck.h"
#include "game/Dialogue/ChangeConversationOnStart.h"
#include "game/Dialogue/CharactersService.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Dialogue/SceneDialogueCharacters.h"
#include "game/Gameplay/Units/Emotions/AggroImage.h"
#include "game/Gameplay/Units/PlayerUnit.h"
#include "game/Interaction/InteractObject.h"
#include "game/Triggers/Sequences/Commands/ChangeConversationCommand.h"
#include "game/Triggers/Sequences/Commands/HideConversationCommand.h"
#include "game/Triggers/Sequences/Commands/NextConversationCommand.h"
#include "game/UI/Scripts/SuspectMenu/SuspectService.h"
#include "tests/support/ReceptionScene.h"

namespace {

using game::DialogueService;

// Plays conversations on the bubble of the reception scene. Besides watching the screen, the tests
// look into the service's own table, to read resume points and play counts and to put in states
// that no file can produce.
class DialogueFlow : public testsupport::ReceptionScene {
protected:
    // Returns the live entry, so a later read sees later changes. An unknown id throws instead of
    // adding an empty conversation.
    const game::DialogueConversation& Table(const std::string& id) const {
        return DialogueService::_conversationDict.at(id);
    }
    // The outcome is kept before one more frame is run, so that work done in the frame after the
    // end is finished when the caller checks.
    bool Ends(double seconds = 3.0) {
        const bool ended = StepUntil([] { return !DialogueService::InDialogue; }, seconds);
        Step();
        return ended;
    }
    // A name with no record gives null, and the commands below take null as no condition, so a
    // misspelt name would change what a test means.
    static game::StateCheck* Check(const char* name) { return engine::Resources::Load<game::StateCheck>(name); }
    static void NameBeaverMom() {
        game::SuspectService::suspectCharacters["BeaverMom"] =
            game::SuspectCharacter("Word_FirstName_BeaverMom", "Word_LastName_BeaverSon");
    }
};

TEST_F(DialogueFlow, ASectionWithNoWayOnEndsTheConversationWhereItStands) {
    struct Case {
        const char* what;
        const char* file;
        const char* brokenJump;  // a jump the file cannot hold, put into the model after reading
        const char* log;
    };
    // The third and fourth cases look alike but take different paths. A target missing from the
    // file leaves the section without an option, so it has no way out. A target broken after
    // reading keeps its option, and the failure comes when the jump is tried.
    const Case cases[] = {
        {"no end option at all", "section a\n{\nDuck = Nowhere to go.\n}\n", nullptr, "has no way out of section a"},
        {"no end option applies", "section a\n{\nDuck = Only if.\nend-check [c_named_beavermom] jump a = Maybe\n}\n",
         nullptr, "has no way out of section a"},
        {"a lone jump to a section the file lacks", "section a\n{\nDuck = Off I go.\nend-check jump nowhere\n}\n", nullptr,
         "has no way out of section a"},
        {"a lone jump to a section the model lacks", "section a\n{\nDuck = Off I go.\nend-check jump a\n}\n", "gone",
         "jumps to section gone, which it does not have"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture log;
        AddConversation("dead_end", c.file);
        // Has to come after the file is added and before it is played, since it edits the entry in
        // the table that the start will use.
        if (c.brokenJump)
            DialogueService::_conversationDict.at("dead_end").Sections.at(0).EndOptions.at(0).NextSectionId = c.brokenJump;
        Play("dead_end");
        // Either outcome is accepted, because a conversation with nowhere to go may already be
        // over when its line is done.
        ASSERT_TRUE(FinishTyping() || !DialogueService::InDialogue);
        // The tap is what makes a waiting line try to move on. With no conversation live it would
        // land on the game instead.
        if (DialogueService::InDialogue) Tap();
        ASSERT_TRUE(Ends());
        EXPECT_TRUE(log.Contains(c.log));
        EXPECT_EQ(Table("dead_end").StartSection, "a") << "the resume point stays";
        EXPECT_EQ(Map(), "Gameplay");
        EXPECT_FALSE(bubble->gameObject()->activeInHierarchy());
    }
}

TEST_F(DialogueFlow, AChoiceThatLeadsNowhereIsNotOffered) {
    // The jump has text but no target, so it is left out and the second option in the file becomes
    // row 0 of the menu.
    AddConversation("pick", "section a\n{\nDuck = Pick one.\nend-check jump nowhere = Go nowhere\n"
                            "end-check end-dialogue a = Stay\n}\n");
    Play("pick");
    ASSERT_TRUE(FinishTyping());
    EXPECT_EQ(OfferedOptions(), (std::vector<std::string>{"Stay"})) << "a lone option with text is still a menu";
    // Gives the menu time to come in before it is tapped.
    Step(30);
    TapOption(0);
    EXPECT_TRUE(Ends());
}

TEST_F(DialogueFlow, AStartRefusedWhileAConversationIsLiveLeavesTheLiveOneAsItWas) {
    AddConversation("other", "section a\n{\nDuck = Me too.\nend-check end-dialogue a\n}\n");
    Play("ACT1_reception_beavers");
    ASSERT_TRUE(FinishTyping());
    // Kept as a pointer, so the later comparison proves it is the very same line and not one with
    // equal text.
    const game::DialogueLine* line = bubble->CurrentLine();
    int starts = 0;
    // Added after the first start, so the count covers nothing but the refused one.
    DialogueService::OnStartConversation.Add([&] { ++starts; });
    engine::LogCapture log;

    Play("other");
    EXPECT_TRUE(log.Contains("Already in conversation: ACT1_reception_beavers. Trying to start: other."));
    EXPECT_EQ(DialogueService::Instance->CurrentDialogue.get(), bubble);
    EXPECT_EQ(bubble->GetConversationName(), "ACT1_reception_beavers");
    EXPECT_EQ(bubble->CurrentLine(), line);
    // The refusal comes before the play is counted, so being turned away does not use up a play.
    EXPECT_EQ(Table("other").Plays, 0);
    EXPECT_EQ(starts, 0);
}

TEST_F(DialogueFlow, AConversationEndedEarlyAtItsOptionsLeavesNoneForTheNext) {
    Play("ACT1_reception_beavers");
    TapSkip();
    ASSERT_TRUE(StepUntil([this] { return !OfferedOptions().empty(); }, 2.0));
    // Ends the conversation while its options are up, so they are never answered and have to be
    // cleared by the ending itself.
    DialogueService::EndConversationEarly();  // as the area change does
    Step();
    EXPECT_EQ(Map(), "Gameplay");
    Play("ACT1_reception_after_suspect_monologue");
    ASSERT_TRUE(FinishTyping());
    EXPECT_TRUE(OfferedOptions().empty());
    // An empty list is not enough: the object of the first option must be switched off too, or it
    // could still be seen.
    EXPECT_FALSE(engine::GameObject::FindIncludingInactive("Option0")->activeInHierarchy());
}

TEST_F(DialogueFlow, SkippingRunsTheLaterCommandsAndFollowsLoneOptionsToTheEnd) {
    // The command sits on the second line, so a skip made during the first has to run it without
    // showing that line. Sections a and b each end in a lone jump without text, which the skip
    // follows without asking.
    AddConversation("chain",
                    "section a\n{\nDuck = One.\n[queue_lantern_followup]\nDuck = Two.\nend-check jump b\n}\n"
                    "section b\n{\nDuck = Three.\nend-check jump c\n}\n"
                    "section c\n{\nDuck = Four.\nend-check end-dialogue b\n}\n");
    Play("chain");
    // The skip is made while the first line is still printing, when the command is surely still
    // ahead.
    ASSERT_TRUE(StepUntil([this] { return bubble->IsPrintingLine(); }, 1.0));
    TapSkip();
    ASSERT_TRUE(StepUntil([] { return DialogueService::Instance->CurrentDialogue->GetConversationName() ==
                                      "ACT1_reception_lantern_followup"; }, 5.0))
        << "the skipped line's command queued the follow-up, which plays at the end";
    // The resume point comes from the end option in section c, so the skip got through all three
    // sections.
    EXPECT_EQ(Table("chain").StartSection, "b");
}

TEST_F(DialogueFlow, TheBubbleSizesItselfToItsText) {
    struct Case {
        const char* what;
        const char* file;
        // The width of the text itself. The drawn box is wider by a fixed amount.
        float width;
        engine::TextAlignment alignment;
        // 1 and 0 demand a shown or hidden label, and any negative value leaves the check out.
        int nameShown;  // -1: depends on where the bubble lands
    };
    const Case cases[] = {
        {"a long line wraps at 490, left-aligned",
         "section a\n{\nBeaverMom = Brass, and older than the camp. Guests swear a ghost rowed it away across the lake.\n"
         "end-check end-dialogue a\n}\n",
         490, engine::TextAlignment::Left, -1},
        {"one word gets at least 150, and no name label", "section a\n{\nBeaverMom = Hm.\nend-check end-dialogue a\n}\n", 150,
         engine::TextAlignment::Center, 0},
        {"a short last line before options gets 385",
         "section a\n{\nBeaverMom = Well?\nend-check end-dialogue a = Yes\nend-check end-dialogue a = No\n}\n", 385,
         engine::TextAlignment::Center, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AddConversation("sized", c.file);
        Play("sized");
        ASSERT_TRUE(FinishTyping());
        EXPECT_FLOAT_EQ(bubble->textLayout->size().x, c.width);
        EXPECT_EQ(bubble->dialogueBoxText->alignment(), c.alignment);
        const glm::vec2 box = bubble->textboxImage->rectTransform()->size();
        // The box adds 135 to the text width: 490 gives 625, 150 gives 285 and 385 gives 520.
        EXPECT_FLOAT_EQ(box.x, c.width + 135.0f);
        if (c.nameShown >= 0) {
            EXPECT_EQ(bubble->nameLabelShadow->gameObject()->activeSelf(), c.nameShown == 1);
        }
        // The cases share one id, so the live conversation has to end before the next file is
        // added and played.
        DialogueService::EndConversationEarly();
        Step();
    }
}

TEST_F(DialogueFlow, SpeechMarkersPickTheStyleAndAreNotShown) {
    // The marker is the first character of the speech. An underscore makes it small and an
    // asterisk makes it an italic thought.
    AddConversation("styles", "section a\n{\nDuck = _small print\nDuck = *a thought in blue\nDuck = plain\n"
                              "end-check end-dialogue a\n}\n");
    Play("styles");
    ASSERT_TRUE(FinishTyping());
    EXPECT_EQ(Shown(), "small print");
    EXPECT_FLOAT_EQ(bubble->dialogueBoxText->fontSize(), 27.5f);
    Tap();
    ASSERT_TRUE(FinishTyping());
    EXPECT_EQ(Shown(), "a thought in blue");
    EXPECT_TRUE(bubble->dialogueBoxText->italic());
    EXPECT_NEAR(bubble->dialogueBoxText->color().b, 0.6156863f, 1e-4f);
    Tap();
    ASSERT_TRUE(FinishTyping());
    // The plain line follows a styled one on purpose: the slant must be gone and the size back at
    // 36, so no style is carried over.
    EXPECT_FALSE(bubble->dialogueBoxText->italic());
    EXPECT_FLOAT_EQ(bubble->dialogueBoxText->fontSize(), 36.0f);
}

TEST_F(DialogueFlow, ASpeakerNearTheTopGetsTheBubbleBelowWithTheTailFlipped) {
    AddConversation("high", "section a\n{\nBeaverMom = Up here!\nend-check end-dialogue a\n}\n");
    // Raises the anchor before the start, so that the bubble has no room above the speaker when it
    // is placed.
    engine::GameObject::Find("NPC_BeaverMom")->FindChild("DialogueAnchor")->transform()->setLocalPosition({0, 6.0f, 0.2f});
    Play("high");
    ASSERT_TRUE(FinishTyping());
    const engine::RectTransform* box = bubble->textboxImage->rectTransform();
    const engine::Transform* anchor = engine::GameObject::Find("NPC_BeaverMom")->FindChild("DialogueAnchor")->transform();
    // The anchor lives in the world and the box on the screen, so the anchor is projected before
    // the two heights are compared.
    const float anchorScreenY = engine::Camera::main()->WorldToScreenPoint(anchor->position()).y;
    // Corner 1 is a top corner, so if it is below the anchor the rest of the box is as well.
    EXPECT_LT(box->worldCorners()[1].y, anchorScreenY) << "the whole box stands under the speaker";
    // A negative vertical scale mirrors the tail, so that it points up at the speaker.
    EXPECT_FLOAT_EQ(bubble->pointyBitShadow->localScale().y, -1.0f);
}

TEST_F(DialogueFlow, SpeakersAreFoundInAnyCaseAndNamedOnlyOnceNamedCorrectly) {
    ASSERT_FALSE(game::CharactersService::Characters.empty()) << "loaded at start-up";
    const game::DialogueCharacter* mother = game::CharactersService::GetCharacter("beavermom");
    ASSERT_NE(mother, nullptr);
    // Comparing pointers shows that both spellings reach one record, not two equal ones.
    EXPECT_EQ(game::CharactersService::GetCharacter("BEAVERMOM"), mother);
    engine::LogCapture log;
    EXPECT_EQ(game::CharactersService::GetCharacter("Otter"), nullptr);
    // The id was asked for as Otter and is logged as otter, so it is put in lower case before the
    // look-up.
    EXPECT_TRUE(log.Contains("character was not found, check your id: otter"));

    EXPECT_EQ(game::CharactersService::GetCharacter("duck")->GetCharacterNameForDialogue(), "Velt");
    EXPECT_EQ(mother->GetCharacterNameForDialogue(), "???");
    // Until this point her name is masked. The same record gives the real name afterwards, so it
    // is worked out at each call.
    NameBeaverMom();
    EXPECT_EQ(mother->GetCharacterNameForDialogue(), "Berta");

    const engine::Color dark = mother->GetDarkerColor();
    // Green is scaled by 0.525 while alpha stays at one, so the darker shade does not turn
    // see-through.
    EXPECT_NEAR(dark.g, mother->Color.g * 0.525f, 1e-5f);
    EXPECT_FLOAT_EQ(dark.a, 1.0f);

    // A repeated id is reported and the first record wins.
    game::CharactersService::Instance->DialogueCharacters.push_back(
        engine::Resources::Load<game::DialogueCharacter>("Velt2_CharBeaverMom"));
    // Goes through the list again with the same record in it twice. The message names the id in
    // lower case.
    game::CharactersService::LoadCharacters();
    EXPECT_TRUE(log.Contains("beavermom : duplicate id being used"));
    EXPECT_EQ(game::CharactersService::GetCharacter("beavermom"), mother);
}

TEST_F(DialogueFlow, ASpeakerWhoseObjectIsAwayAnchorsAtTheDetective) {
    const auto* scene = game::SceneDialogueCharacters::Instance.get();
    const auto* mother = game::CharactersService::GetCharacter("BeaverMom");
    const engine::Transform* detective = game::PlayerUnit::Instance->dialogueAnchor;
    // Checks the normal case first: while her object is active, she anchors at her own child
    // object.
    EXPECT_EQ(scene->GetCharacter(mother), engine::GameObject::Find("NPC_BeaverMom")->FindChild("DialogueAnchor")->transform());
    // Switching the object off is enough. It still exists, but its anchor is no longer used.
    engine::GameObject::Find("NPC_BeaverMom")->SetActive(false);
    EXPECT_EQ(scene->GetCharacter(mother), detective);
    // Duck gets this same anchor, which belongs to the player's unit.
    EXPECT_EQ(scene->GetCharacter(game::CharactersService::GetCharacter("Duck")), detective);
}

TEST_F(DialogueFlow, TheSurpriseMarkShowsOnceWhileItWaits) {
    auto* mark = engine::GameObject::Find("NPC_BeaverMom")->FindChild("Emotions/Surprise")->GetComponent<game::AggroImage>();
    mark->Play();
    EXPECT_TRUE(mark->gameObject()->activeSelf());
    Step(70);  // the 1.05 s animation ends and the mark puts itself away
    EXPECT_FALSE(mark->gameObject()->activeSelf());
    mark->Play();
    // The mark has already put itself away, so without the wait this second call would show it
    // again.
    EXPECT_FALSE(mark->gameObject()->activeSelf()) << "still waiting: the second request is ignored";
}

TEST_F(DialogueFlow, TheSwitchingCommandsActOnTheTalkConversationAndTheQueue) {
    engine::GameObject* holder = engine::GameObject::Find("NPC_BeaverSon");
    // The talk object is added by the test, so the scene's own conversations do not affect what is
    // read back.
    auto* talk = holder->AddComponent<game::InteractObject>();
    talk->SetConversation(std::string("authored"));
    auto* change = holder->AddComponent<game::ChangeConversationCommand>();
    change->npc = talk;
    change->conversation = engine::Resources::Load<engine::TextAsset>("ACT1_reception_lantern_followup");
    // She has not been named in this test, so the condition fails and the command must leave the
    // name alone.
    change->check = Check("c_named_beavermom");
    // FinishEarly is called directly, which applies the command's effect without playing a
    // sequence.
    change->FinishEarly();
    EXPECT_EQ(talk->conversationName(), "authored") << "its condition does not hold";
    change->check = nullptr;
    change->FinishEarly();
    EXPECT_EQ(talk->conversationName(), "ACT1_reception_lantern_followup");
    change->conversation = nullptr;
    change->FinishEarly();
    EXPECT_EQ(talk->conversationName(), "") << "no file clears it";

    // On start, a candidate without a condition is never chosen.
    auto* onStart = holder->AddComponent<game::ChangeConversationOnStart>();
    onStart->interact = talk;
    talk->SetConversation(std::string("authored"));
    // The candidate has a file but no condition. The command above takes that as free to run,
    // while here it rules the candidate out.
    onStart->conversations = {{engine::Resources::Load<engine::TextAsset>("ACT1_reception_beavers"), nullptr}};
    onStart->ChangeConversation();
    EXPECT_EQ(talk->conversationName(), "authored");

    auto* next = holder->AddComponent<game::NextConversationCommand>();
    // The list is searched in order. The first entry's condition fails, the second has none and is
    // taken, and the third would also fit but comes too late.
    next->conversations = {{Check("c_named_beavermom"), engine::Resources::Load<engine::TextAsset>("ACT1_reception_beavers")},
                           {nullptr, engine::Resources::Load<engine::TextAsset>("ACT1_reception_lantern_followup")},
                           {nullptr, engine::Resources::Load<engine::TextAsset>("ACT1_hints_monologue")}};
    next->FinishEarly();
    EXPECT_EQ(DialogueService::Instance->NextConversation, "ACT1_reception_lantern_followup");

    // Hiding waits for no one outside a conversation, and leaves a box that waits for its end.
    auto* hide = holder->AddComponent<game::HideConversationCommand>();
    // Called with no conversation live, where there is no box to wait for.
    hide->FinishEarly();
    // Empties the queue filled above, so that no follow-up starts after the conversation played
    // next.
    DialogueService::Instance->NextConversation.clear();
    Play("ACT1_reception_after_suspect_monologue");
    ASSERT_TRUE(FinishTyping());
    Tap();
    ASSERT_TRUE(FinishTyping());
    // Both lines have been typed, so the box now waits for the tap that ends it. This is the state
    // in which a hide must not take it away.
    ASSERT_TRUE(bubble->CanEnd());
    hide->FinishEarly();
    // Thirty frames give a wrongly started hide time to show before the bubble is checked.
    Step(30);
    EXPECT_TRUE(BubbleShown());
}

}  // namespace
