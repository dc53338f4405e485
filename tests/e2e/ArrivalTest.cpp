// The arrival at Reedwater Camp played as a player plays it: the real boot, main menu and scenes
// of content/, taps through the input layer at the places things are drawn, fixed frames.
// New Game rides the bus to its stop, the driver talks, the bus door opens by the detective and
// the path leads on to the camp gate, where the crocodile joins; the gate door opens into the
// Reception. Nothing is autosaved on the way, and the journal stays shut at the gate though the
// HUD shows its button. The feather by the gate unlocks its achievement once and stays picked up
// when the detective comes back out through the Reception's gate door.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/DeviceEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/data/ResourceDatabase.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Gameplay/PlayerSystems/Achievements/AchievementService.h"
#include "game/Gameplay/Units/CrocUnit.h"
#include "game/Gameplay/Units/PlayerUnit.h"
#include "game/InstanceAreas/InstanceArea.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Interaction/InteractionChecker.h"
#include "game/Interaction/InteractObject.h"
#include "game/Triggers/Sequences/TriggerService.h"
#include "game/UI/Scripts/MenuService.h"
#include "game/UI/Scripts/PlayerMenu/Journal/JournalMenu.h"
#include "game/Utility/SettingsService.h"
#include "game/Utility/TimeService.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Png.h"

namespace {

using game::InstanceService;

// Where the front end's entries are drawn on the 1920 x 1080 headless screen (origin bottom left).
constexpr glm::vec2 kPlay{960, 408};
constexpr glm::vec2 kConfirmYes{1180, 380};
constexpr glm::vec2 kStoryModeCard{1230, 500};
constexpr glm::vec2 kJournalButton{121, 980};

// Places of the bus stop and the gate.
constexpr glm::vec3 kBelowTheBusDoor{3.0f, 0.0f, 0.6f};
constexpr glm::vec3 kPathToTheCamp{-9.5f, 0.0f, -7.3f};
constexpr glm::vec3 kFeather{2.6f, 0.0f, -2.0f};
constexpr float kBusDoorClosedY = 0.846f;

class Arrival : public testsupport::EngineFixture {
protected:
    Arrival() : EngineFixture(CASEBOOK_SOURCE_CONTENT) {
        auto backend = std::make_unique<engine::SoftwareBackend>();
        software_ = backend.get();
        engine().Get<engine::RenderSystem>().SetBackend(std::move(backend));
    }
    ~Arrival() override { game::TimeService::SetPause(false); }

    void TapAt(const glm::vec3& world) {
        const glm::vec3 screen = engine::Camera::main()->WorldToScreenPoint(world);
        Tap({screen.x, screen.y});
    }
    void Screenshot(const std::string& name) { ASSERT_TRUE(testsupport::SaveTestScreenshot(*software_, "Arrival_" + name)); }

    static std::string CurrentArea() {
        const auto* area = InstanceService::CurrentInstance.get();
        return area ? area->assetName() : "";
    }
    static bool Playable(const std::string& area) {
        return CurrentArea() == area && !InstanceService::LoadingScene && game::PlayerUnit::Instance &&
               !game::PlayerUnit::Instance->DisableMovement && !game::DialogueService::InDialogue;
    }
    static glm::vec3 Detective() { return game::PlayerUnit::Instance->transform()->position(); }
    static float GroundDistance(const glm::vec3& a, const glm::vec3& b) {
        return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
    }
    static bool Shows(const std::string& path) {
        const engine::GameObject* object = engine::GameObject::FindIncludingInactive(path);
        return object && object->activeInHierarchy();
    }
    static bool JournalOpen() {
        const game::JournalMenu* journal = game::MenuService::Instance->playerMenu;
        return journal && journal->baseObject->activeInHierarchy();
    }
    static std::string CurrentTarget() {
        const game::InteractObject* target = game::PlayerUnit::Instance->interactionChecker->CurrentTrigger();
        return target ? target->gameObject()->name() : "";
    }
    std::filesystem::path SlotPath() { return content().path() / "persistent" / "SavegameData_0.kwf"; }

    bool BootToTheMainMenu() {
        engine::SceneManager::LoadSceneAsync("Scene_Boot");
        return StepUntil(
            [] {
                const engine::GameObject* menu = engine::GameObject::Find("StartMenuCanvas/MainMenu");
                return menu && menu->activeInHierarchy() &&
                       menu->GetComponent<engine::CanvasGroup>()->alpha() >= 1.0f && !InstanceService::LoadingScene;
            },
            20);
    }
    /// Waits for a talk to begin and lets it play to its end (lines go on by themselves), then a
    /// moment more, as a player would before the next tap.
    bool ListenToTheTalk(const std::string& area) {
        const bool heard = StepUntil([] { return game::DialogueService::InDialogue; }, 3) &&
                           StepUntil([&] { return Playable(area); }, 60);
        StepUntil([] { return false; }, 1.0);
        return heard;
    }
    /// Taps a door, which walks the detective to it and opens its prompt (unless the detective
    /// stands at it already), then taps its talk dot, and steps until the area behind it is playable.
    void PassDoor(const std::string& door, const std::string& area) {
        if (CurrentTarget() != door) {
            const glm::vec3 at = engine::GameObject::Find(door)->transform()->position();
            TapAt(at + glm::vec3(0.0f, 1.0f, 0.0f));
            ASSERT_TRUE(StepUntil([&] { return CurrentTarget() == door && !game::PlayerUnit::Instance->OnPath; }, 8))
                << door;
        }
        Step(30);
        const engine::GameObject* talk = engine::GameObject::Find(door + "/Prompt/Talk");
        ASSERT_NE(talk, nullptr) << "the talk dot of " << door << " shows";
        const auto corners = talk->GetComponent<engine::RectTransform>()->worldCorners();
        TapAt((corners[0] + corners[2]) * 0.5f);
        ASSERT_TRUE(StepUntil([&] { return CurrentArea() == area && !InstanceService::LoadingScene; }, 15)) << area;
        Step(30);
    }

private:
    engine::SoftwareBackend* software_ = nullptr;
};

}  // namespace

TEST_F(Arrival, NewGameRidesTheBusToTheGateAndWalksIntoTheReceptionWithoutAnAutosave) {
    ASSERT_TRUE(BootToTheMainMenu());
    Tap(kPlay);
    StepUntil([] { return false; }, 0.3);
    Tap(kConfirmYes);
    StepUntil([] { return false; }, 0.8);
    Tap(kStoryModeCard);
    ASSERT_TRUE(StepUntil([] { return CurrentArea() == "OpeningScene" && !InstanceService::LoadingScene; }, 10));

    // The ride ends with the driver's talk; then the detective may move.
    ASSERT_TRUE(StepUntil([] { return game::DialogueService::InDialogue; }, 3)) << "the driver talks on arrival";
    Screenshot("BusDriverTalk");
    ASSERT_TRUE(ListenToTheTalk("OpeningScene"));
    EXPECT_TRUE(game::BoolService::CheckBool("b_bus_ride_over")) << "the end of the talk is remembered";
    Screenshot("OnTheBus");

    // The door lifts open as the detective reaches it, and closes behind on the pavement.
    const engine::Transform& door = *engine::GameObject::Find("BusDoorFrame/BusDoor")->transform();
    EXPECT_NEAR(door.localPosition().y, kBusDoorClosedY, 1e-3f);
    TapAt(kBelowTheBusDoor);
    ASSERT_TRUE(StepUntil([&] { return door.localPosition().y > 1.2f; }, 6))
        << "the door opened; the detective is at " << Detective().x << ", " << Detective().z;
    ASSERT_TRUE(StepUntil([] { return GroundDistance(Detective(), kBelowTheBusDoor) < 0.75f; }, 8))
        << "stepped off at " << Detective().x << ", " << Detective().z;
    EXPECT_TRUE(StepUntil([&] { return door.localPosition().y < kBusDoorClosedY + 0.01f; }, 2)) << "the door closed";
    Screenshot("OffTheBus");

    TapAt(kPathToTheCamp);
    ASSERT_TRUE(StepUntil([] { return CurrentArea() == "IntroScene" && !InstanceService::LoadingScene; }, 15));
    EXPECT_FALSE(std::filesystem::exists(SlotPath())) << "leaving the bus saves nothing";

    // The crocodile runs over from the gate and talks; afterwards it follows.
    ASSERT_TRUE(ListenToTheTalk("IntroScene"));
    EXPECT_LT(GroundDistance(game::CrocUnit::Instance->transform()->position(), Detective()), 3.0f);
    Screenshot("AtTheGate");

    ASSERT_NO_FATAL_FAILURE(PassDoor("Door_ToReception", "Reception"));
    EXPECT_FALSE(std::filesystem::exists(SlotPath())) << "leaving the gate saves nothing";
    EXPECT_EQ(Detective(), glm::vec3(7.0f, 0.5f, 4.6f)) << "at the gate door's point";
    EXPECT_TRUE(game::BoolService::CheckBool("b_reception_arrival_seen")) << "the Reception's arrival ran";
    EXPECT_LT(GroundDistance(game::CrocUnit::Instance->transform()->position(), Detective()), 3.0f);
    Screenshot("InTheReception");
}

TEST_F(Arrival, TheJournalStaysShutAtTheGateAndTheFeatherUnlocksItsAchievementOnce) {
    ASSERT_TRUE(BootToTheMainMenu());
    game::SettingsService::Instance().SetAutoPlay(true);  // as New Game's "Yes, please" leaves it
    InstanceService::ChangeInstance(engine::Resources::Load<game::InstanceArea>("IntroScene"), glm::vec3(0.0f), -1,
                                    false, std::string("Intro_FromBus"), false);
    ASSERT_TRUE(ListenToTheTalk("IntroScene"));

    ASSERT_TRUE(Shows("Services/HudCanvas/JournalButton")) << "the HUD offers the journal";
    Tap(kJournalButton);
    StepUntil([] { return false; }, 1.0);
    EXPECT_FALSE(JournalOpen()) << "the journal refuses at the gate";

    EXPECT_FALSE(game::AchievementService::IsUnlocked("Achievement.Feather"));
    ASSERT_TRUE(Shows("Feather"));
    TapAt(kFeather);
    ASSERT_TRUE(StepUntil([] { return game::AchievementService::IsUnlocked("Achievement.Feather"); }, 8));
    EXPECT_FALSE(Shows("Feather")) << "picked up";
    EXPECT_TRUE(StepUntil([] { return !game::TriggerService::InCutscene; }, 2)) << "the pick-up ends";
    Screenshot("FeatherPickedUp");

    // Into the Reception and back out by its gate door.
    ASSERT_NO_FATAL_FAILURE(PassDoor("Door_ToReception", "Reception"));
    ASSERT_TRUE(StepUntil([] { return Playable("Reception"); }, 10));

    ASSERT_NO_FATAL_FAILURE(PassDoor("Door_ToGate", "IntroScene"));
    EXPECT_LT(GroundDistance(Detective(), {0.0f, 0.0f, 2.7f}), 1e-3f) << "back out at the gate door's point";
    EXPECT_FALSE(Shows("Feather")) << "the feather stays picked up";
}
