// The area change: its order (dark, loading scene, area scene, restore and placing, reveal,
// playable), its timings, the placing rules, one load at a time, and applying a save's areas.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Gameplay/Units/CrocUnit.h"
#include "game/Gameplay/Units/PlayerUnit.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Interaction/DoorObject.h"
#include "game/Interaction/InteractObject.h"
#include "game/Saving/GameSave.h"
#include "game/Triggers/Sequences/TriggerService.h"
#include "game/UI/Scripts/MenuService.h"
#include "engine/ui/Canvas.h"  // FadeAnimation describes its canvas and images
#include "engine/ui/Image.h"
#include "game/Utility/FadeAnimation.h"
#include "tests/game/InstanceAreas/AreaFixture.h"
#include "tests/game/InstanceAreas/TestSavables.h"

namespace {

using game::InstanceService;
using Facing = game::MovingUnit::FacingDirection;

// Counts matching lines, not occurrences: the comparison adds 0 or 1, so a line that holds the
// fragment twice still counts once.
int DevCount(const engine::LogCapture& log, const std::string& fragment) {
    int count = 0;
    for (const engine::LogLine& line : log.devLines()) count += line.text.find(fragment) != std::string::npos;
    return count;
}

/// The first real time at which each named moment was seen, checked once per frame.
struct Timeline {
    // Both members are filled together on a first sighting, so a name in `order` also has its time
    // in `at`.
    std::map<std::string, double> at;
    std::vector<std::string> order;
    void Mark(const std::string& what) {
        // Later sightings are dropped, so a caller may mark the same moment in every frame while
        // its condition holds and the first time still stands.
        if (at.contains(what)) return;
        // Unscaled time is needed because an area change sets the time scale to 0, and scaled time
        // would stand still between the marks.
        at[what] = engine::Time::unscaledTime();
        order.push_back(what);
    }
    // `at()` throws when a moment was never marked, so a missing moment fails the test instead of
    // being measured from zero.
    double Between(const std::string& from, const std::string& to) const { return at.at(to) - at.at(from); }
};

class AreaChange : public areatest::AreaFixture {
protected:
    /// Enters AreaA (from the start-up area) and waits for it to be playable.
    void EnterAreaA() {
        Change("AreaA");
        // A failed ASSERT returns from this helper only; the calling test's body goes on.
        ASSERT_TRUE(FinishChange());
    }
    // Null means either that no object has the name or that it has no DoorObject. The tests use
    // the result directly, so the name must belong to a scene that is loaded at that point.
    static game::DoorObject* Door(const char* name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        return object ? object->GetComponent<game::DoorObject>() : nullptr;
    }
    // The object is looked up by name at each call and no pointer is kept, so a test calls it
    // again after an area change to reach the newly loaded scene's object.
    template <class T>
    static T* Find(const char* name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        return object ? object->GetComponent<T>() : nullptr;
    }
};

// The fixture has loaded only "Boot" and "Scene_Services2", and neither is the scene of a listed
// area. The expected count of 6 is the length of the InstanceAreas list in the fixture's services
// scene.
TEST_F(AreaChange, StartsInTheFallbackAreaWhenNoSceneMatches) {
    ASSERT_TRUE(InstanceService::Instances);
    EXPECT_EQ(InstanceService::Instances->size(), 6u);
    ASSERT_TRUE(InstanceService::CurrentInstance);
    EXPECT_EQ(InstanceService::CurrentInstance->assetName(), "TestMovementArea");
    EXPECT_FALSE(InstanceService::IsMainMenu());
}

// Goes from AreaA to AreaB and back, so that the second entry into AreaA has a snapshot to
// restore. The journey back is the one that is timed.
TEST_F(AreaChange, RunsDarkThenLoadingSceneThenAreaRestoredAndPlacedThenRevealThenPlayable) {
    EnterAreaA();
    // The state of AreaA as the player leaves it.
    Door("DoorA")->Locked = true;
    Find<areatest::TestVolume>("VolumeA")->On = false;
    // The scene file puts NpcA at (4, 0, 4), so finding it at (9, 0, 9) after the return shows
    // that the snapshot was applied over the scene's own placing.
    Find<areatest::TestNpc>("NpcA")->transform()->setLocalPosition({9, 0, 9});
    Change("AreaB", glm::vec3(0.0f), std::string("FromA"));
    ASSERT_TRUE(FinishChange());
    EXPECT_EQ(DetectivePosition(), glm::vec3(7, 0, 7));
    // DoorA was locked just before leaving, so an unlocked DoorB shows that door state is kept per
    // area and does not carry over.
    EXPECT_FALSE(Door("DoorB")->Locked);

    Timeline timeline;
    auto loaded = engine::SceneManager::sceneLoaded().Add([&](engine::Scene* scene, engine::LoadSceneMode) {
        timeline.Mark("loaded " + scene->name());
        // The journal is emptied when the fixture is built, so an exact match on three entries
        // also shows that the first visit, which had no snapshot, restored nothing.
        if (scene->name() == "SceneA") {
            // The area service's handler ran first: the area is restored and the detective placed.
            EXPECT_EQ(areatest::LoadJournal(), (std::vector<std::string>{"volume:VolumeA", "npc:NpcA", "pushable:PushA"}));
            EXPECT_TRUE(Door("DoorA")->Locked);
            EXPECT_EQ(DetectivePosition(), glm::vec3(5, 0, 5));
        }
    });
    InstanceService::Instance->FinishedLoadingScene.Add([&] { timeline.Mark("finished"); });
    timeline.Mark("asked");
    Change("AreaA", glm::vec3(0.0f), std::string("FromB"));
    // No frame has been stepped since the request, so this and the next four checks show that the
    // controls are taken away inside the call itself and not when the screen turns dark.
    EXPECT_TRUE(LoadingScene());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(game::MenuService::PauseMenuUsable);
    EXPECT_TRUE(game::InteractObject::DisabledInteraction);
    EXPECT_TRUE(game::PlayerUnit::Instance->DisableMovement);
    // The predicate runs before each frame and marks what it sees. A time scale of 1 can stand for
    // the reveal because it was just checked to be 0. "playable" is marked before the return,
    // since the predicate is not called again once it yields true.
    StepUntil([&] {
        if (FadeAlpha() >= 0.999f) timeline.Mark("dark");
        if (engine::Time::timeScale() == 1.0f) timeline.Mark("reveal");
        if (!LoadingScene()) timeline.Mark("playable");
        return !LoadingScene();
    });
    // The handler captures the local timeline by reference and the event outlives this test, so it
    // must be removed before the function returns.
    engine::SceneManager::sceneLoaded().Remove(loaded);

    // FinishedLoadingScene is raised inside the service's own scene-loaded handler, before ours.
    EXPECT_EQ(timeline.order, (std::vector<std::string>{"asked", "dark", "loaded Scene_Loading", "finished",
                                                        "loaded SceneA", "reveal", "playable"}));
    // Moments are seen only at frame boundaries, so the tolerances are given in frames: 3 frames
    // are 0.05 s.
    constexpr double kFrame = 1.0 / 60.0;
    EXPECT_NEAR(timeline.Between("asked", "dark"), 0.5, 2 * kFrame);
    // The loading scene comes about 0.1 s after full darkness: 0.5 s of fading and 0.1 s more make
    // the 0.6 s measured from the request.
    EXPECT_NEAR(timeline.Between("asked", "loaded Scene_Loading"), 0.6, 3 * kFrame);
    // The new area stays hidden with time stopped for half a second after it loads. The controls
    // then follow 0.4 s into the reveal, about 0.9 s after the load.
    EXPECT_NEAR(timeline.Between("loaded SceneA", "reveal"), 0.5, 3 * kFrame);
    EXPECT_NEAR(timeline.Between("reveal", "playable"), 0.4, 2 * kFrame);

    EXPECT_EQ(Find<areatest::TestNpc>("NpcA")->transform()->localPosition(), glm::vec3(9, 0, 9));
    EXPECT_FALSE(Find<areatest::TestVolume>("VolumeA")->On);
    // This is the FollowerPosition of the "FromB" point; the scene's own place for the follower is
    // (1, 0, 2).
    EXPECT_EQ(game::CrocUnit::Instance->transform()->position(), glm::vec3(6, 0, 5));
    EXPECT_TRUE(InstanceService::hasInstanceSave);
    // The save position differs from where the detective now stands, (5, 0, 5), so it was not
    // taken from the detective.
    EXPECT_EQ(InstanceService::PlayerSavePosition, glm::vec3(2, 0, 2)) << "the SAVE_POSITION object";
}

TEST_F(AreaChange, TheFirstPlayableFrameComes0_4sAfterTheRevealUnlessAConversationRuns) {
    EnterAreaA();
    int hudShown = 0;
    // The event also fires when the HUD is hidden, so only calls with `hide` false are counted.
    game::MenuService::Instance->OnHideHUD.Add([&](bool hide) { hudShown += hide ? 0 : 1; });
    Change("AreaB");
    ASSERT_TRUE(StepUntil([] { return engine::Time::timeScale() == 1.0f; }));
    // 0.3 s is short of the 0.4 s limit, so everything must still be withheld. The 0.12 s stepped
    // below brings the total to 0.42 s, just past it.
    engine().StepSeconds(0.3);
    EXPECT_TRUE(LoadingScene());
    EXPECT_TRUE(game::InteractObject::DisabledInteraction);
    EXPECT_TRUE(game::PlayerUnit::Instance->DisableMovement);
    EXPECT_EQ(hudShown, 0);
    engine().StepSeconds(0.12);
    EXPECT_FALSE(LoadingScene());
    EXPECT_TRUE(game::MenuService::PauseMenuUsable);
    EXPECT_FALSE(game::InteractObject::DisabledInteraction);
    EXPECT_FALSE(game::PlayerUnit::Instance->DisableMovement);
    EXPECT_EQ(hudShown, 1);

    // A conversation that began before the area became playable keeps the controls it set.
    Change("AreaA");
    ASSERT_TRUE(StepUntil([] { return engine::Time::timeScale() == 1.0f; }));
    // The flag is set only after the reveal has begun, because starting an area change ends a
    // running conversation and would clear it.
    game::DialogueService::InDialogue = true;
    ASSERT_TRUE(FinishChange());
    // The pause menu comes back even during the conversation, while interaction, movement and the
    // HUD stay as they were; `hudShown` is still 1 from the first change.
    EXPECT_TRUE(game::MenuService::PauseMenuUsable);
    EXPECT_TRUE(game::InteractObject::DisabledInteraction);
    EXPECT_TRUE(game::PlayerUnit::Instance->DisableMovement);
    EXPECT_EQ(hudShown, 1);
}

TEST_F(AreaChange, PlacesTheDetectiveAndTheFollowerByPositionOrTeleportPoint) {
    // `position` and `teleportName` are what the change is asked with; `detective` and `follower`
    // are where the two must end up.
    struct Case {
        const char* what;
        glm::vec3 position;
        std::optional<std::string> teleportName;
        glm::vec3 detective;
        glm::vec3 follower;
    };
    // Each rule gives coordinates of its own. With (3, 0, 4) and "FromB", the point wins and gives
    // (5, 0, 5) and (6, 0, 5). With "Nope", the detective falls back to (3, 0, 4) but the follower
    // goes to (0, 0, 0), whereas with no name at all both stand at (3, 0, 4).
    const Case cases[] = {
        {"zero position, no point: the scene's placing", glm::vec3(0), std::nullopt, {1, 0, 1}, {1, 0, 2}},
        {"empty point name and zero position: the scene's placing", glm::vec3(0), std::string(""), {1, 0, 1}, {1, 0, 2}},
        {"a position only: both there", {3, 0, 4}, std::nullopt, {3, 0, 4}, {3, 0, 4}},
        {"a known point wins over the position", {3, 0, 4}, std::string("FromB"), {5, 0, 5}, {6, 0, 5}},
        {"an unknown point: the position, follower at the origin", {3, 0, 4}, std::string("Nope"), {3, 0, 4}, {0, 0, 0}},
        {"an empty point name with a position: the same", {3, 0, 4}, std::string(""), {3, 0, 4}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        game::DoorObject::EnterNewAreaDirection = Facing::Left;
        Change("AreaA", c.position, c.teleportName);
        ASSERT_TRUE(FinishChange()) << c.what;
        EXPECT_EQ(DetectivePosition(), c.detective) << c.what;
        EXPECT_EQ(game::CrocUnit::Instance->transform()->position(), c.follower) << c.what;
        // Leaving for AreaB makes the next case enter AreaA anew, so its result does not rest on
        // where the last case left the two units.
        Change("AreaB");
        ASSERT_TRUE(FinishChange()) << c.what;
    }
    game::DoorObject::EnterNewAreaDirection = Facing::Left;
    Change("AreaA", glm::vec3(0), std::string("FromB"));
    ASSERT_TRUE(FinishChange());
    EXPECT_EQ(game::PlayerUnit::Instance->currentDirection, Facing::Left);
    EXPECT_EQ(game::CrocUnit::Instance->currentDirection, Facing::Left);
    // The direction is used up by one change: both units take it and it goes back to None, so a
    // later change does not inherit it.
    EXPECT_EQ(game::DoorObject::EnterNewAreaDirection, Facing::None);
}

// Asks for AreaA at four stages of a running change to AreaB: at once, in the dark, on the loading
// scene, and after the new area is set up but still hidden.
TEST_F(AreaChange, ASecondChangeBeforeTheRevealIsIgnoredWithALogLine) {
    EnterAreaA();
    int loadingLoads = 0;
    auto loaded = engine::SceneManager::sceneLoaded().Add([&](engine::Scene* scene, engine::LoadSceneMode) {
        // Counting loads of the loading scene shows how many changes really ran, whatever the log
        // says.
        if (scene->name() == InstanceService::kLoadingScene) ++loadingLoads;
    });
    bool finished = false;
    InstanceService::Instance->FinishedLoadingScene.Add([&] { finished = true; });
    engine::LogCapture log;
    Change("AreaB");
    Change("AreaA");  // at once
    ASSERT_TRUE(StepUntil([] { return FadeAlpha() >= 0.999f; }));
    Change("AreaA");  // in the dark
    ASSERT_TRUE(StepUntil([&] { return loadingLoads == 1; }));
    Change("AreaA");  // on the loading scene
    // FinishedLoadingScene is raised while time is still stopped, which gives a stage after the
    // area's setup and before the reveal.
    ASSERT_TRUE(StepUntil([&] { return finished; }));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the reveal has not begun";
    Change("AreaA");  // with the new area set up but not yet shown
    ASSERT_TRUE(FinishChange());
    engine::SceneManager::sceneLoaded().Remove(loaded);
    EXPECT_EQ(loadingLoads, 1);
    EXPECT_EQ(InstanceService::CurrentInstance->assetName(), "AreaB");
    // One line for each of the four refused requests; none was queued, since the area shown at the
    // end is AreaB.
    EXPECT_EQ(log.Count("area change to AreaA ignored: an area change is already running"), 4);
}

// Covers the 0.4 s window in which the time scale is 1 again but LoadingScene is still true. A
// request is accepted there, so LoadingScene alone does not decide whether one is refused.
TEST_F(AreaChange, AChangeAskedForAfterTheRevealBeganRunsAndKeepsTheControlsAway) {
    EnterAreaA();
    Change("AreaB");
    ASSERT_TRUE(StepUntil([] { return engine::Time::timeScale() == 1.0f; })) << "the reveal begins";
    ASSERT_TRUE(LoadingScene()) << "before the first playable frame";
    // The capture starts after the first request, so it holds only what the second one logs.
    engine::LogCapture log;
    Change("AreaA");
    EXPECT_FALSE(log.Contains("ignored"));
    // The current area switches inside the call, before SceneA is loaded, and the controls must
    // already be locked again without a frame in between.
    EXPECT_EQ(InstanceService::CurrentInstance->assetName(), "AreaA");
    EXPECT_TRUE(LoadingScene());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(game::MenuService::PauseMenuUsable);
    EXPECT_TRUE(game::InteractObject::DisabledInteraction);
    EXPECT_TRUE(game::PlayerUnit::Instance->DisableMovement);
    ASSERT_TRUE(FinishChange());
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("SceneA"));
    // With no position and no point given, the detective keeps SceneA's own placing.
    EXPECT_EQ(DetectivePosition(), glm::vec3(1, 0, 1));
    EXPECT_FALSE(game::InteractObject::DisabledInteraction);
}

TEST_F(AreaChange, RestoreSkipsRecordsWithoutTheirObjectAndKeepsTheRest) {
    game::InstanceSave snapshot;
    snapshot.doorSaves["Ghost"] = game::DoorSaveData(true);
    snapshot.doorSaves["DoorA"] = game::DoorSaveData(true);
    snapshot.npcSaves["Nobody"] = game::NPCUnitData({1, 2, 3}, "x");
    // The snapshot is planted before AreaA is first visited, under the area's asset name, which is
    // the key the restore looks up. "Ghost" and "Nobody" have no object in SceneA, while DoorA
    // does.
    InstanceService::InstanceSaves["AreaA"] = snapshot;
    engine::LogCapture log(true);
    EnterAreaA();
    EXPECT_TRUE(Door("DoorA")->Locked);
    EXPECT_TRUE(log.ContainsDev("could not find door: Ghost to load save data."));
    EXPECT_TRUE(log.ContainsDev("could not find npc: Nobody to load save data."));
    EXPECT_TRUE(log.ContainsDev("Loading Instance: AreaA"));
    EXPECT_TRUE(log.ContainsDev("Scene loaded in "));
}

TEST_F(AreaChange, ADuplicateNameIsNeitherSavedNorAllowedToUnregisterTheFirst) {
    EnterAreaA();
    engine::LogCapture log(true);
    // The scene is added on top, so AreaA stays the current area and the twins are saved under it.
    // Their Locked values differ so that the saved record tells which twin it came from.
    LoadScene("Twins", R"({"objects": [
        {"name": "Twin", "components": [{"type": "DoorObject", "fields": {"Locked": true}}]},
        {"name": "Twin", "components": [{"type": "DoorObject", "fields": {"Locked": false}}]}]})",
              engine::LoadSceneMode::Additive);
    EXPECT_EQ(DevCount(log, "duplicate name: Twin! Object data will be not be saved."), 1);
    engine::Scene* twins = engine::SceneManager::GetSceneByName("Twins");
    // Root 1 is the second twin, the one refused as a duplicate. Removing it must not drop the
    // entry under the shared name, which belongs to root 0.
    engine::GameObject::Destroy(twins->root(1));
    Step();
    // Takes the snapshot of AreaA in place, without leaving the area.
    InstanceService::CheckAndCreateInstanceSave();
    const game::InstanceSave& saved = InstanceService::InstanceSaves.at("AreaA");
    ASSERT_TRUE(saved.doorSaves.contains("Twin")) << "the second twin's removal left the first registered";
    EXPECT_TRUE(saved.doorSaves.at("Twin").Locked);
}

TEST_F(AreaChange, LeavingAnOpeningSceneNeitherAutosavesNorSnapshotsIt) {
    Change("Opening");
    ASSERT_TRUE(FinishChange());
    // Autosaving is allowed by the last argument here, so the missing file is due to the opening
    // scene's own rule and not to the caller.
    Change("AreaA", glm::vec3(0), std::nullopt, true);
    ASSERT_TRUE(FinishChange());
    EXPECT_FALSE(std::filesystem::exists(SlotPath()));
    EXPECT_FALSE(InstanceService::InstanceSaves.contains("Opening"));
    EXPECT_TRUE(InstanceService::InstanceSaves.contains("TestMovementArea")) << "the start-up area was left";
}

TEST_F(AreaChange, AnAutosavingDoorSavesOnceIn20sAndHoldsThatRevealWithTheTipPanel) {
    EnterAreaA();
    engine::LogCapture log(true);
    Change("AreaB", glm::vec3(0), std::nullopt, true);
    // Checked before any frame is stepped, so the file must have been written inside the call.
    EXPECT_TRUE(std::filesystem::exists(SlotPath())) << "the autosave is made before the area is left";
    EXPECT_TRUE(InstanceService::_delayFadeDown);
    double areaLoadedAt = -1;
    auto loaded = engine::SceneManager::sceneLoaded().Add([&](engine::Scene* scene, engine::LoadSceneMode) {
        if (scene->name() == "SceneB") areaLoadedAt = engine::Time::unscaledTime();
    });
    // The services scene creates DuckFact inactive, so finding it by name is taken as the sign
    // that the tip panel has been switched on.
    ASSERT_TRUE(StepUntil([] { return engine::GameObject::Find("DuckFact") != nullptr; }));
    ASSERT_TRUE(StepUntil([] { return engine::Time::timeScale() == 1.0f; }));
    EXPECT_NEAR(engine::Time::unscaledTime() - areaLoadedAt, 2.5, 3.0 / 60.0) << "0.5 s and the 2 s hold";
    ASSERT_TRUE(FinishChange());
    // The write time is kept because the file exists from now on; only an unchanged time can show
    // that the second change did not save again.
    const auto firstWrite = std::filesystem::last_write_time(SlotPath());

    engine().StepSeconds(5.0);  // well within 20 s of game time
    Change("AreaA", glm::vec3(0), std::nullopt, true);
    // The hold belongs to the change that saved. This one is refused its autosave by the 20 s
    // rule, so its reveal is not delayed.
    EXPECT_FALSE(InstanceService::_delayFadeDown);
    ASSERT_TRUE(FinishChange());
    engine::SceneManager::sceneLoaded().Remove(loaded);
    EXPECT_EQ(DevCount(log, "Creating Autosave."), 1);
    EXPECT_EQ(std::filesystem::last_write_time(SlotPath()), firstWrite);
}

TEST_F(AreaChange, TheAutosaveRuleCases) {
    struct Case {
        const char* what;
        const char* area;  // none: no current area
        float secondsSinceLastSave;
        bool inCutscene;
        bool forced;
        bool saves;
    };
    // Rows two to five each break a single condition of the first row, so each rule is tested
    // alone. The last row breaks time, scene and sequence together and still saves, because it is
    // forced.
    const Case cases[] = {
        {"more than 20 s since the last", "AreaA", 21.0f, false, false, true},
        {"20 s or less since the last", "AreaA", 19.0f, false, false, false},
        {"in the opening scene", "Opening", 21.0f, false, false, false},
        {"during a scripted sequence", "AreaA", 21.0f, true, false, false},
        {"no current area", nullptr, 21.0f, false, false, false},
        {"forced, ignoring time, scene and sequence", "Opening", 1.0f, true, true, true},
    };
    engine().StepSeconds(1.0);
    for (const Case& c : cases) {
        // Removing the slot file first makes its existence afterwards the result of this case
        // alone.
        std::filesystem::remove(SlotPath());
        InstanceService::CurrentInstance = c.area ? Area(c.area) : nullptr;
        // The last save is dated back from the present clock, so no time has to be stepped: 21 s
        // passes the 20 s limit and 19 s does not.
        InstanceService::Instance->_lastTimeSaved = engine::Time::time() - c.secondsSinceLastSave;
        game::TriggerService::InCutscene = c.inCutscene;
        EXPECT_EQ(InstanceService::CheckForAutoSave(c.forced), c.saves) << c.what;
        EXPECT_EQ(std::filesystem::exists(SlotPath()), c.saves) << c.what;
        if (c.saves) {
            // A save restarts the interval, a forced one included.
            EXPECT_NEAR(InstanceService::Instance->_lastTimeSaved, engine::Time::time(), 1e-4) << c.what;
        }
    }
}

TEST_F(AreaChange, ChangingToTheMainMenuSavesFirstUnlessToldNotAndAlwaysHoldsTheReveal) {
    EnterAreaA();
    // True means leaving without a save; the reveal is held all the same, so the hold does not
    // depend on an autosave having been made.
    InstanceService::ChangeToMainMenu(true);
    EXPECT_FALSE(std::filesystem::exists(SlotPath()));
    EXPECT_TRUE(InstanceService::_delayFadeDown) << "room 22";
    ASSERT_TRUE(FinishChange());
    EXPECT_TRUE(InstanceService::IsMainMenu());
    // The menu is left for an ordinary area, so that the second departure starts from the same
    // place as the first.
    Change("AreaA");
    ASSERT_TRUE(FinishChange());
    InstanceService::ChangeToMainMenu(false);
    EXPECT_TRUE(std::filesystem::exists(SlotPath()));
    ASSERT_TRUE(FinishChange());
}

TEST_F(AreaChange, AChangeDuringASequenceNeitherAutosavesNorLetsTheSequenceRunOn) {
    EnterAreaA();
    // The trigger is set not to end when its sequence finishes, so the one end counted below comes
    // from the area change. The scene is additive, which keeps AreaA current.
    LoadScene("Cutscene", R"({"objects": [{"name": "Held", "tag": "Trigger", "components": [{"type": "SequenceTrigger",
        "enabled": false, "fields": {"EndsOnSequenceFinish": false}}]}]})", engine::LoadSceneMode::Additive);
    int ended = 0;
    game::TriggerService::OnTriggerEnded.Add([&] { ++ended; });
    game::TriggerService::PlayTrigger("Held");
    ASSERT_TRUE(game::TriggerService::InCutscene);
    Change("AreaB", glm::vec3(0), std::nullopt, true);
    EXPECT_EQ(ended, 1) << "killed at once";
    EXPECT_FALSE(game::TriggerService::InCutscene);
    // The same request from AreaA without a sequence does write the slot, so the sequence is what
    // blocks it, although it has already been killed when the call returns.
    EXPECT_FALSE(std::filesystem::exists(SlotPath())) << "no autosave during a sequence";
    ASSERT_TRUE(FinishChange());
}

TEST_F(AreaChange, AChangeDuringAConversationEndsItAtOnce) {
    EnterAreaA();
    game::DialogueService::InDialogue = true;
    Change("AreaB");
    // Read straight after the call: the conversation must be over before the first frame of the
    // change.
    EXPECT_FALSE(game::DialogueService::InDialogue);
    ASSERT_TRUE(FinishChange());
}

TEST_F(AreaChange, ApplyingASaveReplacesTheSnapshotsWithoutSnapshottingTheAreaShown) {
    EnterAreaA();
    // The live door is unlocked while the save has it locked. If applying the save snapshotted the
    // area being left, the unlocked state would overwrite the save's record and the door would
    // come back unlocked.
    Door("DoorA")->Locked = false;
    game::GameSave save;
    save.CurrentInstance = "AreaA";
    save.PlayerPosition = {3, 0, 4};
    save.InstanceSaves["AreaA"].doorSaves["DoorA"] = game::DoorSaveData(true);
    save.InstanceSaves["AreaB"] = {};
    ASSERT_TRUE(InstanceService::LoadSaves(save));
    // Only the save's own two areas remain. The snapshot of the start-up area, made on entering
    // AreaA, is gone, and AreaB counts although its record is empty.
    EXPECT_EQ(InstanceService::InstanceSaves.size(), 2u);
    EXPECT_FALSE(InstanceService::InstanceSaves.contains("TestMovementArea"));
    ASSERT_TRUE(FinishChange());
    EXPECT_TRUE(Door("DoorA")->Locked);
    EXPECT_EQ(DetectivePosition(), glm::vec3(3, 0, 4));
}

TEST_F(AreaChange, ASaveNamingAnUnknownAreaAppliesNothing) {
    EnterAreaA();
    // Makes sure there is a snapshot of AreaA to lose, so that the comparison below would notice a
    // partly applied save.
    InstanceService::CheckAndCreateInstanceSave();
    const auto before = InstanceService::InstanceSaves;
    game::GameSave save;
    save.CurrentInstance = "NoSuchArea";
    save.InstanceSaves["NoSuchArea"] = {};
    engine::LogCapture log;
    EXPECT_FALSE(InstanceService::LoadSaves(save));
    EXPECT_TRUE(log.Contains("the save names the unknown area \"NoSuchArea\""));
    EXPECT_EQ(InstanceService::InstanceSaves, before);
    ASSERT_TRUE(InstanceService::CurrentInstance);
    EXPECT_EQ(InstanceService::CurrentInstance->assetName(), "AreaA");
    EXPECT_FALSE(LoadingScene());
}

TEST_F(AreaChange, TheSaveRecordTakesTheAreaPartFromTheService) {
    EnterAreaA();
    Door("DoorA")->Locked = true;
    // No snapshot is asked for after the door is locked, so building the record must itself bring
    // the current area's snapshot up to date.
    const game::GameSave save("0");
    EXPECT_EQ(save.CurrentInstance, "AreaA");
    EXPECT_EQ(save.PlayerPosition, glm::vec3(2, 0, 2)) << "the SAVE_POSITION object";
    ASSERT_TRUE(save.InstanceSaves.contains("AreaA"));
    EXPECT_TRUE(save.InstanceSaves.at("AreaA").doorSaves.at("DoorA").Locked);
}

TEST_F(AreaChange, TheDuckApartmentRevealsOver3s) {
    Change("DuckApartment");
    ASSERT_TRUE(StepUntil([] { return engine::Time::timeScale() == 1.0f; }));
    // Samples the fade at 0.6 s, 2.6 s and 3.1 s after the reveal begins: still more than half
    // dark, still not clear, then fully clear just past the 3 s.
    engine().StepSeconds(0.6);
    EXPECT_GT(FadeAlpha(), 0.5f) << "an ordinary reveal would be over";
    engine().StepSeconds(2.0);
    EXPECT_GT(FadeAlpha(), 0.0f);
    engine().StepSeconds(0.5);
    EXPECT_NEAR(FadeAlpha(), 0.0f, 1e-4f);
}

}  // namespace
