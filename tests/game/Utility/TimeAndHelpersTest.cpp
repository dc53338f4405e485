// The time service's clocks and pause switch, the service singleton rule, and the small helpers.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Application.h"
#include "engine/ui/RichText.h"
#include "game/Utility/BuildLabelText.h"
#include "game/Utility/DebugService.h"
#include "game/Utility/DebugShowInAppConsole.h"
#include "game/Utility/DevConsole/DebugLogConsole.h"
#include "game/Utility/FPSDisplay.h"
#include "game/Utility/ExtensionMethods.h"
#include "game/Utility/StringExtensionMethods.h"
#include "game/Utility/TimeService.h"
#include "tests/support/EngineFixture.h"

namespace {

// Fixture with the time and debug services on one object. The destructor lifts the pause, so a
// test may end while paused.
class TimeAndServices : public testsupport::EngineFixture {
protected:
    TimeAndServices() {
        LoadScene("Services", R"({"objects": [
            {"name": "Time", "components": [{"type": "TimeService"}, {"type": "DebugService"}]}]})");
    }
    ~TimeAndServices() override { game::TimeService::SetPause(false); }
};

}  // namespace

// An unpaused step advances the clocks by one sixtieth of a second. Three paused frames are
// checked, so a value that is zero only on the first of them would fail.
TEST_F(TimeAndServices, RealFrameTimeIsZeroOnEveryPausedFrameAndTheRealTimeOtherwise) {
    Step();
    EXPECT_NEAR(game::TimeService::PCDeltaTime(), 1.0f / 60.0f, 1e-6f);
    EXPECT_NEAR(game::TimeService::DeltaTime(), 1.0f / 60.0f, 1e-6f);
    game::TimeService::SetPause(true);
    for (int i = 0; i < 3; ++i) {
        Step();
        EXPECT_EQ(game::TimeService::PCDeltaTime(), 0.0f);
        EXPECT_EQ(game::TimeService::DeltaTime(), 0.0f);
    }
}

// Pausing does not nest: after two calls with true, a single false lets time run again. The event
// is raised for each call, even when the state does not change, hence true, true, false.
TEST_F(TimeAndServices, PauseIsOneSwitchAndTheLastCallWins) {
    std::vector<bool> raised;
    const auto id = game::TimeService::OnPause.Add([&](bool on) { raised.push_back(on); });
    game::TimeService::SetPause(true);
    game::TimeService::SetPause(true);
    game::TimeService::SetPause(false);
    Step();
    EXPECT_GT(game::TimeService::DeltaTime(), 0.0f);
    EXPECT_EQ(raised, (std::vector<bool>{true, true, false}));
    // The handler holds a reference to the local vector, so it is removed before the vector goes
    // out of scope.
    game::TimeService::OnPause.Remove(id);
}

// The scenes are loaded additively so that the first service survives the load and the newcomer
// meets a live instance. Time2 is already gone after the one frame LoadScene steps.
TEST_F(TimeAndServices, ASecondCopyOfAServiceDestroysItselfAndALaterOneTakesOverFromADestroyedOne) {
    engine::GameObject* first = game::TimeService::Instance->gameObject();
    LoadScene("Again", R"({"objects": [{"name": "Time2", "components": [{"type": "TimeService"}]}]})",
              engine::LoadSceneMode::Additive);
    EXPECT_EQ(game::TimeService::Instance->gameObject(), first);
    EXPECT_FALSE(engine::GameObject::Find("Time2"));

    engine::GameObject::Destroy(first);
    // The first service has to be really gone before the third scene loads, or Time3 would count
    // as a second copy and remove itself.
    Step();
    LoadScene("Third", R"({"objects": [{"name": "Time3", "components": [{"type": "TimeService"}]}]})",
              engine::LoadSceneMode::Additive);
    ASSERT_TRUE(game::TimeService::Instance);
    EXPECT_EQ(game::TimeService::Instance->name(), "Time3");
}

// The capture keeps development lines apart from ordinary ones. The empty list and the match
// together show that the message took only the development path.
TEST_F(TimeAndServices, TheDevelopmentLogWritesNothingToTheEngineLog) {
    engine::LogCapture log(true);
    game::DebugService::Log("conversation not found: nobody");
    EXPECT_TRUE(log.lines().empty());
    EXPECT_TRUE(log.ContainsDev("conversation not found: nobody"));
}

// Covers a repeated match, no match, which gives the text back unchanged, and a pattern of several
// characters where the second placeholder must stay for a later replacement.
TEST(StringHelpers, ReplaceFirstChangesOnlyTheFirstOccurrence) {
    EXPECT_EQ(game::StringExtensionMethods::ReplaceFirst("a-b-c", "-", "+"), "a+b-c");
    EXPECT_EQ(game::StringExtensionMethods::ReplaceFirst("abc", "-", "+"), "abc");
    EXPECT_EQ(game::StringExtensionMethods::ReplaceFirst("%BLANK1 %BLANK1", "%BLANK1", "word"), "word %BLANK1");
}

// The offset is what must be added to bring the rectangle inside. A right edge at 1950 on a 1920
// wide screen gives -30, and a corner at -20, -10 gives 20, 10. A rectangle already inside gives
// zero.
TEST(ScreenOffset, MovesARectangleBackInsideTheScreen) {
    const glm::vec2 screen(1920, 1080);
    // Lists the corners going round the rectangle, starting at the smaller x and y.
    auto rect = [](float x0, float y0, float x1, float y1) {
        return std::array<glm::vec3, 4>{glm::vec3(x0, y0, 0), glm::vec3(x0, y1, 0), glm::vec3(x1, y1, 0),
                                        glm::vec3(x1, y0, 0)};
    };
    EXPECT_EQ(game::ExtensionMethods::GetGUIElementOffset(rect(100, 100, 500, 300), screen), glm::vec2(0, 0));
    EXPECT_EQ(game::ExtensionMethods::GetGUIElementOffset(rect(1650, 100, 1950, 300), screen), glm::vec2(-30, 0));
    EXPECT_EQ(game::ExtensionMethods::GetGUIElementOffset(rect(-20, -10, 200, 100), screen), glm::vec2(20, 10));
}

namespace {
// Loads no shared scene, since each of these tests brings its own.
class DebugComponents : public testsupport::EngineFixture {};
}  // namespace

// Five clicks are one short of opening. Switching the opener off and on drops them, so five more
// still do nothing and the next one opens the console. Without the restart, the first click of the
// second round would have opened it.
TEST_F(DebugComponents, TheConsoleOpensOnTheSixthClickAfterTheOpenerWasEnabled) {
    LoadScene("Debug", R"({"objects": [
        {"name": "Console", "active": false, "components": [{"type": "DebugLogConsole"}]},
        {"name": "Opener", "components": [{"type": "DebugShowInAppConsole"}]}]})");
    auto* opener = engine::GameObject::Find("Opener")->GetComponent<game::DebugShowInAppConsole>();
    // The console object starts inactive, so the ordinary lookup would not find it.
    auto* console = engine::GameObject::FindIncludingInactive("Console")->GetComponent<game::DebugLogConsole>();
    for (int i = 0; i < 5; ++i) opener->OnClick();
    EXPECT_FALSE(console->logWindowOpen);
    opener->setEnabled(false);
    opener->setEnabled(true);  // re-enabling starts the count again
    for (int i = 0; i < 5; ++i) opener->OnClick();
    EXPECT_FALSE(console->logWindowOpen);
    opener->OnClick();
    EXPECT_TRUE(console->popupEnabled && console->popupAlwaysVisible && console->logWindowOpen);
    // Opening also clears the counter, so the next opening needs the full number of clicks again.
    EXPECT_EQ(opener->debugCounter, 0);
}

TEST_F(DebugComponents, TheVersionLabelAndTheFrameTimeOverlayShowWhatTheyShould) {
    LoadScene("Labels", R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Version", "components": [{"type": "RectTransform"}, {"type": "RichText"},
            {"type": "BuildLabelText", "fields": {"label": "Canvas/Version"}}]}]},
        {"name": "Fps", "components": [{"type": "FPSDisplay"}]}]})");
    Step();
    EXPECT_EQ(engine::GameObject::Find("Canvas/Version")->GetComponent<engine::RichText>()->text(),
              "v" + engine::Application::version());
    // 0.0125 s is 12.5 ms, and 1 divided by 0.0125 gives 80 frames per second.
    EXPECT_EQ(game::FPSDisplay::FormatLabel(0.0125f), "12.5 ms (80 fps)");
    EXPECT_EQ(game::FPSDisplay::LabelRect(1920, 1080), glm::ivec4(1520, 1030, 1920, 21));
    auto* fps = engine::GameObject::Find("Fps")->GetComponent<game::FPSDisplay>();
    // The displayed time is smoothed and needs many frames to approach the real one. 120 frames
    // are two seconds.
    engine().StepFrames(120);
    EXPECT_NEAR(fps->deltaTime, 1.0f / 60.0f, 1e-4f) << "the smoothing settles on the frame time";
}
