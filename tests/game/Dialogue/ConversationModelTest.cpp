// Moving through a read conversation: where a start begins, the line cursor, the commands still
// to come, and which end options apply under the conditions of the moment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/Dialogue/DialogueFileReader.h"
#include "tests/game/Dialogue/DialogueFixture.h"

namespace {

using game::DialogueConversation;

// Text fixture for the model alone: conversations are read from strings in the test body, so no
// scene, box or dialogue service takes part.
class ConversationModel : public testsupport::DialogueFixture {
protected:
    // The base constructor runs first, so the flag and condition records are already written when
    // the bool service is set up.
    ConversationModel() { game::BoolService::Setup(); }

    // A null line becomes a readable word, so a missing line shows up as a failed text comparison
    // instead of a null dereference.
    static std::string Speech(const game::DialogueLine* line) { return line ? line->Speech : "<none>"; }
};

TEST_F(ConversationModel, AStartCountsAPlayAndBeginsAtTheResumePointTheFirstSectionOrAPassingCheck) {
    DialogueConversation conversation = game::DialogueFileReader::Read("starts",
        "start-section [c_no] c\n"
        "section a\n{\nduck = a1\nend-check end-dialogue b\n}\n"
        "section b\n{\nduck = b1\nend-check end-dialogue a\n}\n"
        "section c\n{\nduck = c1\nend-check end-dialogue a\n}\n");

    // b_no starts out false, so the c_no check fails. With no resume point chosen yet, section a,
    // the first in the file, plays.
    EXPECT_EQ(Speech(conversation.StartConversation()), "a1");
    conversation.ChangeStartSection("b");
    EXPECT_EQ(Speech(conversation.StartConversation()), "b1");
    conversation.ChangeStartSection("");  // as after a save that did not list the conversation
    EXPECT_EQ(Speech(conversation.StartConversation()), "a1");
    conversation.ChangeStartSection("b");
    // Setting b_no makes c_no hold. The check then wins over the resume point b that was set just
    // above, and c1 is spoken.
    game::BoolService::SetBool("b_no", true);
    EXPECT_EQ(Speech(conversation.StartConversation()), "c1");
    EXPECT_EQ(conversation.StartSection, "b");  // a passing check does not move the resume point
    // Four starts were made and all four count, whichever way their section was picked.
    EXPECT_EQ(conversation.Plays, 4);
    // A start puts the cursor on the first line itself, which is index 0, not before it as a jump
    // does.
    EXPECT_EQ(conversation.GetIndex(), 0);
}

TEST_F(ConversationModel, TheCursorStopsOnTheLastLineAndAJumpStartsBeforeTheFirst) {
    // A command in brackets belongs to the line below it, so walk goes with a2 at index 1 and sit
    // with a3 at index 2.
    DialogueConversation conversation = game::DialogueFileReader::Read("cursor",
        "section a\n{\nduck = a1\n[walk]\nduck = a2\n[sit]\nduck = a3\nend-check jump b\n}\n"
        "section b\n{\n[wave]\nduck = b1\nduck = b2\nend-check end-dialogue a\n}\n");

    conversation.StartConversation();
    EXPECT_FALSE(conversation.IsLineEndOfSection());
    // The list covers the lines after the cursor. On a1 both commands lie ahead; on a2 walk has
    // been reached and sit remains.
    EXPECT_EQ(conversation.GetFutureCommandsInSection(), (std::vector<std::string>{"walk", "sit"}));
    EXPECT_EQ(Speech(conversation.GetFinalLine()), "a3");
    // GetFinalLine just looks ahead. The cursor stays at 0, unlike with SetToFinalLine, which
    // moves it.
    EXPECT_EQ(conversation.GetIndex(), 0);
    EXPECT_EQ(Speech(conversation.GetNextLine()), "a2");
    EXPECT_EQ(conversation.GetFutureCommandsInSection(), (std::vector<std::string>{"sit"}));
    EXPECT_EQ(Speech(conversation.GetNextLine()), "a3");
    EXPECT_TRUE(conversation.IsLineEndOfSection());
    EXPECT_TRUE(conversation.GetFutureCommandsInSection().empty());
    // Asking past the end returns the last line again and leaves the index at 2, so it cannot run
    // out of the section.
    EXPECT_EQ(Speech(conversation.GetNextLine()), "a3");
    EXPECT_EQ(conversation.GetIndex(), 2);

    // A jump leaves the cursor at -1 with no current line. The command on the first line, wave,
    // therefore still counts as ahead, and one GetNextLine is needed to reach b1.
    conversation.ChangeCurrentSection("b");
    EXPECT_EQ(conversation.GetIndex(), -1);
    EXPECT_EQ(conversation.GetCurrentLine(), nullptr);
    EXPECT_EQ(conversation.GetFutureCommandsInSection(), (std::vector<std::string>{"wave"}));
    EXPECT_EQ(Speech(conversation.GetNextLine()), "b1");
    EXPECT_EQ(Speech(conversation.SetToFinalLine()), "b2");
    EXPECT_EQ(conversation.GetIndex(), 1);
}

TEST_F(ConversationModel, NoSectionToPlayGivesNoLinesAndNoOptionsInsteadOfFailing) {
    // A file that holds a type word and no section still yields a conversation. Its queries answer
    // null, empty or at the end, and the start is still counted as a play.
    DialogueConversation empty = game::DialogueFileReader::Read("empty", "SPEECH\n");
    EXPECT_EQ(empty.StartConversation(), nullptr);
    EXPECT_EQ(empty.GetNextLine(), nullptr);
    EXPECT_EQ(empty.SetToFinalLine(), nullptr);
    EXPECT_TRUE(empty.IsLineEndOfSection());
    EXPECT_TRUE(empty.GetFinalOptions().empty());
    EXPECT_EQ(empty.Plays, 1);

    DialogueConversation conversation =
        game::DialogueFileReader::Read("one", "section a\n{\nduck = a1\nend-check end-dialogue a\n}\n");
    conversation.StartConversation();
    engine::LogCapture log;
    conversation.ChangeCurrentSection("missing");
    EXPECT_TRUE(log.Contains("conversation one has no section missing"));
    // If the failed jump had stayed in section a, its line a1 would come back here, so null shows
    // that no section is current.
    EXPECT_EQ(conversation.GetNextLine(), nullptr);
    EXPECT_TRUE(conversation.GetFutureCommandsInSection().empty());
}

// One set of end options, the state of the flag, and the options expected to remain.
struct OptionsCase {
    const char* options;
    bool noHolds;  // whether "c_no" holds
    // These are positions in the file, given before filtering: {0, 2} means the middle option
    // dropped out and the others kept their numbers.
    std::vector<int> indices;
};

class FinalOptions : public ConversationModel, public ::testing::WithParamInterface<OptionsCase> {};

TEST_P(FinalOptions, ApplyInFileOrderAndAHoldingConditionalSilentOptionStandsAlone) {
    // The flag is written in both directions before the options are asked for, because conditions
    // are judged at that moment.
    game::BoolService::SetBool("b_no", GetParam().noHolds);
    // The closing brace is glued on directly, so an options text has to end with a line break.
    DialogueConversation conversation =
        game::DialogueFileReader::Read("options", "section a\n{\nduck = a1\n" + std::string(GetParam().options) + "}");
    conversation.StartConversation();
    std::vector<int> indices;
    for (const game::DialogueSectionEndOption& option : conversation.GetFinalOptions()) indices.push_back(option.Index);
    EXPECT_EQ(indices, GetParam().indices);
}

// While c_no fails, options 0 and 2 remain. Once it holds, option 1 has a condition and no text,
// so it pushes out both neighbours and the result is {1}.
constexpr const char* kSilentUnderCondition =
    "end-check jump a = Talk\nend-check [c_no] end-dialogue a\nend-check end-dialogue a\n";
// All three carry text, so a holding condition merely adds its option to the list: {0, 2} becomes
// {0, 1, 2}.
constexpr const char* kConditionalTexts =
    "end-check [c_yes] jump a = Yes\nend-check [c_no] jump a = No\nend-check jump a = Always\n";
// Option 0 is silent but has no condition, so it does not stand alone and option 1 stays beside
// it.
constexpr const char* kUnconditionalSilentFirst = "end-check end-dialogue a\nend-check [c_yes] jump a = More\n";

INSTANTIATE_TEST_SUITE_P(Cases, FinalOptions,
                         ::testing::Values(OptionsCase{kSilentUnderCondition, false, {0, 2}},
                                           OptionsCase{kSilentUnderCondition, true, {1}},
                                           OptionsCase{kConditionalTexts, false, {0, 2}},
                                           OptionsCase{kConditionalTexts, true, {0, 1, 2}},
                                           OptionsCase{kUnconditionalSilentFirst, false, {0, 1}}));

}  // namespace
