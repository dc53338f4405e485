// The game in its window under a virtual display (xvfb-run), played by an input script whose taps
// and keys the window host pushes into SDL's event queue: from the splash through the main menu's
// New Game into the opening, and a screenshot read back from the window. It must show the
// opening as the headless run of the same script does, frame for frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/EngineFixture.h"
#include "tests/support/Png.h"
#include "tests/support/Process.h"
#include "tests/support/ScreenCompare.h"

namespace {

using testsupport::ShellQuote;

std::string Binary() {
    const char* binary = std::getenv("CASEBOOK_BIN");
    return ShellQuote(binary ? binary : CASEBOOK_BINARY_DIR "/casebook");
}

std::string RanFrames(const std::string& output) {
    const auto at = output.rfind("ran ");
    return at == std::string::npos ? "" : output.substr(at, output.find('\n', at) - at);
}

}  // namespace

TEST(WindowPlay, AScriptedWindowRunReachesTheOpeningAsTheHeadlessRunDoes) {
    ASSERT_TRUE(testsupport::FindOnPath("xvfb-run")) << "xvfb-run is missing: scripts/setup installs xvfb";
    testsupport::TempDir dir;
    const std::filesystem::path newGame = std::filesystem::path(CASEBOOK_SOURCE_CONTENT) / "scripts" / "newgame.script";
    dir.Write("first_minutes.script", "include " + newGame.string() + "\nscreenshot opening\n");
    const std::string script = ShellQuote((dir.path() / "first_minutes.script").string());
    const auto folder = [&](const char* name) { return ShellQuote((dir.path() / name).string()); };

    const testsupport::CommandOutcome headless = testsupport::RunCasebook(
        "--headless --script " + script + " --screenshots " + folder("headless") + " --data-dir " + folder("data_headless"));
    ASSERT_EQ(headless.exitCode, 0) << headless.output;

    // The display's client libraries keep allocations until the process ends (see WindowAudioTest);
    // the screen is the size of the headless one, so the window is not cut at its edge.
    const testsupport::CommandOutcome window = testsupport::RunCommand(
        "xvfb-run -a -s '-screen 0 1920x1080x24' env ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy " + Binary() +
            " --script " + script + " --screenshots " + folder("window") + " --data-dir " + folder("data_window"),
        true);
    ASSERT_EQ(window.exitCode, 0) << window.output;
    EXPECT_NE(window.output.find("scene loaded: OpeningScene"), std::string::npos) << window.output;
    EXPECT_EQ(RanFrames(window.output), RanFrames(headless.output)) << "the same script, the same frames";

    const auto shown = testsupport::ReadPng(dir.path() / "window" / "opening.png");
    const auto expected = testsupport::ReadPng(dir.path() / "headless" / "opening.png");
    ASSERT_TRUE(shown) << "the window's screenshot was written\n" << window.output;
    ASSERT_TRUE(expected);
    EXPECT_EQ(shown->size, glm::ivec2(1920, 1080));
    EXPECT_GT(testsupport::ScreenCompare::DetailShare(*shown), 0.1) << "the window shows a picture, not a blank";
    const testsupport::ScreenDifference difference = testsupport::ScreenCompare::Compare(*shown, *expected);
    EXPECT_TRUE(difference.Same()) << difference.Describe();
}
