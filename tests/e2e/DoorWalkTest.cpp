// The doors and volumes of the demo, played headless by taps: the detective goes from the
// Reception into the apartment and back with the crocodile behind, the staff door puts the camera
// in the office at once, the storeroom door only talks, and the office volume plays its sequence
// once, also after the game has been saved and loaded again. Screenshots of each step are written
// to the build's test-screenshots folder.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Gameplay/Units/CrocUnit.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Interaction/DoorObject.h"
#include "game/Saving/GameSave.h"
#include "game/Saving/SaveService.h"
#include "game/Triggers/OnEnterTriggers/OnEnterTrigger.h"
#include "game/Triggers/Sequences/SequenceTrigger.h"
#include "game/UI/Scripts/MenuService.h"
#include "tests/support/ReceptionFixture.h"

namespace {

using game::InstanceService;

class DoorWalk : public testsupport::ReceptionFixture {
protected:
    std::string CurrentRoom() const {
        const game::Room* room = game::CameraFollow::Instance->cameraRooms.CurrentRoom();
        return room ? room->ID : "";
    }
    std::string CurrentArea() const {
        return InstanceService::CurrentInstance ? InstanceService::CurrentInstance->assetName() : "";
    }
    static glm::vec3 Position(const char* object) { return engine::GameObject::Find(object)->transform()->position(); }
    static float Ground(const glm::vec3& a, const glm::vec3& b) {
        return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
    }
    static game::CrocUnit& Croc() { return *game::CrocUnit::Instance; }

    /// Taps the door, which walks the detective to it and opens its prompt, then taps its talk dot.
    void TalkAtDoor(const std::string& door) {
        TapAt(Position(door.c_str()) + glm::vec3(0.0f, 1.3f, 0.0f));
        ASSERT_TRUE(StepUntil([&] { return CurrentTarget() == door && !player->OnPath; }, 8)) << door;
        Step(30);
        const auto corners = engine::GameObject::Find(door + "/Prompt/Talk")->GetComponent<engine::RectTransform>()->worldCorners();
        TapAt((corners[0] + corners[2]) * 0.5f);
    }
    /// Changes area through the door and steps until the new area is playable.
    void PassAreaDoor(const std::string& door, const std::string& area) {
        TalkAtDoor(door);
        ASSERT_TRUE(StepUntil([&] { return CurrentArea() == area && !InstanceService::LoadingScene; }, 15)) << area;
        player = game::PlayerUnit::Instance.get();
        Step(30);
    }
    /// Walks the detective to `goal` and waits until the crocodile has caught up and stands.
    void WalkWithTheCrocodile(const glm::vec3& goal) {
        TapAt(goal);
        ASSERT_TRUE(StepUntil([&] { return GroundDistance(goal) < 0.5f && !player->OnPath; }, 8));
        ASSERT_TRUE(StepUntil([&] { return !Croc().OnPath; }, 8));
    }
};

TEST_F(DoorWalk, TheDetectiveGoesThroughTwoDoorsAndBackWithTheCrocodileBehind) {
    Screenshot("door_1_hall");
    // The tap on the apartment door: the detective walks to it; the talk starts the swing and
    // takes the controls away until the area change hands over.
    TalkAtDoor("Door_ToApartment");
    Step(60);
    EXPECT_TRUE(game::InteractObject::DisabledInteraction);
    EXPECT_FALSE(game::MenuService::PauseMenuUsable);
    EXPECT_GT(std::abs(engine::GameObject::Find("Door_ToApartment/Door3D")->transform()->localEulerAngles().y), 0.0f)
        << "the door swings open";
    Screenshot("door_2_apartment_door_open");
    ASSERT_TRUE(StepUntil([&] { return CurrentArea() == "DuckApartment" && !InstanceService::LoadingScene; }, 15));
    player = game::PlayerUnit::Instance.get();
    EXPECT_LT(Ground(At(), {-4, 0, 3.1f}), 0.05f) << "at the apartment's teleport point";
    EXPECT_LT(Ground(Croc().transform()->position(), {-2.7f, 0, 2.5f}), 0.05f) << "the crocodile at its own point";
    EXPECT_EQ(player->currentDirection, game::MovingUnit::FacingDirection::Right) << "the door's exit facing";
    engine().StepSeconds(3.0);  // the apartment's slow reveal
    Screenshot("door_3_apartment");

    // Across the room the crocodile walks after the detective and stops 2 units short.
    bool crocWalked = false;
    TapAt({3.0f, 0.0f, -2.5f});
    ASSERT_TRUE(StepUntil([&] { return GroundDistance({3.0f, 0.0f, -2.5f}) < 0.5f && !player->OnPath; }, 8,
                          [&] { crocWalked |= Croc().OnPath; }));
    ASSERT_TRUE(StepUntil([&] { return crocWalked && !Croc().OnPath; }, 8));
    EXPECT_TRUE(crocWalked);
    EXPECT_LT(Croc().GetDistanceFromPlayer(), 3.0f);
    Screenshot("door_4_crocodile_caught_up");

    // And back through the apartment's door into the Reception, both at the Reception's points.
    PassAreaDoor("Door_ToReception", "Reception");
    EXPECT_LT(Ground(At(), {9, 0, 4.6f}), 0.05f);
    EXPECT_LT(Ground(Croc().transform()->position(), {10.3f, 0, 4.0f}), 0.05f);
    EXPECT_EQ(player->currentDirection, game::MovingUnit::FacingDirection::Left);
    EXPECT_FALSE(game::InteractObject::DisabledInteraction);
    Screenshot("door_5_back_in_the_hall");
    WalkWithTheCrocodile({0.0f, 0.0f, -3.0f});
    EXPECT_LT(Croc().GetDistanceFromPlayer(), 4.5f);
}

TEST_F(DoorWalk, TheStaffDoorPutsTheDetectiveAndTheCameraInTheOfficeAtOnce) {
    ASSERT_EQ(CurrentRoom(), "Hall");
    TalkAtDoor("Door_StaffOffice");
    int frames = 0;
    ASSERT_TRUE(StepUntil([&] { return At().z > 7.0f; }, 3, [&] { ++frames; }));
    // The arrival comes 1.8 s after the tap, and the camera is in the office in that same frame.
    EXPECT_NEAR(frames / 60.0, 1.8, 0.05);
    EXPECT_LT(Ground(At(), {-4, 0, 9.2f}), 0.05f);
    EXPECT_EQ(CurrentRoom(), "Office");
    const float size = rig->orthographicSize();
    const glm::vec3 camera = rig->transform()->position();
    EXPECT_FALSE(rig->changingCameraSize()) << "no easing";
    EXPECT_EQ(player->currentDirection, game::MovingUnit::FacingDirection::Right);
    EXPECT_TRUE(player->DisableMovement) << "not controllable before 2.15 s";
    Screenshot("door_6_office_at_once");
    EXPECT_FLOAT_EQ(rig->orthographicSize(), size);
    EXPECT_LT(glm::distance(rig->transform()->position(), camera), 0.05f) << "the camera is already there";
    Step(22);
    EXPECT_FALSE(player->DisableMovement);
    EXPECT_FALSE(game::InteractObject::DisabledInteraction);
    EXPECT_TRUE(game::MenuService::PauseMenuUsable);
    // The crocodile, left in the hall, walks round through the doorway.
    ASSERT_TRUE(StepUntil([&] { return Croc().transform()->position().z > 6.5f && !Croc().OnPath; }, 12));
    EXPECT_LT(Croc().GetDistanceFromPlayer(), 4.5f);
    Screenshot("door_7_crocodile_in_the_office");
}

TEST_F(DoorWalk, TheStoreroomDoorIsLockedAndOnlySaysSo) {
    const glm::vec3 before = At();
    TalkAtDoor("Door_Storeroom");
    Step(10);
    EXPECT_TRUE(game::DialogueService::InDialogue);
    const auto* door = engine::GameObject::Find("Door_Storeroom")->GetComponent<game::DoorObject>();
    EXPECT_TRUE(door->Locked);
    EXPECT_FLOAT_EQ(engine::GameObject::Find("Door_Storeroom/Door3D")->transform()->localEulerAngles().y, 0.0f);
    engine().StepSeconds(2.5);
    Screenshot("door_8_storeroom_locked");
    EXPECT_EQ(CurrentArea(), "Reception");
    EXPECT_GT(At().z, 4.0f) << "the detective stays at the door";
    EXPECT_LT(Ground(At(), before), 20.0f);
    EXPECT_FALSE(player->DisableMovement);
}

TEST_F(DoorWalk, TheOfficeVolumeLooksUpOnceAndRemembersItAfterASaveAndALoad) {
    auto* volume = engine::GameObject::Find("OfficeNoticeVolume")->GetComponent<game::OnEnterTrigger>();
    auto* sequence = engine::GameObject::Find("beavermom_notices_detective")->GetComponent<game::SequenceTrigger>();
    const auto surprise = [] {
        return engine::GameObject::FindIncludingInactive("NPC_BeaverMom/Emotions/Surprise");
    };
    ASSERT_FALSE(volume->HasTriggered());
    TapAt({0.0f, 0.0f, 9.0f});
    ASSERT_TRUE(StepUntil([&] { return volume->HasTriggered(); }, 6));
    Step(10);
    EXPECT_TRUE(surprise()->activeInHierarchy()) << "Mrs Beaver looks up";
    Screenshot("door_9_beaver_looks_up");

    // Out to the hall and in again: nothing plays a second time.
    TapAt({0.0f, 0.0f, -2.0f});
    ASSERT_TRUE(StepUntil([&] { return At().z < -1.0f && !player->OnPath; }, 8));
    engine().StepSeconds(1.0);
    ASSERT_FALSE(sequence->enabled());
    TapAt({0.0f, 0.0f, 9.0f});
    ASSERT_TRUE(StepUntil([&] { return At().z > 8.5f && !player->OnPath; }, 8, [&] {
        EXPECT_FALSE(sequence->enabled()) << "entered again, the volume stays quiet";
    }));

    // Saved here and loaded again, the Reception comes back with its volume already fired.
    game::SaveService::CreateSave(0);
    std::optional<game::GameSave> slot;
    game::SaveService::TryLoad(0, "", [&](bool, std::optional<game::GameSave> save) { slot = std::move(save); });
    ASSERT_TRUE(slot);
    EXPECT_TRUE(slot->InstanceSaves.at("Reception").onEnterSaves.at("OfficeNoticeVolume").HasTriggered);
    game::SaveService::LoadingUpSaveFile(*slot);
    ASSERT_TRUE(StepUntil([] { return InstanceService::LoadingScene; }, 2));
    ASSERT_TRUE(StepUntil([] { return !InstanceService::LoadingScene; }, 15));
    player = game::PlayerUnit::Instance.get();
    volume = engine::GameObject::Find("OfficeNoticeVolume")->GetComponent<game::OnEnterTrigger>();
    sequence = engine::GameObject::Find("beavermom_notices_detective")->GetComponent<game::SequenceTrigger>();
    EXPECT_TRUE(volume->HasTriggered());
    TapAt({0.0f, 0.0f, -2.0f});
    ASSERT_TRUE(StepUntil([&] { return At().z < -1.0f && !player->OnPath; }, 12));
    TapAt({0.0f, 0.0f, 9.0f});
    ASSERT_TRUE(StepUntil([&] { return At().z > 8.5f && !player->OnPath; }, 8,
                          [&] { EXPECT_FALSE(sequence->enabled()) << "after the load too"; }));
    EXPECT_FALSE(surprise()->activeInHierarchy());
}

}  // namespace
