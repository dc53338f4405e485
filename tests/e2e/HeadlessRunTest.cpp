// The casebook program itself, run headless as the play script and the end-to-end tests run it.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/EngineFixture.h"
#include "tests/support/Process.h"

namespace {

using testsupport::RunCasebook;
using testsupport::ShellQuote;

}  // namespace

// Runs the casebook program as a separate process and judges it from outside, by its exit code and
// by text in its output. Scripts are written to a temporary folder and passed by path. A run that
// goes through ends with 0 and reports its frame count, which shows how long each script command
// took; a bad script ends with 2 and a message naming the line. Paths go through ShellQuote
// because they become part of a command line.
TEST(HeadlessRun, RunsTheBootSceneForTheGivenFrames) {
    testsupport::TempDir data;
    const auto run = RunCasebook("--headless --frames 30 --data-dir " + ShellQuote(data.path().string()));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("scene loaded: Scene_Boot"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("ran 30 frames"), std::string::npos) << run.output;
}

TEST(HeadlessRun, FollowsAnInputScriptToItsEnd) {
    testsupport::TempDir dir;
    // The comment line and the hold, move and release commands add no frames of their own; only
    // the waits, the tap and the key do.
    dir.Write("run.script", "# a short walk\nwait 10\ntap 100 200\nhold 5 5\nmove 6 6\nrelease\nkey Escape\nwait 0.5s\n");
    const auto run = RunCasebook("--headless --script " + ShellQuote((dir.path() / "run.script").string()));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // 10 + 1 (tap) + 1 (key) + 30 (half a second) frames, and one more after the script. Which
    // frame each input reaches the game in is checked on the headless host itself (HeadlessHostRun).
    EXPECT_NE(run.output.find("ran 43 frames"), std::string::npos) << run.output;
}

TEST(HeadlessRun, RejectsABadScriptWithItsLineNumber) {
    testsupport::TempDir dir;
    struct Case {
        const char* script;
        const char* expected;
    };
    // A trailing "s" makes a wait count in seconds, so "nans" and "infs" are "nan" and "inf"
    // seconds, which a number parser may accept but which are no usable length. Plain "inf" has no
    // such ending and is refused as a frame count. At 60 frames a second, 99999999999s would be
    // about six trillion frames.
    const Case cases[] = {
        {"wait 1\njump 3 4\n", "line 2: unknown command 'jump'"},
        {"tap 10\n", "line 1: tap needs X and Y"},
        {"wait -3\n", "line 1: wait cannot be negative"},
        {"screenshot ../escape\n", "line 1: a screenshot name cannot contain a path"},
        {"key\n", "line 1: key needs a key name"},
        {"wait 2\nwait 1.5x\n", "line 2: wait needs a whole number of frames"},
        {"wait 1.5\n", "line 1: wait needs a whole number of frames"},
        {"wait 99999999999999999999\n", "line 1: wait is too long"},
        {"wait 99999999999s\n", "line 1: wait is too long"},
        {"wait inf\n", "line 1: wait needs a whole number of frames"},
        {"wait nans\n", "line 1: wait needs a number of seconds"},
        {"wait infs\n", "line 1: wait needs a number of seconds"},
        {"key Escape\nkeydown NoSuchKey\n", "line 2: unknown key 'NoSuchKey'"},
    };
    for (const Case& c : cases) {
        dir.Write("bad.script", c.script);
        const auto run = RunCasebook("--headless --script " + ShellQuote((dir.path() / "bad.script").string()));
        // Lines before the faulty one are valid in some cases, yet the run still ends with 2.
        EXPECT_EQ(run.exitCode, 2) << c.script;
        EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
    }
}

TEST(HeadlessRun, QuitEndsTheRunEarly) {
    testsupport::TempDir dir;
    dir.Write("quit.script", "wait 5\nquit\nwait 100\n");
    const auto run = RunCasebook("--headless --script " + ShellQuote((dir.path() / "quit.script").string()));
    EXPECT_EQ(run.exitCode, 0);
    // The one extra frame of a script that runs to its end is not added after quit: 5 frames, not
    // 6, and the wait of 100 is never reached.
    EXPECT_NE(run.output.find("ran 5 frames"), std::string::npos) << run.output;
}

TEST(HeadlessRun, AStartWithoutItsContentFailsWithAClearMessage) {
    testsupport::TempDir empty;
    struct Case {
        // Owns its text, since the paths are built from temporaries that a plain pointer would
        // outlive.
        std::string content;
        const char* expected;
    };
    // The first folder does not exist at all; the second exists but is empty, so the start gets as
    // far as looking for the first scene.
    const Case cases[] = {
        {(empty.path() / "no_such_folder").string(), "content folder not found"},
        {empty.path().string(), "fatal: the first scene \"Scene_Boot\" could not be loaded"},
    };
    for (const Case& c : cases) {
        const auto run = RunCasebook("--headless --frames 5 --content " + ShellQuote(c.content));
        EXPECT_NE(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
    }
}

TEST(HeadlessRun, AnIncludedScriptPlaysInPlaceReadFromTheIncludingScriptsFolder) {
    testsupport::TempDir dir;
    // The nested include names "more/last.script", relative to the story folder that holds this
    // script and not to whole.script.
    dir.Write("story/part.script", "wait 10\ninclude more/last.script\n");
    dir.Write("story/more/last.script", "wait 5\n");
    dir.Write("whole.script", "wait 1\ninclude story/part.script\nwait 2\n");
    // Run from another folder: includes do not depend on where the game was started.
    const auto run = RunCasebook("--headless --script " + ShellQuote((dir.path() / "whole.script").string()));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("ran 19 frames"), std::string::npos) << run.output;  // 1 + 10 + 5 + 2, and one more
}

TEST(HeadlessRun, ABadIncludeIsRejectedWithTheWayToIt) {
    testsupport::TempDir dir;
    dir.Write("loop_a.script", "wait 1\ninclude loop_b.script\n");
    dir.Write("loop_b.script", "include loop_a.script\n");
    dir.Write("broken.script", "wait 1\n\njump 3\n");
    struct Case {
        const char* script;
        const char* expected;
    };
    const Case cases[] = {
        {"include\n", "line 1: include needs a file"},
        {"include a.script b.script\n", "line 1: unexpected 'b.script'"},
        {"wait 1\ninclude missing.script\n", "line 2: in 'missing.script': cannot read script"},
        {"include broken.script\n", "line 1: in 'broken.script': line 3: unknown command 'jump'"},
        {"include bad.script\n", "line 1: 'bad.script' includes itself"},
        {"include loop_a.script\n", "line 1: in 'loop_a.script': line 2: in 'loop_b.script': line 1: 'loop_a.script' includes itself"},
    };
    for (const Case& c : cases) {
        // The file name matters here: the case that includes bad.script includes itself only
        // because it is written under that name.
        dir.Write("bad.script", c.script);
        const auto run = RunCasebook("--headless --script " + ShellQuote((dir.path() / "bad.script").string()));
        EXPECT_EQ(run.exitCode, 2) << c.script;
        EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
    }
}
