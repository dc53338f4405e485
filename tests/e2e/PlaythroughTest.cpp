// The whole demo case played as content/scripts/playthrough.script plays it: the story's parts one
// after another in one game, from the splash, each through the headless host as `casebook
// --headless --script` plays it. At every hand-off between two parts the game must stand where
// the story plan says: in the right area, the detective free to walk, the act's flags set, the
// slot on disk holding the act, and the screen looking like its reference picture
// (tests/fixtures/playthrough/<part>.png, compared with a tolerance). The second run quits to the
// title through the pause menu at every hand-off and continues from the slot before playing on.
//
// To make the reference pictures again: CASEBOOK_UPDATE_REFERENCES=1 ctest -R Playthrough
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/InputScript.h"
#include "engine/core/DeviceEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/host/HeadlessHost.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/Gameplay/Units/CustomPather.h"
#include "game/Gameplay/Units/PlayerUnit.h"
#include "game/InputSystemPlus/UI/Menus/MenuInput.h"
#include "game/InstanceAreas/InstanceArea.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Saving/SaveService.h"
#include "game/UI/Scripts/MenuService.h"
#include "game/Utility/TimeService.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Png.h"
#include "tests/support/ScreenCompare.h"

namespace {

namespace fs = std::filesystem;

// Where the entries are drawn on the 1920 x 1080 headless screen (origin bottom left).
constexpr glm::vec2 kContinue{960, 520};
constexpr glm::vec2 kPauseQuit{960, 320};

// What the game must look like when a part of the story ends (the story plan's hand-off states).
struct HandOff {
    const char* part;  // the part's script, relative to content/scripts/
    const char* area;  // the area the detective stands in; none: not checked (the credits)
    std::vector<const char*> setFlags;
    std::vector<const char*> clearFlags;
    const char* savedFlag;  // the act's flag the slot on disk must hold; none: no act begun yet
    bool restartable;       // the pause menu's quit and Continue come back here
};

// In story order; playthrough.script must list its parts in this order.
const HandOff kHandOffs[] = {
    {"story/act1_arrival.script", "Reception", {"b_reception_arrival_seen"}, {}, nullptr, true},
    {"story/act1_reception.script", "Reception", {"b_act2_start", "b_velt2_act2_start"}, {}, "b_velt2_act2_start", true},
    {"story/act2_reception.script", "Lake", {"b_velt2_act2_start"}, {}, "b_velt2_act2_start", true},
    {"story/act2_lake.script", "Velt2_VIP_Interior", {"b_velt2_act3", "b_velt2_act3_start", "b_velt2_act3_still_in_tent"}, {},
     "b_velt2_act3", true},
    {"story/act3_tent.script", "Reception", {"b_velt2_act4", "b_velt2_act4_start"}, {"b_velt2_act3_still_in_tent"},
     "b_velt2_act4", true},
    // Nothing is saved once the arrest is decided: the slot keeps act 4, and there is no going back.
    {"story/act4_arrest.script", nullptr, {"b_velt2_end_game_state"}, {}, "b_velt2_act4", false},
};

fs::path ScriptsFolder() { return fs::path(CASEBOOK_SOURCE_CONTENT) / "scripts"; }

const HandOff* HandOffOf(const fs::path& part) {
    const std::string relative = part.lexically_relative(ScriptsFolder()).generic_string();
    for (const HandOff& handOff : kHandOffs)
        if (relative == handOff.part) return &handOff;
    return nullptr;
}

/// The parts a playthrough script includes, in its order.
std::vector<fs::path> PlaythroughParts(const std::string& script = "playthrough.script") {
    std::string error;
    const std::optional<app::InputScript> whole = app::InputScript::Load(ScriptsFolder() / script, error);
    EXPECT_TRUE(whole) << error;
    return whole ? whole->includes() : std::vector<fs::path>{};
}

class Playthrough : public testsupport::EngineFixture {
protected:
    Playthrough() : EngineFixture(CASEBOOK_SOURCE_CONTENT) {}
    ~Playthrough() override { game::TimeService::SetPause(false); }

    /// Plays the whole playthrough part by part, checking every hand-off; with `restart`, quits
    /// to the title and continues after each one that allows it.
    void PlayThrough(bool restart, const std::string& script = "playthrough.script",
                     const std::string& bootScene = "Scene_Boot") {
        const std::vector<fs::path> parts = PlaythroughParts(script);
        ASSERT_FALSE(parts.empty());
        engine::SceneManager::LoadSceneAsync(bootScene);
        for (const fs::path& part : parts) {
            const HandOff* handOff = HandOffOf(part);
            ASSERT_TRUE(handOff) << part << " has no hand-off state in this test";
            SCOPED_TRACE(handOff->part);
            const std::optional<engine::Bitmap> shot = PlayPart(part);
            ASSERT_NO_FATAL_FAILURE(CheckHandOff(*handOff));
            if (!restart) CheckPicture(*handOff, shot);
            if (restart && handOff->restartable) {
                ASSERT_NO_FATAL_FAILURE(QuitAndContinue(*handOff));
            }
        }
        const HandOff& last = kHandOffs[std::size(kHandOffs) - 1];
        if (HandOffOf(parts.back()) != &last)
            std::cout << "The playthrough ends before the credits: its last part is " << parts.back().filename()
                      << ", the story's is " << last.part << "\n";
    }

private:
    /// Plays one part through the headless host and answers the picture of its last frame.
    std::optional<engine::Bitmap> PlayPart(const fs::path& part) {
        std::string error;
        const std::optional<app::InputScript> script = app::InputScript::Load(part, error);
        EXPECT_TRUE(script) << error;
        if (!script) return std::nullopt;
        engine::HeadlessRun run;
        run.script = script->commands();
        run.screenshotDir = content().path() / "shots" / part.stem();
        engine::HeadlessHost host(std::move(run));
        std::optional<engine::Bitmap> shot;
        if (host.Open(engine())) {
            host.Run(engine());
            const fs::path file = content().path() / "shots" / (part.stem().string() + "_end.png");
            if (engine().Get<engine::RenderSystem>().backend()->SaveScreenshot(file)) shot = testsupport::ReadPng(file);
        }
        host.Close(engine());
        return shot;
    }

    void CheckHandOff(const HandOff& handOff) {
        if (handOff.area) {
            EXPECT_EQ(CurrentArea(), handOff.area);
            EXPECT_TRUE(StandingStill()) << "the detective stands free to walk, no menu or talk open";
        }
        for (const char* flag : handOff.setFlags) EXPECT_TRUE(game::BoolService::CheckBool(flag)) << flag;
        for (const char* flag : handOff.clearFlags) EXPECT_FALSE(game::BoolService::CheckBool(flag)) << flag;
        if (handOff.savedFlag) {
            const std::optional<game::GameSave> slot = Slot();
            ASSERT_TRUE(slot) << "the slot on disk reads back";
            EXPECT_TRUE(Holds(*slot, handOff.savedFlag)) << "the slot holds " << handOff.savedFlag;
        }
    }

    void CheckPicture(const HandOff& handOff, const std::optional<engine::Bitmap>& shot) {
        ASSERT_TRUE(shot) << "the last frame was drawn";
        const fs::path reference = fs::path(CASEBOOK_TEST_FIXTURES) / "playthrough" /
                                   (fs::path(handOff.part).stem().string() + ".png");
        if (std::getenv("CASEBOOK_UPDATE_REFERENCES")) {
            fs::create_directories(reference.parent_path());
            ASSERT_TRUE(testsupport::ScreenCompare::WritePng(testsupport::ScreenCompare::Downscale(*shot), reference));
            return;
        }
        const std::optional<engine::Bitmap> expected = testsupport::ReadPng(reference);
        ASSERT_TRUE(expected) << reference << " is missing: make it with CASEBOOK_UPDATE_REFERENCES=1";
        const testsupport::ScreenDifference difference = testsupport::ScreenCompare::Compare(*shot, *expected);
        EXPECT_TRUE(difference.Same()) << "against " << reference << ": " << difference.Describe();
    }

    /// The pause menu's quit to the title saves; Continue brings the detective back into the
    /// area at its save position (the area's SAVE_POSITION marker, which a hand-off point need not
    /// be). From there he walks back to where he stood, as a tap on that spot would make him, so
    /// that the next part's taps land as they do without the restart.
    void QuitAndContinue(const HandOff& handOff) {
        const glm::vec3 handedOver = DetectivePosition();
        const auto facing = game::PlayerUnit::Instance->currentDirection;
        PressKey("Escape");
        ASSERT_TRUE(StepUntil(PauseMenuShows, 2)) << "the pause menu opens";
        Tap(kPauseQuit);
        ASSERT_TRUE(StepUntil(MainMenuReady, 10)) << "back at the title";
        const std::optional<game::GameSave> slot = Slot();
        ASSERT_TRUE(slot);
        EXPECT_EQ(slot->CurrentInstance, handOff.area) << "the slot holds the area";
        if (handOff.savedFlag) {
            EXPECT_TRUE(Holds(*slot, handOff.savedFlag)) << handOff.savedFlag;
        }
        Tap(kContinue);
        ASSERT_TRUE(StepUntil([&] { return CurrentArea() == handOff.area && StandingStill(); }, 15)) << CurrentArea();
        engine().StepSeconds(1.0);
        EXPECT_LT(glm::distance(DetectivePosition(), slot->PlayerPosition), 0.05f)
            << "Continue puts the detective at the slot's position";

        game::PlayerUnit::Instance->pather->FindAndStartPath(handedOver, facing);
        ASSERT_TRUE(StepUntil([] { return !game::PlayerUnit::Instance->OnPath && !game::PlayerUnit::Instance->pather->isPathMoving(); }, 20))
            << "the detective walks back to the hand-off spot";
        engine().StepSeconds(1.0);
        EXPECT_LT(glm::distance(DetectivePosition(), handedOver), 0.3f) << "back on the hand-off spot";
        ASSERT_NO_FATAL_FAILURE(CheckHandOff(handOff));
    }


    static std::optional<game::GameSave> Slot() {
        std::optional<game::GameSave> slot;
        game::SaveService::TryLoad(0, "", [&](bool, std::optional<game::GameSave> save) { slot = std::move(save); });
        return slot;
    }
    static bool Holds(const game::GameSave& save, const std::string& flag) {
        for (const game::StateBoolData& entry : save.bools)
            if (entry.Name == flag) return entry.Value;
        return false;
    }
    static glm::vec3 DetectivePosition() { return game::PlayerUnit::Instance->transform()->position(); }
    static std::string CurrentArea() {
        const auto* area = game::InstanceService::CurrentInstance.get();
        return area ? area->assetName() : "";
    }
    static bool StandingStill() {
        return !game::InstanceService::LoadingScene && game::PlayerUnit::Instance &&
               !game::PlayerUnit::Instance->DisableMovement && !game::TimeService::_paused;
    }
    static bool PauseMenuShows() {
        const game::MenuInput* pause = game::MenuService::Instance->pauseMenu;
        return pause->baseObject->activeInHierarchy() && !pause->IsTurningOnOrOff();
    }
    static bool MainMenuReady() {
        const engine::GameObject* menu = engine::GameObject::Find("StartMenuCanvas/MainMenu");
        return menu && menu->activeInHierarchy() && menu->GetComponent<engine::CanvasGroup>()->alpha() >= 1.0f &&
               !game::InstanceService::LoadingScene;
    }
};

}  // namespace

TEST(PlaythroughScript, ListsTheStoryPartsInTheirOrder) {
    const std::vector<fs::path> parts = PlaythroughParts();
    ASSERT_FALSE(parts.empty());
    const HandOff* previous = nullptr;
    for (const fs::path& part : parts) {
        const HandOff* handOff = HandOffOf(part);
        ASSERT_TRUE(handOff) << part << " is not a part of the story";
        EXPECT_TRUE(!previous || handOff > previous) << part << " comes out of the story's order";
        previous = handOff;
    }
}

TEST_F(Playthrough, EveryPartHandsOverAsTheStoryPlanSays) { PlayThrough(false); }

TEST_F(Playthrough, QuittingAndContinuingAtEveryHandOffReachesTheSameEnd) { PlayThrough(true); }

// The tolerance lets through what differs between two honest runs, not another screen.
TEST(PlaythroughPictures, TheToleranceTakesSmallChangesButNotABlankOrAnotherScreen) {
    const fs::path folder = fs::path(CASEBOOK_TEST_FIXTURES) / "playthrough";
    const std::optional<engine::Bitmap> reception = testsupport::ReadPng(folder / "act1_arrival.png");
    ASSERT_TRUE(reception);
    engine::Bitmap nudged = *reception;  // a small sprite moved: a corner of the picture changed
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) nudged.rgba[static_cast<std::size_t>(y * nudged.pitch() + x * 4)] ^= 0xFF;
    engine::Bitmap blank = *reception;
    std::fill(blank.rgba.begin(), blank.rgba.end(), std::uint8_t{0});
    engine::Bitmap dimmed = *reception;  // the whole screen faded halfway to black
    for (std::uint8_t& channel : dimmed.rgba) channel = static_cast<std::uint8_t>(channel / 2);

    EXPECT_TRUE(testsupport::ScreenCompare::Compare(nudged, *reception).Same());
    EXPECT_FALSE(testsupport::ScreenCompare::Compare(blank, *reception).Same());
    EXPECT_FALSE(testsupport::ScreenCompare::Compare(dimmed, *reception).Same());
    EXPECT_LT(testsupport::ScreenCompare::DetailShare(blank), 0.01);
    EXPECT_GT(testsupport::ScreenCompare::DetailShare(*reception), 0.1);
}
