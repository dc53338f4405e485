// Doors on a small scene: a floor with a path grid, the detective, doors within the area with
// their teleport points, and a door volume. Frames are stepped for real.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "game/Gameplay/Units/PlayerUnit.h"
#include "game/Interaction/DoorObject.h"
#include "game/Triggers/Sequences/TriggerService.h"
#include "game/UI/Scripts/MenuService.h"
#include "tests/support/EngineFixture.h"

namespace {

using game::DoorObject;
using Talk = game::InteractObject::InteractType;

// Builds the JSON for one door at (x, 0, 4). Its Threshold child lies one unit nearer the
// detective, at z 3. `fields` is spliced in after the last fixed field, so it must be empty or
// begin with a comma. With `swings` false only the door3D reference is left out; the Door3D child
// is still created.
std::string Door(const std::string& name, float x, const std::string& fields, bool swings = true) {
    const std::string swing = swings ? R"(, "door3D": ")" + name + R"(/Door3D")" : "";
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + R"(, 0, 4], "components": [
        {"type": "DoorObject", "fields": {"duckEnterPosition": ")" + name + R"(/Threshold")" + swing +
           R"(, "teleportPosition": [0, 0.5, 8], "teleportPositionName": "Behind", "exitDirection": "Left")" +
           fields + R"(}}], "children": [{"name": "Threshold", "position": [0, 0.5, -1]}, {"name": "Door3D"}]})";
}

// The doors stand in a row along z 4 and the detective starts at the origin. The door's own
// teleportPosition (0, 0.5, 8) differs on purpose from the point named Behind at (2, 0.5, 9), so
// the final position shows which of the two was used.
class Doors : public testsupport::EngineFixture {
protected:
    // Writes the two check assets that the doors name as "yes" and "no" before loading the scene
    // that refers to them. Open, Walkway and Plain get no extra fields; the other three differ
    // only in their lock or state check.
    void SetUp() override {
        content().Write("resources/Checks/yes.json", R"({"type": "CheckAlwaysTrue", "fields": {}})");
        content().Write("resources/Checks/no.json", R"({"type": "CheckAlwaysFalse", "fields": {}})");
        LoadScene("Area", R"({"objects": [
            {"name": "Floor", "layer": 6, "position": [0, -0.1, 0], "components": [
                {"type": "BoxCollider", "fields": {"size": [40, 0.2, 40]}}]},
            {"name": "Grid", "components": [{"type": "NavGrid", "fields": {"width": 80, "depth": 80, "nodeSize": 0.5}}]},
            {"name": "Detective", "tag": "Player", "position": [0, 0.5, 0], "components": [
                {"type": "CharacterController", "fields": {"radius": 0.35, "height": 1.0}},
                {"type": "InteractionChecker"}, {"type": "PlayerUnit"}, {"type": "Seeker"}, {"type": "CustomPather"}]},
            {"name": "Points", "components": [{"type": "DoorService", "fields": {"Positions": [
                {"TeleportName": "Behind", "Position": [2, 0.5, 9], "FollowerPosition": [3, 0.5, 9]}]}}]},
            )" + Door("Open", 0, "") + ",\n" +
                             Door("Unlockable", 4, R"(, "Locked": true, "unlockCheck": "yes")") + ",\n" +
                             Door("StillLocked", 8, R"(, "Locked": true, "unlockCheck": "no")") + ",\n" +
                             Door("Conditional", -4, R"(, "useCheck": true, "stateCheck": "no")") + ",\n" +
                             Door("Walkway", -8, "") + ",\n" + Door("Plain", 12, "", false) + R"(,
            {"name": "WalkwayVolume", "position": [-8, 0.75, -4], "components": [
                {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 1.5, 2]}},
                {"type": "OnEnterDoor", "fields": {"On": true, "door": "Walkway"}}]}]})");
        Step(3);
    }
    static DoorObject& Find(const char* name) { return *engine::GameObject::Find(name)->GetComponent<DoorObject>(); }
    static game::PlayerUnit& Detective() { return *game::PlayerUnit::Instance; }
    // A passage goes through several states: the cutscene flag drops while movement is still
    // disabled, and the path ends before control returns. Testing all three therefore catches a
    // passage at any stage.
    static bool Passing() { return game::TriggerService::InCutscene || Detective().DisableMovement || Detective().OnPath; }
};

// DoAction returns true for a talk even when the door stays shut, so its result can't tell whether
// the door opened. The test reads Passing() for that, and the Locked flag for the unlocking.
TEST_F(Doors, OnlyTalkPassesAndALockedOrConditionalDoorStaysShut) {
    for (const Talk refused : {Talk::Inspect, Talk::Evidence}) EXPECT_FALSE(Find("Open").DoAction(refused));
    EXPECT_FALSE(Passing());

    // The unlock condition holds: the door unlocks, but opens only on the next talk.
    EXPECT_TRUE(Find("Unlockable").DoAction(Talk::Talk));
    EXPECT_FALSE(Find("Unlockable").Locked);
    EXPECT_TRUE(Find("StillLocked").DoAction(Talk::Talk));
    EXPECT_TRUE(Find("StillLocked").Locked);
    EXPECT_TRUE(Find("Conditional").DoAction(Talk::Talk));
    EXPECT_FALSE(Find("Conditional").Locked);
    // The opening talk further down shows up within two frames, so five are enough to prove that
    // nothing started.
    Step(5);
    EXPECT_FALSE(Passing()) << "none of them opened";

    EXPECT_TRUE(Find("Unlockable").DoAction(Talk::Talk));
    Step(2);
    EXPECT_TRUE(Passing()) << "the next talk opens it";
}

// Times are counted in frames of 1/60 s from the talk: 3 + 36 = 39 frames is 0.65 s, 66 more make
// 105 or 1.75 s, and 4 more make 109 or 1.82 s. The checks sit just before and just after each
// change, so altering a delay by a few frames breaks them.
TEST_F(Doors, ADoorWithinTheAreaWalksToItsThresholdAndPlacesTheDetectiveAtItsNamedPointAt1Point8Seconds) {
    ASSERT_TRUE(Find("Open").DoAction(Talk::Talk));
    EXPECT_TRUE(game::TriggerService::InCutscene);
    EXPECT_TRUE(game::InteractObject::DisabledInteraction);
    EXPECT_FALSE(game::MenuService::PauseMenuUsable);
    Step(3);
    EXPECT_TRUE(Detective().OnPath) << "to the threshold";
    Step(36);  // 0.65 s: the swing has stopped the walk
    EXPECT_FALSE(game::TriggerService::InCutscene);
    EXPECT_TRUE(Detective().DisableMovement);
    Step(66);  // 1.75 s
    // The door is at z 4 and the named point at z 9, so a z below 5 means the detective has not
    // been placed yet.
    EXPECT_LT(Detective().transform()->position().z, 5.0f);
    Step(4);   // 1.82 s
    EXPECT_EQ(Detective().transform()->position(), glm::vec3(2, 0.5f, 9)) << "the named point wins";
    EXPECT_EQ(Detective().currentDirection, game::MovingUnit::FacingDirection::Left);
    EXPECT_EQ(Find("Open").door3D->localEulerAngles(), glm::vec3(0.0f)) << "closed again";
    Step(18);  // 2.12 s
    EXPECT_TRUE(Detective().DisableMovement);
    Step(3);   // 2.17 s
    EXPECT_FALSE(Detective().DisableMovement);
    EXPECT_FALSE(game::InteractObject::DisabledInteraction);
    EXPECT_TRUE(game::MenuService::PauseMenuUsable);
}

// Runs the same timeline without the swing: 39 frames is 0.65 s, 109 is past the placing at 1.8 s
// and 134 is 2.23 s, after control has come back. Something other than the swing has to end the
// walk here, or the cutscene flag would stay set.
TEST_F(Doors, ADoorWithoutASwingingDoorStillEndsTheWalkToItsThreshold) {
    ASSERT_EQ(Find("Plain").door3D, nullptr);
    ASSERT_TRUE(Find("Plain").DoAction(Talk::Talk));
    Step(39);
    EXPECT_FALSE(game::TriggerService::InCutscene) << "cleared at 0.6 s as the swing would";
    EXPECT_TRUE(Detective().DisableMovement);
    Step(70);
    EXPECT_EQ(Detective().transform()->position(), glm::vec3(2, 0.5f, 9));
    Step(25);
    EXPECT_FALSE(Detective().DisableMovement);
}

// Walkway has the same fields as Open; what sets it apart in the scene is the volume that names
// it.
TEST_F(Doors, ADoorVolumePassesItsFakeDoorWhereTheDetectiveStands) {
    EXPECT_TRUE(Find("Walkway").isFakeDoor());
    // The volume is centred at (-8, 0.75, -4) and spans x -9 to -7 and z -5 to -3, so this lands
    // in its middle. The threshold is seven units away at z 3, and a walk towards it would show as
    // OnPath.
    Detective().TeleportToPosition({-8, 0.5f, -4}, game::MovingUnit::FacingDirection::Right);
    Step(3);
    EXPECT_TRUE(Detective().DisableMovement) << "the detective stops where it is";
    EXPECT_FALSE(Detective().OnPath);
    Step(110);
    EXPECT_EQ(Detective().transform()->position(), glm::vec3(2, 0.5f, 9));
}

// No frame is stepped between the call and the check, so the placing must happen inside
// ChangeRoomInstantly itself.
TEST_F(Doors, TheSkippedFormPlacesAtOnceAndOnlyTheFirstOfTwoNamesakesIsSaved) {
    Find("Open").ChangeRoomInstantly();
    EXPECT_EQ(Detective().transform()->position(), glm::vec3(2, 0.5f, 9));

    engine::LogCapture log(true);
    // Loaded additively so that the first Open stays registered. Only the newcomer is locked,
    // which makes the Locked value in the saved record tell the two apart.
    LoadScene("Second", R"({"objects": [{"name": "Open", "components": [
        {"type": "DoorObject", "fields": {"Locked": true}}]}]})", engine::LoadSceneMode::Additive);
    EXPECT_TRUE(log.ContainsDev("duplicate name: Open! Object data will be not be saved."));
    EXPECT_FALSE(DoorObject::savables.SaveAll().at("Open").Locked) << "the first door's record";
}

}  // namespace
