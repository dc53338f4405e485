// The dialogue service in the services scene: the conversation table, starting a conversation
// on the right box, the start and end events, the queued follow-up, ending early, play counts
// and exhaustion, and the resume points and play counts handed to and from a save.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/TextFile.h"
#include "game/Dialogue/DialogueService.h"
#include "game/UI/Scripts/MenuService.h"
#include "tests/game/Dialogue/DialogueFixture.h"

namespace {

using game::DialogueService;

// Both sections name "later" as the section to resume in, and their opening words differ. The
// first line a box receives therefore shows where a conversation began: "Hello." for the first
// section, "Hello again." for a resumed one.
constexpr const char* kTwoSections =
    "section first\n{\nduck = Hello.\nend-check end-dialogue later\n}\n"
    "section later\n{\nduck = Hello again.\nend-check end-dialogue later\n}\n";

// The constructor only writes conversation files. Each test calls LoadServices itself, so it can
// add files of its own first and have them in place when the service reads the folder.
class Dialogues : public testsupport::DialogueFixture {
protected:
    Dialogues() {
        Conversation("talk", kTwoSections);
        Conversation("scene", "CUTSCENE\nsection a\n{\nclerk = Welcome.\nend-check end-dialogue a\n}\n");
        Conversation("aside", "section a\n{\nduck = Hm.\nend-check end-dialogue a\n}\n");
    }

    // Dereferences the singleton without a check, so LoadServices must have run before this or any
    // helper built on it.
    DialogueService& Service() { return *DialogueService::Instance; }
    void Play(const std::string& id) { Service().PlayConversation(id); }
    /// Plays a conversation to its end on whichever box took it.
    void PlayThrough(const std::string& id) {
        Play(id);
        // A fatal assertion in a helper leaves only the helper. The calling test goes on, but the
        // cast below is never reached without a current box.
        ASSERT_TRUE(Service().CurrentDialogue);
        // The downcast is unchecked and holds only while the boxes of the fixture's scene are
        // RecordingBox objects.
        static_cast<testsupport::RecordingBox*>(Service().CurrentDialogue.get())->Finish();
    }
};

TEST_F(Dialogues, EveryFileIsReadOnceAndABadOrMissingOneNeverStopsTheOthers) {
    Conversation("broken", "section a\n{\nno separator here\nduck = still read\nend-check end-dialogue a\n}\n");
    // The explicit length keeps the trailing zero byte, which a plain C string would drop. The
    // file is a little-endian UTF-16 byte order mark followed by one "s".
    Conversation("utf16", std::string("\xFF\xFE" "s\0", 4));
    engine::LogCapture log;
    LoadServices(R"(["talk", "no_such_file", null, "talk"])");

    EXPECT_TRUE(log.Contains("Already contains conversation: talk"));
    EXPECT_TRUE(log.Contains("no conversation file named no_such_file"));
    // The count starts at 1 and includes the section name and the brace, so the line without a
    // separator is the third.
    EXPECT_TRUE(log.Contains("Conversation broken, line 3"));
    EXPECT_EQ(log.Count("Already contains conversation: "), 1);  // the folder repeats no listed file
    // Five files make five entries: talk, scene, aside, broken and utf16. The repeated, null and
    // missing list items add none, while the two damaged files still get an entry.
    ASSERT_EQ(DialogueService::_conversationDict.size(), 5u);
    EXPECT_EQ(DialogueService::_conversationDict.at("broken").Sections.at(0).Lines.at(0).Speech, "still read");
    EXPECT_TRUE(DialogueService::_conversationDict.at("utf16").Sections.empty());

    // A second service destroys itself and leaves the table as it is.
    DialogueService::_conversationDict.at("talk").Plays = 7;
    // The additive load keeps the first service alive beside the copy. The play count of 7 is a
    // marker: reading the folder again would replace it with a fresh count.
    LoadScene("Again", R"({"objects": [{"name": "Copy", "components": [{"type": "DialogueService",
                            "fields": {"conversationsFolder": "Conversations"}}]}]})",
              engine::LoadSceneMode::Additive);
    EXPECT_EQ(DialogueService::GetConversationPlays("talk"), 7);
    EXPECT_EQ(Service().gameObject()->name(), "Services");
}

TEST_F(Dialogues, AConversationStartsOnTheBoxOfItsKindThenHidesTheHudAndRaisesTheStart) {
    LoadServices();
    std::vector<std::string> order;
    game::MenuService::Instance->OnHideHUD.Add([&](bool hide) { order.push_back(hide ? "hud hidden" : "hud shown"); });
    // Reading CurrentDialogue inside the handler also proves that the box is already set when the
    // start event is raised.
    DialogueService::OnStartConversation.Add([&] { order.push_back("start " + Service().CurrentDialogue->name()); });

    Play("scene");
    EXPECT_EQ(Cutscene().started, (std::vector<std::string>{"scene"}));
    EXPECT_EQ(Cutscene().firstLines, (std::vector<std::string>{"Welcome."}));
    EXPECT_TRUE(Speech().started.empty());
    EXPECT_EQ(order, (std::vector<std::string>{"hud hidden", "start Cutscene"}));
    // The cutscene has to end first, because a box refuses to start while another conversation is
    // live.
    Cutscene().Finish();

    Play("talk");
    EXPECT_EQ(Speech().started, (std::vector<std::string>{"talk"}));
    EXPECT_EQ(Service().CurrentDialogue.get(), &Speech());
    // The count is already 1 although the conversation is still running, so a play is counted at
    // its start and not at its end.
    EXPECT_EQ(DialogueService::GetConversationPlays("talk"), 1);
}

TEST_F(Dialogues, AStartThatCannotPlayChangesNothing) {
    // A header with no section gives a conversation that is found in the table but has nothing to
    // play, unlike the unknown id "nobody".
    Conversation("silent", "SPEECH\n");
    LoadServices();
    int starts = 0;
    DialogueService::OnStartConversation.Add([&] { ++starts; });
    engine::LogCapture log(true);

    Play("nobody");
    EXPECT_TRUE(log.ContainsDev("conversation not found: nobody"));
    Play("silent");
    EXPECT_TRUE(log.Contains("Conversation silent has no lines to play"));
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(Service().CurrentDialogue);

    // The box refuses a start while another conversation is live; the live box stays current.
    Play("talk");
    Play("scene");
    EXPECT_EQ(Cutscene().refused, 1);
    EXPECT_EQ(Service().CurrentDialogue.get(), &Speech());
    EXPECT_EQ(starts, 1);
    // The refusal comes from the box, after the conversation was found, and still must not use up
    // a play.
    EXPECT_EQ(DialogueService::GetConversationPlays("scene"), 0);
}

TEST_F(Dialogues, TheEndHidesBothBoxesRaisesTheEndAndThenStartsTheQueuedConversation) {
    LoadServices();
    std::vector<std::string> order;
    DialogueService::OnEndedConversation.Add([&] { order.push_back("ended"); });
    DialogueService::OnStartConversation.Add(
        [&] { order.push_back("start " + Service().CurrentDialogue->GetConversationName()); });

    Play("scene");
    // Queued while the scene is live, since it is the end of the running conversation that picks
    // the name up.
    Service().NextConversation = "talk";
    Cutscene().Finish();
    EXPECT_EQ(order, (std::vector<std::string>{"start scene", "ended", "start talk"}));
    // The name is cleared once used. Otherwise the end of "talk" would start "talk" again, and the
    // last entry checked below would be a start.
    EXPECT_EQ(Service().NextConversation, "");
    EXPECT_FALSE(Cutscene().gameObject()->activeSelf());
    EXPECT_TRUE(Speech().gameObject()->activeSelf());  // the queued one is live on its box
    EXPECT_TRUE(DialogueService::InDialogue);

    Speech().Finish();
    EXPECT_FALSE(Speech().gameObject()->activeSelf());
    EXPECT_EQ(order.back(), "ended");
}

TEST_F(Dialogues, EndingEarlyKillsTheLiveConversationOnItsBoxOnly) {
    LoadServices();
    int ends = 0;
    DialogueService::OnEndedConversation.Add([&] { ++ends; });
    // With nothing live the call must do nothing, not even raise the end event.
    DialogueService::EndConversationEarly();
    EXPECT_EQ(ends, 0);

    Play("talk");
    Play("scene");  // refused: the speech bubble is still the one playing
    DialogueService::EndConversationEarly();
    EXPECT_EQ(Speech().kills, 1);
    EXPECT_EQ(Cutscene().kills, 0);
    EXPECT_FALSE(DialogueService::InDialogue);
    EXPECT_EQ(ends, 1);
}

TEST_F(Dialogues, PlaysCountEveryStartAndExhaustionFollowsTheShotLine) {
    struct Shot {
        const char* header;
        // Indexed by the number of plays so far. TWO-SHOT, for example, is false at 0 and 1 and
        // true from 2 on.
        std::vector<bool> exhaustedAfter;  // after 0, 1, 2, 3 and 4 plays
    };
    // A conversation without a shot line runs out after one play, just like ONE-SHOT.
    const Shot shots[] = {{"", {false, true, true, true, true}},
                          {"ONE-SHOT", {false, true, true, true, true}},
                          {"TWO-SHOT", {false, false, true, true, true}},
                          {"THREE-SHOT", {false, false, false, true, true}},
                          {"NO-SHOT", {false, false, false, false, false}}};
    for (const Shot& shot : shots)
        Conversation(std::string("shot") + shot.header, std::string(shot.header) + "\n" + kTwoSections);
    LoadServices();

    for (const Shot& shot : shots) {
        const std::string id = std::string("shot") + shot.header;
        // The checks come before the play in each round, so round 0 sees an unplayed conversation.
        // Playing goes on past exhaustion, which shows that exhaustion is only reported and does
        // not block a start.
        for (int plays = 0; plays <= 4; ++plays) {
            EXPECT_EQ(DialogueService::GetConversationPlays(id), plays) << id;
            const bool exhausted = shot.exhaustedAfter[static_cast<std::size_t>(plays)];
            EXPECT_EQ(DialogueService::IsConversationExhausted(id), exhausted) << id << " after " << plays;
            EXPECT_TRUE(DialogueService::IsConversationShowable(id));
            PlayThrough(id);
        }
    }
    EXPECT_EQ(DialogueService::GetConversationPlays("nobody"), 0);
    EXPECT_FALSE(DialogueService::IsConversationExhausted("nobody"));
}

TEST_F(Dialogues, ResumePointsAndPlayCountsComeBackFromASave) {
    LoadServices();
    PlayThrough("talk");
    DialogueService::_conversationDict.at("talk").ChangeStartSection("later");  // the box took the end option
    PlayThrough("aside");
    // In the table's order: the conversations folder in path order.
    engine::OrderedMap<std::string, std::string> starts = DialogueService::SaveConversationStarts();
    engine::OrderedMap<std::string, int> plays = DialogueService::SaveConversationPlays();
    // "scene" was never played and still gets an entry, with its first section as the resume point
    // and a count of 0.
    EXPECT_EQ(starts, (engine::OrderedMap<std::string, std::string>{{"aside", "a"}, {"scene", "a"}, {"talk", "later"}}));
    EXPECT_EQ(plays, (engine::OrderedMap<std::string, int>{{"aside", 1}, {"scene", 0}, {"talk", 1}}));

    // A new run: the service reads the files afresh, then the save is applied.
    engine::GameObject::Destroy(engine::GameObject::Find("Services"));
    engine::GameObject::Destroy(engine::GameObject::FindIncludingInactive("Canvas"));
    // The old service must be gone before the next load, because a second service destroys itself
    // and leaves the old table in place.
    Step();
    LoadServices();
    // Zero proves that the table was read afresh, so the count of 1 further down can only come
    // from the save.
    EXPECT_EQ(DialogueService::GetConversationPlays("talk"), 0);
    // "aside" loses its resume point but keeps its play count, so the two maps are shown to be
    // applied independently. "gone" stands for a saved conversation whose file no longer exists.
    starts.erase("aside");
    starts["gone"] = "nowhere";
    plays["gone"] = 3;
    DialogueService::LoadConversationStarts(&starts);
    DialogueService::LoadConversationPlays(&plays);
    DialogueService::LoadConversationStarts(nullptr);  // a save without the field changes nothing
    DialogueService::LoadConversationPlays(nullptr);

    EXPECT_EQ(DialogueService::GetConversationPlays("talk"), 1);
    EXPECT_EQ(DialogueService::_conversationDict.at("aside").StartSection, "");
    // Saved names are matched against the table and never add to it.
    EXPECT_FALSE(DialogueService::_conversationDict.contains("gone"));
    Play("talk");
    EXPECT_EQ(Speech().firstLines.back(), "Hello again.");
    Speech().Finish();
    Play("aside");
    EXPECT_EQ(Speech().firstLines.back(), "Hm.");  // not listed: starts in its first section
    // One play from the save plus the one just started.
    EXPECT_EQ(DialogueService::GetConversationPlays("aside"), 2);  // its play count was saved
}

TEST_F(Dialogues, TheLocalisationExportListsEveryCutsceneSpeechInFileOrder) {
    // Section a jumps to b, and the export needs no playing: it takes the sections as they stand
    // in the file.
    Conversation("scene2", "CUTSCENE\nsection a\n{\nclerk = One.\nduck = Two.\nend-check jump b\n}\n"
                           "section b\n{\nclerk = Three.\nend-check end-dialogue a\n}\n");
    LoadServices();
    ASSERT_TRUE(DialogueService::WriteLocalisationOutput());
    const auto text = engine::TextFile::Read(std::filesystem::path(engine::Application::streamingAssetsPath()) /
                                             "testLocalisationOutput.txt");
    ASSERT_TRUE(text);
    // "scene" comes before "scene2", and speaker names are left out. "talk" and "aside" have no
    // CUTSCENE header, so none of their speech appears.
    EXPECT_EQ(*text, "Welcome.\nOne.\nTwo.\nThree.\n");
}

}  // namespace
