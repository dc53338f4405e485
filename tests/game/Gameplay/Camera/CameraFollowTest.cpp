// The camera rig on a small scene: a target, two rooms and the camera under a shake parent.
// Frames are stepped for real; sizes, paths and shakes run on unscaled time.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/PostProcessVolume.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Gameplay/Camera/CameraFollow.h"
#include "game/Gameplay/Camera/CameraSepia.h"
#include "game/Gameplay/Camera/CameraVignette.h"
#include "game/Utility/SettingsService.h"
#include "tests/support/EngineFixture.h"

namespace {

using game::CameraFollow;
using game::CameraRooms;
using game::MoveCamera;

// Builds a fresh rig, target and settings object for each test, then moves the target or calls the
// rig and steps frames until the result can be read from the rig's position, its size or its
// follow speed. Rooms limit where the rig may stand and decide the camera size, while paths,
// dialogue and shakes temporarily change how it moves. The room lookup is tested apart from any
// scene, on a bare CameraRooms. The sepia test loads a second scene beside the rig, and the
// vignette test checks one computed value.
class CameraRig : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        game::SettingsService::_instance = &settings;
        // A room's Dimensions are its centre in x and z, then its width and depth. Wide therefore
        // spans x -50 to 50 and z -30 to 30, and Narrow spans x 75 to 85. The camera is 14 up and
        // 14 back at a pitch of 45 degrees, so it looks at the rig's own position.
        LoadScene("Area", R"({"objects": [
            {"name": "Target", "position": [0, 0, 0]},
            {"name": "PathPoint", "position": [30, 0, 30]},
            {"name": "Rig", "components": [{"type": "CameraFollow", "fields": {
                "target": "Target", "cam": "Rig/Shake/Camera", "screenshakeParent": "Rig/Shake",
                "cameraRooms": {"Rooms": [
                    {"ID": "Wide", "Dimensions": [0, 0, 100, 60], "CameraSize": 20},
                    {"ID": "Narrow", "Dimensions": [80, 0, 10, 60], "CameraSize": 7}]}}}],
             "children": [{"name": "Shake", "children": [{"name": "Camera", "position": [0, 14, -14],
                 "rotation": [45, 0, 0], "components": [{"type": "Camera"}]}]}]}]})");
        Step();
        rig = CameraFollow::Instance.get();
        target = engine::GameObject::Find("Target")->transform();
    }
    glm::vec3 RigAt() const { return rig->transform()->position(); }
    // Counts 60 frames to the second and rounds to the nearest: 0.1 s is 6 frames. Without the
    // added half, a product just under a whole number would lose a frame.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    game::SettingsService settings;
    CameraFollow* rig = nullptr;
    engine::Transform* target = nullptr;
};

TEST(CameraRoomLookup, LaterRoomsWinTheEdgeBelongsToTheRoomAndNoRoomMeansTheFirst) {
    CameraRooms rooms;
    // With no rooms there is no first room to fall back on, so the lookup returns no value.
    EXPECT_FALSE(rooms.ComputeCurrentRoom({0, 0, 0}));
    // The pairs are centre and size in x and z. Base covers x -5 to 5, Left covers x -7 to -3 and
    // z -2 to 2, and Over covers x -5 to -3 and z -1 to 1, so Over lies wholly inside Left and
    // overlaps Base.
    rooms.AddRoom("Base", {0, 0}, {10, 10}, 20);
    rooms.AddRoom("Left", {-5, 0}, {4, 4}, 20);
    rooms.AddRoom("Over", {-4, 0}, {2, 2}, 20);
    const struct {
        glm::vec3 point;
        const char* room;
    } cases[] = {
        {{-7, 0, 0}, "Left"},     // the left room's west edge, included
        {{-4, 0, 1}, "Over"},     // inside both: the later room wins
        {{-3, 0, 0}, "Over"},     // the later room's edge
        {{3, 0, 3}, "Base"},      // only in the first room
        {{50, 0, 50}, "Base"},    // in no room at all: the first room
    };
    for (const auto& c : cases) EXPECT_EQ(rooms.ComputeCurrentRoom(c.point).value_or(""), c.room) << c.point.x;
}

TEST(CameraRoomLookup, AnUnknownIdIsLoggedAndAnIndexOutsideTheListIsAnError) {
    CameraRooms rooms;
    rooms.AddRoom("Hall", {0, 0}, {10, 10}, 20);
    rooms.EnterRoom(0);
    engine::LogCapture log(true);
    rooms.EnterRoom(std::string("Attic"));
    EXPECT_TRUE(log.Contains("Can't find room with ID: Attic"));
    // A failed lookup by ID leaves the current room as it was, whereas a bad index throws.
    EXPECT_EQ(rooms.CurrentRoomIndex(), 0);
    EXPECT_THROW(rooms.EnterRoom(3), std::out_of_range);
    // Removing the room that is current leaves no current room, so callers of CurrentRoom have to
    // expect null.
    rooms.RemoveRoom("Hall");
    EXPECT_EQ(rooms.CurrentRoom(), nullptr);
}

TEST_F(CameraRig, ADoorGivesTheRoomSizeAtOnceARoomVolumeEasesToTheSizeModifiedTwice) {
    EXPECT_EQ(rig->cameraRooms.CurrentRoom()->ID, "Wide");
    // The starting size carries the modifier once: 20 × 0.73 = 14.6.
    EXPECT_NEAR(rig->orthographicSize(), 14.6f, 1e-4f);

    rig->ChangeRoom("Narrow", true);
    // 7 × 0.73 = 5.11, which is above the lower bound of 4 and so stands. No frame is stepped: the
    // size changes within the call.
    EXPECT_NEAR(rig->orthographicSize(), std::max(4.0f, 7 * 0.73f), 1e-4f);
    rig->ChangeRoom("Wide", true);

    // Entering the room it is already in still starts an ease, because the target size has the
    // modifier twice: 20 × 0.73 × 0.73 = 10.658. Half a second in, the size must lie between 14.6
    // and that.
    rig->ChangeRoom("Wide", false);
    StepSeconds(0.5f);
    EXPECT_GT(rig->orthographicSize(), 10.658f);
    EXPECT_LT(rig->orthographicSize(), 14.6f);
    StepSeconds(0.6f);
    EXPECT_NEAR(rig->orthographicSize(), 10.658f, 1e-3f);

    // 7 × 0.73 × 0.73 is below 4: the room's size with the modifier once stands instead.
    rig->ChangeRoom("Narrow", false);
    StepSeconds(1.1f);
    EXPECT_NEAR(rig->orthographicSize(), 7 * 0.73f, 1e-3f);
}

TEST_F(CameraRig, TheCameraStaysInsideTheRoomAndKeepsANarrowRoomsCentreLine) {
    // The target stands one unit from the east and south walls, nearer than half the view, so the
    // rig has to stop short of it on both axes.
    target->setPosition({49, 0, -29});
    StepSeconds(0.1f);
    const glm::vec3 extents = rig->cameraWorldExtents();
    EXPECT_NEAR(RigAt().x, 50 - extents.x, 1e-3f) << "against the east wall";
    EXPECT_NEAR(RigAt().z, -30 + extents.z, 1e-3f) << "against the south wall";

    target->setPosition({83, 0, 0});
    // The position is read with no frame between, so the call itself must place the rig. The
    // target is at x 83, yet the rig takes the room's centre, 80, since the view cannot fit
    // between 75 and 85.
    rig->ChangeRoom("Narrow", true);
    EXPECT_NEAR(RigAt().x, 80, 1e-4f) << "the room is narrower than the view";
}

TEST_F(CameraRig, APathOfTwoHeldPointsTakesItsTravelAndHoldTimesAndThenEasesBack) {
    MoveCamera first;
    first.Target = engine::GameObject::Find("PathPoint")->transform();
    first.TravelTime = 0.5f;
    first.HoldTime = 1.0f;
    // The copy takes over the travel and hold times, so the whole path lasts 0.5 + 1 + 0.5 + 1 = 3
    // seconds. The checks fall at 0.5, 1.5, 2.9 and 3.1 seconds, the last two on either side of
    // its end.
    MoveCamera second = first;
    second.Target = target;
    rig->StartPath({first, second});
    StepSeconds(0.5f);
    EXPECT_NEAR(RigAt().x, 30, 0.01f);
    StepSeconds(1.0f);
    EXPECT_TRUE(rig->onPath()) << "holding the first point";
    StepSeconds(1.4f);
    EXPECT_TRUE(rig->onPath()) << "holding the second point";
    StepSeconds(0.2f);
    EXPECT_FALSE(rig->onPath());
    // Easing back to the detective from 0.1, the speed growing a little every frame.
    EXPECT_GT(rig->moveCameraLerpSpeed(), 0.1f);
    EXPECT_LT(rig->moveCameraLerpSpeed(), 0.11f);
}

TEST_F(CameraRig, AnEndedPathWhoseLastPointHasNoTargetIsLoggedAndDropped) {
    // Target is left unset on purpose, and no frame runs before the teleport, so the teleport
    // alone meets the null target and must still end the path.
    MoveCamera point;
    point.TravelTime = 1.0f;
    rig->StartPath({point});
    engine::LogCapture log(true);
    rig->TeleportToFinalPointOnPath();
    EXPECT_TRUE(log.Contains("Final target on camera path is null."));
    EXPECT_FALSE(rig->onPath());
}

TEST_F(CameraRig, AConversationStartSlowsTheFollowAndTheCameraStandsDuringIt) {
    // The event and the InDialogue flag are set separately: the event lowers the follow speed, and
    // the flag is what holds the camera still.
    game::DialogueService::OnStartConversation.Invoke();
    EXPECT_FLOAT_EQ(rig->moveCameraLerpSpeed(), 0.01f);
    game::DialogueService::InDialogue = true;
    const glm::vec3 before = RigAt();
    target->setPosition({20, 0, 10});
    StepSeconds(0.2f);
    EXPECT_EQ(RigAt(), before);
    game::DialogueService::InDialogue = false;
    Step();
    // One frame at speed 0.01 covers a hundredth of the way from 0 to 20, that is 0.2. The speed
    // set at the start of the conversation is still in force on the first frame after it.
    EXPECT_NEAR(RigAt().x, 20 * 0.01f, 1e-4f);
}

TEST_F(CameraRig, AShakeMovesTheShakeParentAndEndsItsTimeLaterUnlessTheSettingIsOff) {
    engine::Transform* shake = engine::GameObject::Find("Rig/Shake")->transform();
    rig->Screenshake(game::ScreenshakeStruct{});
    StepSeconds(0.1f);
    EXPECT_GT(glm::length(shake->localPosition()), 0.0f);
    StepSeconds(0.5f);
    EXPECT_FALSE(rig->screenshaking());
    // The comparison is exact: the shake must put the parent back at zero, or each shake would
    // leave the view slightly displaced.
    EXPECT_EQ(shake->localPosition(), glm::vec3(0.0f));

    settings._screenshake = false;
    rig->Screenshake(game::ScreenshakeStruct{});
    EXPECT_FALSE(rig->screenshaking());
}

TEST_F(CameraRig, SepiaFadesToItsTargetsAndBackGivingBackTheOverrideFlags) {
    LoadScene("Grading", R"({"objects": [{"name": "Volume", "components": [
        {"type": "PostProcessVolume"}, {"type": "CameraSepia"}]}]})", engine::LoadSceneMode::Additive);
    Step();
    auto& adjustments = engine::GameObject::Find("Volume")->GetComponent<engine::PostProcessVolume>()->colorAdjustments;
    // A value other than the default shows that switching off restores what the volume had before,
    // not a fixed neutral value.
    adjustments.saturation.value = 10.0f;
    game::CameraSepia::Instance->SepiaOn();
    EXPECT_TRUE(adjustments.saturation.overrideState);
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(adjustments.saturation.value, -68.8f);
    EXPECT_FLOAT_EQ(adjustments.contrast.value, -15.0f);
    game::CameraSepia::Instance->SepiaOff();
    StepSeconds(0.8f);
    EXPECT_FLOAT_EQ(adjustments.saturation.value, 10.0f);
    EXPECT_FALSE(adjustments.saturation.overrideState);
}

TEST(CameraVignette, AWideScreenGetsALighterVignette) {
    EXPECT_NEAR(game::CameraVignette::IntensityFor(2.0f, 1.0f), 0.216825f, 1e-6f);
}

}  // namespace
