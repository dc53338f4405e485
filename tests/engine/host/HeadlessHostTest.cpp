// The headless host plays an input script between frames: each input reaches the game in the
// frame after it was given, a run has the length it was asked for, and pictures are drawn only
// for the frames whose screenshots are taken.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/data/TypeRegistry.h"
#include "engine/host/HeadlessHost.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/ui/PointerEvents.h"
#include "tests/engine/ui/UiScene.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Png.h"

namespace {

using Kind = engine::ScriptCommand::Kind;
using uitest::CanvasObject;
using uitest::ImageComponent;
using uitest::Json;
using uitest::Rect;

// The engine creates the journal component from the scene, so the test has no object to ask; both
// sides meet in this list. It lives as long as the process, which is why the fixture empties it.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

std::string Frame() { return std::to_string(engine::Engine::Current().clock().frameCount); }

/// Notes every device event of each frame, and the clicks the UI makes of them.
class InputJournal : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    static void Describe(engine::Fields<InputJournal>&) {}
    void Update() override {
        // Indexed by the numeric value of the event kind, so the order has to follow that enum and
        // a new kind needs a name here.
        static const char* const kNames[] = {"down", "move", "up", "keydown", "keyup", "buttondown", "buttonup"};
        for (const engine::DeviceEvent& e : engine::Engine::Current().devices().frame()) {
            // An event without a control name is written with its position, cut to whole numbers,
            // as in "down 100,200"; one with a name gives that, as in "keydown Escape".
            const std::string where = e.control.empty() ? std::to_string(static_cast<int>(e.x)) + "," + std::to_string(static_cast<int>(e.y)) : e.control;
            Heard().push_back(Frame() + " " + kNames[static_cast<int>(e.kind)] + " " + where);
        }
    }
    void OnPointerClick(const engine::PointerEventData&) override { Heard().push_back(Frame() + " click"); }
};

CASEBOOK_REGISTER_COMPONENT(InputJournal)

engine::ScriptCommand Command(Kind kind, double amount = 0, float x = 0, float y = 0, std::string text = {}) {
    engine::ScriptCommand command;
    command.kind = kind;
    command.amount = amount;
    command.x = x;
    command.y = y;
    command.text = std::move(text);
    return command;
}

class HeadlessHostRun : public testsupport::EngineFixture {
protected:
    HeadlessHostRun() {
        Heard().clear();
        // The image and the journal sit on one object that covers the whole 1920 by 1080 canvas,
        // so taps anywhere on it reach the click handler. Its red is the colour the picture test
        // looks for.
        const Json journal = Json::array({ImageComponent({{"color", {1, 0, 0, 1}}}), {{"type", "InputJournal"}}});
        content().Write("scenes/Journal.json", uitest::Scene(Json::array({CanvasObject("Canvas", {Rect("Screen", 0, 0, 1920, 1080, journal)})})));
    }
    /// Loads the journal scene and runs the host over it, as the casebook program does.
    int Run(engine::HeadlessHost& host) {
        engine::SceneManager::LoadSceneAsync("Journal");
        EXPECT_TRUE(host.Open(engine()));
        host.Run(engine());
        host.Close(engine());
        return host.framesRun();
    }
};

TEST_F(HeadlessHostRun, EachInputReachesTheGameInTheFrameAfterItWasGiven) {
    // Frames 1 and 2 pass in the wait. The tap's press arrives in frame 3. Its release, the hold,
    // the move, the release and the Escape press take no frame between them and arrive together in
    // frame 4. Escape goes up in frame 5, the 0.05 s end with frame 7, and Space needs frame 8.
    engine::HeadlessHost host({std::nullopt,
                               std::vector{Command(Kind::WaitFrames, 2), Command(Kind::Tap, 0, 100, 200),
                                           Command(Kind::Hold, 0, 5, 5), Command(Kind::Move, 0, 6, 7), Command(Kind::Release),
                                           Command(Kind::Key, 0, 0, 0, "Escape"), Command(Kind::WaitSeconds, 0.05),
                                           Command(Kind::KeyDown, 0, 0, 0, "Space")},
                               {}});
    EXPECT_EQ(Run(host), 8) << "2 + tap 1 + key 1 + 0.05 s (3 frames), and one frame more for the last key";
    // The UI's clicks come at the pointer step, before the frame's updates see the raw events.
    const std::vector<std::string> expected = {
        "3 down 100,200", "4 click",      "4 click",          "4 up 100,200",   "4 down 5,5",
        "4 move 6,7",     "4 up 6,7",     "4 keydown Escape", "5 keyup Escape", "8 keydown Space"};
    // Frame 4 has two clicks, one from the tap and one from the hold and its release, which still
    // counts after the move from 5,5 to 6,7.
    EXPECT_EQ(Heard(), expected);
}

TEST_F(HeadlessHostRun, RunsForTheFramesItWasGivenOrToTheEndOfItsScript) {
    struct Case {
        const char* name;
        std::optional<int> frames;
        std::optional<std::vector<engine::ScriptCommand>> script;
        int expected;
    };
    // A script that ends by itself gets one more frame for its last input, so a wait of 4 gives 5
    // frames. A quit gets none, so 3 stays 3. The 1e12 frames do not fit an int and must not wrap
    // to a short wait. The NaN wait adds nothing, which leaves 2 + 1.
    const std::vector<Case> cases = {
        {"frames alone", 5, std::nullopt, 5},
        {"neither", std::nullopt, std::nullopt, 600},
        {"a script runs to its end and one frame more", std::nullopt, std::vector{Command(Kind::WaitFrames, 4)}, 5},
        {"the frames cut a longer script short", 3, std::vector{Command(Kind::WaitFrames, 10)}, 3},
        {"the frames outlast a shorter script", 6, std::vector{Command(Kind::WaitFrames, 2)}, 6},
        {"a quit ends the run before the next frame", std::nullopt,
         std::vector{Command(Kind::WaitFrames, 3), Command(Kind::Quit), Command(Kind::WaitFrames, 9)}, 3},
        {"a wait too long to count runs on to the frames given", 7, std::vector{Command(Kind::WaitFrames, 1e12)}, 7},
        {"a wait that is not a number waits no frame", std::nullopt,
         std::vector{Command(Kind::WaitSeconds, std::nan("")), Command(Kind::WaitFrames, 2)}, 3},
    };
    for (const Case& c : cases) {
        // A new engine per case keeps the frame count and any leftover input from reaching the
        // next one.
        engine::Engine fresh;
        engine::HeadlessHost host({c.frames, c.script, {}});
        ASSERT_TRUE(host.Open(fresh));
        host.Run(fresh);
        host.Close(fresh);
        EXPECT_EQ(host.framesRun(), c.expected) << c.name;
    }
}

TEST_F(HeadlessHostRun, DrawsOnlyTheFramesWhosePicturesAreTaken) {
    testsupport::TempDir shots;
    engine::HeadlessHost host({std::nullopt,
                               std::vector{Command(Kind::WaitFrames, 30), Command(Kind::Screenshot, 0, 0, 0, "first"),
                                           Command(Kind::WaitFrames, 5), Command(Kind::Screenshot, 0, 0, 0, "second")},
                               shots.path()});
    engine::SceneManager::LoadSceneAsync("Journal");
    ASSERT_TRUE(host.Open(engine()));
    // The cast gives null for another kind of backend, and the ASSERT stops the test before the
    // drawing count is read from it.
    auto* software = dynamic_cast<engine::SoftwareBackend*>(engine().Get<engine::RenderSystem>().backend());
    ASSERT_NE(software, nullptr);
    host.Run(engine());
    // 30 + 5 frames of waiting and one after the script's end; the screenshots themselves take no
    // frame.
    EXPECT_EQ(host.framesRun(), 36);
    EXPECT_EQ(software->framesDrawn(), 2) << "36 frames presented, two pictures taken";
    host.Close(engine());
    for (const char* name : {"first", "second"}) {
        const auto picture = testsupport::ReadPng(shots.path() / (std::string(name) + ".png"));
        ASSERT_TRUE(picture) << name;
        // The middle of the canvas, where the image's colour 1, 0, 0, 1 comes out as 255, 0, 0,
        // 255.
        EXPECT_EQ(testsupport::PixelOf(*picture, 960, 540), glm::u8vec4(255, 0, 0, 255)) << name;
    }
}

}  // namespace
