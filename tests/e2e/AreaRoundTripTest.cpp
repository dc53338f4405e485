// A headless run over the demo content: from the detective's apartment through its door to the
// reception (whose arrival sequence starts by itself the first time) and back within 20 s. The
// slot is written once, and the apartment comes back as it was left.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/data/ResourceDatabase.h"
#include "engine/data/SceneLoader.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/Gameplay/Units/CrocUnit.h"
#include "game/Gameplay/Units/PlayerUnit.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Interaction/DoorObject.h"
#include "game/Saving/SaveService.h"
#include "game/Utility/SettingsService.h"
#include "game/Utility/TimeService.h"
#include "tests/support/EngineFixture.h"

namespace {

using game::InstanceService;

// What the services scene must hold for the area change; the real one holds much more.
const char* kServices = R"({"objects": [{"name": "Services", "components": [
    {"type": "TimeService"}, {"type": "DebugService"}, {"type": "MenuService"}, {"type": "TriggerService"},
    {"type": "PoolService"}, {"type": "AudioService"},
    {"type": "InstanceService", "fields": {"InstanceAreas": ["TestMovementArea", "DuckApartment", "Reception"]}}]}]})";

// Boots the demo content with a small services scene and offers the steps of an area change.
// ChangeInstance starts a change and FinishChange steps the engine until it is over; both tests
// pair them this way. Settings, flags and saving are set up before the services scene loads.
class DemoAreas : public testsupport::EngineFixture {
protected:
    DemoAreas() : EngineFixture(CASEBOOK_SOURCE_CONTENT) {
        game::SettingsService::_instance = &settings;
        LoadScene("Boot", R"({"objects": [{"name": "PlatformLoader", "components": [
            {"type": "PlatformLoader", "fields": {"platforms": ["AndroidPlatform"]}}]}]})");
        game::BoolService::Setup();
        game::SaveService::Setup();
        LoadScene("Scene_Services2", kServices);
        // The services must outlive the boot scene, because each area change loads another one.
        engine::GameObject::DontDestroyOnLoad(engine::GameObject::Find("Services"));
    }
    ~DemoAreas() override {
        // The pause is held statically, so one left on by an area change would reach the next
        // test.
        game::TimeService::SetPause(false);
    }

    static game::InstanceArea* Area(const char* name) { return engine::Resources::Load<game::InstanceArea>(name); }
    // Steps at most 900 frames, 15 s at 60 a second, and returns false if the change is still
    // running. It has to follow a started change: with LoadingScene unset it returns true without
    // a step.
    bool FinishChange() {
        for (int frame = 0; frame < 60 * 15 && InstanceService::LoadingScene; ++frame) Step();
        return !InstanceService::LoadingScene;
    }
    // Changes area as a used door does, with a facing direction and a named arrival point. The
    // plain loads in the tests pass false and no point instead.
    void ThroughDoor(const char* area, const char* teleportPoint) {
        game::DoorObject::EnterNewAreaDirection = game::MovingUnit::FacingDirection::Left;
        InstanceService::ChangeInstance(Area(area), glm::vec3(0.0f), -1, true, std::string(teleportPoint), false);
    }
    std::filesystem::path SlotPath() { return content().path() / "persistent" / "SavegameData_0.kwf"; }
    // Counts matching lines, not matches: a line that holds the fragment twice adds one.
    static int DevCount(const engine::LogCapture& log, const std::string& fragment) {
        int count = 0;
        for (const engine::LogLine& line : log.devLines()) count += line.text.find(fragment) != std::string::npos;
        return count;
    }

    // The settings service points at this member, so it has to live as long as the fixture.
    game::SettingsService settings;
};

TEST_F(DemoAreas, EveryDemoAreaSceneLoadsWithoutAnError) {
    for (const char* area : {"TestMovementArea", "DuckApartment", "Reception"}) {
        // A new capture for each area, so that a message is reported against the area that caused
        // it.
        engine::LogCapture log;
        InstanceService::ChangeInstance(Area(area), glm::vec3(0.0f), -1, false, std::nullopt, false);
        ASSERT_TRUE(FinishChange()) << area;
        // Stricter than errors alone: a line of any level but Info fails the area.
        for (const engine::LogLine& line : log.lines())
            EXPECT_EQ(line.level, engine::LogLevel::Info) << area << ": " << line.text;
        EXPECT_TRUE(game::PlayerUnit::Instance) << area;
        EXPECT_TRUE(engine::GameObject::Find("SAVE_POSITION")) << area;
    }
}

TEST_F(DemoAreas, ARoundTripWritesTheSlotOnceAndRestoresTheApartment) {
    // Opened before the first change, so the counts below cover the whole run, including the plain
    // load into the apartment.
    engine::LogCapture log(true);
    InstanceService::ChangeInstance(Area("DuckApartment"), glm::vec3(0.0f), -1, false, std::nullopt, false);
    ASSERT_TRUE(FinishChange());
    engine().StepSeconds(3.0);  // the apartment's slow reveal
    // The mark followed through the test: it must turn up both in the apartment on the return and
    // in the slot on disk.
    engine::GameObject::Find("Door_ToReception")->GetComponent<game::DoorObject>()->Locked = true;

    ThroughDoor("Reception", "Reception_FromApartment");
    // Checked before any frame is stepped, so the slot must be written within the ChangeInstance
    // call itself, while the apartment is still the current area.
    ASSERT_TRUE(std::filesystem::exists(SlotPath())) << "the autosave of the first door";
    const auto written = std::filesystem::last_write_time(SlotPath());
    ASSERT_TRUE(FinishChange());
    // Compared exactly, because both units are placed at their arrival points and must not have
    // moved since.
    EXPECT_EQ(game::PlayerUnit::Instance->transform()->position(), glm::vec3(9, 0.5f, 4.6f));
    EXPECT_EQ(game::CrocUnit::Instance->transform()->position(), glm::vec3(10.3f, 0.5f, 4.0f));
    EXPECT_TRUE(game::BoolService::CheckBool("b_reception_arrival_seen")) << "the arrival sequence ran";
    EXPECT_TRUE(log.ContainsDev("Finished trigger: ReceptionArrival"));

    // Five seconds plus the loading keep the second door within 20 s of the first, the span in
    // which no further autosave is made.
    engine().StepSeconds(5.0);
    ThroughDoor("DuckApartment", "Apartment_FromReception");
    ASSERT_TRUE(FinishChange());
    EXPECT_EQ(DevCount(log, "Creating Autosave."), 1) << "the second door came within 20 s";
    // The unchanged write time also rules out a write that left no line in the log.
    EXPECT_EQ(std::filesystem::last_write_time(SlotPath()), written);
    EXPECT_TRUE(engine::GameObject::Find("Door_ToReception")->GetComponent<game::DoorObject>()->Locked)
        << "the apartment's snapshot was restored";
    EXPECT_EQ(game::PlayerUnit::Instance->transform()->position(), glm::vec3(-4, 0.5f, 3.1f));
    // The direction that ThroughDoor set before the change.
    EXPECT_EQ(game::PlayerUnit::Instance->currentDirection, game::MovingUnit::FacingDirection::Left);

    // The slot holds the apartment as it was when the first door was used.
    std::optional<game::GameSave> slot;
    // The slot is read right after this call with no frame stepped, so the callback has to run
    // before TryLoad returns.
    game::SaveService::TryLoad(0, "", [&](bool, std::optional<game::GameSave> save) { slot = std::move(save); });
    ASSERT_TRUE(slot);
    // Still the apartment, although the reception has been visited since, because the way back
    // wrote nothing.
    EXPECT_EQ(slot->CurrentInstance, "DuckApartment");
    EXPECT_TRUE(slot->InstanceSaves.at("DuckApartment").doorSaves.at("Door_ToReception").Locked);

    // Back in the reception the arrival sequence, already seen, is gone.
    ThroughDoor("Reception", "Reception_FromApartment");
    ASSERT_TRUE(FinishChange());
    // Searches inactive objects too, so a sequence that was merely switched off would fail here.
    EXPECT_EQ(engine::GameObject::FindIncludingInactive("ReceptionArrival"), nullptr);
    // Still one over three door changes: the second arrival in the reception did not run the
    // sequence again.
    EXPECT_EQ(DevCount(log, "Finished trigger: ReceptionArrival"), 1);
}

}  // namespace
