// The conversation file language: every line form read into the model, and the malformed
// lines, sections and references that are skipped with a log line naming the file and line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/Dialogue/DialogueFileReader.h"
#include "tests/game/Dialogue/DialogueFixture.h"

namespace {

// The expected model is text in the format of ShowConversation, which makes a difference readable
// in the failure output. An empty logs list is a requirement too: such a case must leave the
// engine log empty.
struct FileCase {
    const char* name;
    std::string text;
    std::string model;
    std::vector<std::string> logs;  // fragments each expected in the engine log
};

// Spoken lines are numbered through the whole file, so a new section goes on from the last number.
// Options count from 0 and start again after a spoken line, which is why section b in the
// end-check case has two options numbered 0. Of two bracket lines before a spoken line, the later
// one wins. In the byte order mark case the literal is split before "duck", because the letter d
// is a hex digit and would be taken into the \xA0 escape.
const FileCase kWellFormed[] = {
    {"TheTwoSectionCutscene",
     "CUTSCENE\nTWO-SHOT\nstart-section [c_met_clerk] again\nsection first\n{\n[clerk_walks_in]\n"
     "clerk = Welcome to the camp!\nduck = Thank you.\nend-check jump again = Ask about the lake\n"
     "end-check end-dialogue again = Leave\n}\nsection again\n{\nclerk hands = Anything else?\n"
     "end-check end-dialogue again\n}\n",
     "CUTSCENE Two start=first check[c_met_clerk->again]\n"
     "section first:\n"
     "  clerk \"Welcome to the camp!\" #1 [clerk_walks_in]\n"
     "  duck \"Thank you.\" #2\n"
     "  option 0 jump again \"Ask about the lake\"\n"
     "  option 1 end again \"Leave\"\n"
     "section again:\n"
     "  clerk \"Anything else?\" #3\n"
     "  option 0 end again",
     {}},
    {"HeadersArePrefixTestsAnywhereAndTheLastWins",
     "ONE-SHOT\nCUTSCENE\nsection a\n{\nNO-SHOT please\nduck = hi\nSPEECHLESS = is a header, not a line\n"
     "end-check end-dialogue a\n}\n",
     "SPEECH Infinite start=a\nsection a:\n  duck \"hi\" #1\n  option 0 end a",
     {}},
    {"ABracketLineAfterTheLastLineWaitsAcrossTheSectionEnd",
     "section a\n{\nduck = one\n[lights_off]\nend-check jump b\n}\nsection b\n{\nduck = two\nduck = three\n"
     "end-check end-dialogue a\n}\n",
     "SPEECH None start=a\nsection a:\n  duck \"one\" #1\n  option 0 jump b\n"
     "section b:\n  duck \"two\" #2 [lights_off]\n  duck \"three\" #3\n  option 0 end a",
     {}},
    {"EveryEndCheckFormAndTheOptionCounter",
     "section a\n{\n[first]\n[[wave]]\nclerk hands = Hello = clerk_hello_alt = dropped\n"
     "end-check [c_yes] ask b [[open_gate]] = Ask = dropped\nend-check [] end-dialogue b\n"
     "end-check end-dialogue a [quietly] extra\n}\n"
     "section b\n{\n{\nend-check end-dialogue a\nduck = bye\nend-check jump a\n}\n",
     "SPEECH None start=a\nsection a:\n"
     "  clerk \"Hello\" #1 [wave] voice=clerk_hello_alt\n"
     "  option 0 jump b if c_yes [open_gate] \"Ask\"\n"
     "  option 1 end b\n"
     "  option 2 end a [quietly]\n"
     "section b:\n  duck \"bye\" #2\n  option 0 end a\n  option 0 jump a",
     {}},
    {"StartChecksTrimBracketsAndIgnoreExtraTokens",
     "section a\n{\nduck = a\nend-check end-dialogue a\n}\nstart-section [[c_no]] b extra\n"
     "section b\n{\nduck = b\nend-check end-dialogue b\n}\n",
     "SPEECH None start=a check[c_no->b]\nsection a:\n  duck \"a\" #1\n  option 0 end a\n"
     "section b:\n  duck \"b\" #2\n  option 0 end b",
     {}},
    {"LineEndsByteOrderMarkWhiteSpaceAndComments",
     "\xEF\xBB\xBF# a comment\r\nSPEECH\rsection a\n\t{ \r\n \xC2\xA0" "duck = caf\xC3\xA9 ol\xC3\xA9\xE3\x80\x80\r\n"
     "   # an indented comment\n\n\r\nend-check end-dialogue a\r}",
     "SPEECH None start=a\nsection a:\n  duck \"caf\xC3\xA9 ol\xC3\xA9\" #1\n  option 0 end a",
     {}},
    {"AVoicedLineWithoutSpeechIsKeptAndKeepsTheNumbersAfterIt",
     "section a\n{\nduck =  = vo_only\nduck = next\nend-check jump b\n}\nsection b\n{\nclerk = later\n"
     "end-check end-dialogue a\n}\n",
     "SPEECH None start=a\nsection a:\n  duck \"\" #1 voice=vo_only\n  duck \"next\" #2\n  option 0 jump b\n"
     "section b:\n  clerk \"later\" #3\n  option 0 end a",
     {}},
    {"AFileWithoutSectionsHasNoStartSection",
     "SPEECH\nONE-SHOT\n", "SPEECH One start=", {"Conversation test: has no section with lines"}},
};

// Line numbers in the messages start at 1. A malformed end-check takes no option number, but one
// dropped for its unknown target does: the two bad jumps in the second case use up 0 and 1, so the
// remaining options are 2 and 3. With two spaces after start-section, the empty token counts as
// the condition and c_yes is read as the section. The UTF-16 text is given an explicit length of
// 8, since its zero bytes would otherwise end the string early.
const FileCase kMalformed[] = {
    {"MalformedLinesAreSkippedAndCountNothing",
     "section\nsection a\n{\nduck says hello\nduck = \nduck = fine\nend-check jump\n"
     "end-check [c_yes] end-dialogue\nend-check end-dialogue a\n}\n",
     "SPEECH None start=a\nsection a:\n  duck \"fine\" #1\n  option 0 end a",
     {"Conversation test, line 1: section has no id", "line 4: a spoken line needs \" = \"",
      "line 5: a spoken line needs", "line 7: end-check needs", "line 8: end-check needs"}},
    {"UnknownSectionsEmptySectionsAndDuplicates",
     "start-section [c_yes] ghost\nsection a\n{\nduck = a\nend-check jump empty\nend-check jump nowhere\n"
     "end-check end-dialogue nowhere\nend-check end-dialogue a\n}\nsection empty\n{\nend-check end-dialogue a\n}\n"
     "section a\n{\nduck = second a\nend-check end-dialogue a\n}\nsection open\n{\nduck = never closed\n",
     "SPEECH None start=a\nsection a:\n  duck \"a\" #1\n  option 2 end nowhere\n  option 3 end a",
     {"line 1: start-section names section \"ghost\"", "line 5: jumps to section \"empty\"",
      "line 6: jumps to section \"nowhere\"", "line 7: ends to resume in section \"nowhere\"",
      "line 10: section empty has no lines", "line 14: section a is already defined",
      "line 19: section open is never closed"}},
    {"StartSectionLinesWithTooFewTokens",
     "start-section [c_yes]\nstart-section  c_yes a\nsection a\n{\nduck = a\nend-check end-dialogue a\n}\n",
     "SPEECH None start=a\nsection a:\n  duck \"a\" #1\n  option 0 end a",
     {"line 1: start-section needs a condition", "line 2: start-section names section \"c_yes\""}},
    {"LinesThatAreNotUtf8",
     "section a\n{\nduck = bad \xC3\x28 byte\nduck = ok\n\xED\xA0\x80 = a surrogate\nduck = \xC0\xAF overlong\n"
     "end-check end-dialogue a\n}\n",
     "SPEECH None start=a\nsection a:\n  duck \"ok\" #1\n  option 0 end a",
     {"line 3: is not UTF-8", "line 5: is not UTF-8", "line 6: is not UTF-8"}},
    {"LinesOutsideSectionsAndCommandsWithoutALine",
     "duck = too early\nsection a\n{\nduck = a\nend-check end-dialogue a\n[dangling]\n}\n",
     "SPEECH None start=a\nsection a:\n  duck \"a\" #1\n  option 0 end a",
     {"line 1: is outside any section", "line 6: start command dangling has no spoken line"}},
    {"ASectionWithoutAWayOutIsKeptAndReported",
     "section a\n{\nduck = a\n}\n", "SPEECH None start=a\nsection a:\n  duck \"a\" #1",
     {"line 1: section a has no way out"}},
    {"AUtf16FileIsRefusedWhole",
     std::string("\xFF\xFEs\0e\0c\0", 8), "SPEECH None start=", {"Conversation test: is UTF-16 text"}},
};

// Holds no state; it lets both tables run through the same test body, one test per row.
class ConversationFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(ConversationFile, ReadsIntoTheModel) {
    engine::LogCapture log;
    // The reader gets the id and the text directly, so these cases need no content folder or
    // engine fixture.
    const game::DialogueConversation conversation = game::DialogueFileReader::Read("test", GetParam().text);
    EXPECT_EQ(testsupport::ShowConversation(conversation), GetParam().model);
    EXPECT_EQ(conversation.Id, "test");
    // Each fragment is searched for on its own, so further log lines beside the expected ones do
    // not fail a case.
    for (const std::string& fragment : GetParam().logs) EXPECT_TRUE(log.Contains(fragment)) << fragment;
    if (GetParam().logs.empty()) {
        // The streamed part is evaluated only when the expectation fails, so front() is not called
        // on an empty list.
        EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
    }
}

// GoogleTest accepts only letters, digits and underscores here and needs each name to be unique
// within its table, so a new row must be named like an identifier.
const auto kCaseName = [](const ::testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(WellFormed, ConversationFile, ::testing::ValuesIn(kWellFormed), kCaseName);
INSTANTIATE_TEST_SUITE_P(Malformed, ConversationFile, ::testing::ValuesIn(kMalformed), kCaseName);

}  // namespace
