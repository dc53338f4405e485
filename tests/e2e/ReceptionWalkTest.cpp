// The reception of the demo content, booted with its services and played by taps through the
// input layer: the detective walks round the sofa, the guest book offers its inspect dot, the
// doorway's room volume moves the camera smoothly into the office, and a tap on the beaver
// walks the detective to her and opens her talk prompt. Screenshots of each step are written to
// the build's test-screenshots folder.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Gameplay/Camera/CameraFollow.h"
#include "game/Gameplay/Units/CustomPather.h"
#include "game/Gameplay/Units/PlayerUnit.h"
#include "game/Interaction/InteractDot.h"
#include "tests/support/ReceptionFixture.h"

namespace {

class ReceptionWalk : public testsupport::ReceptionFixture {
protected:
    std::string CurrentRoom() const {
        const game::Room* room = rig->cameraRooms.CurrentRoom();
        return room ? room->ID : "";
    }
    static float Alpha(const char* path) {
        return engine::GameObject::Find(path)->GetComponent<engine::CanvasGroup>()->alpha();
    }
};

TEST_F(ReceptionWalk, TheDetectiveWalksRoundTheSofaIntoTheOfficeAndReachesTheBeaversPrompt) {
    // The start enters the hall at once; the hall's volume, round the detective from the first
    // step, then eases the camera to the size every walk into the hall gives.
    EXPECT_EQ(CurrentRoom(), "Hall");
    ASSERT_TRUE(StepUntil([&] { return !rig->changingCameraSize(); }, 2));
    EXPECT_NEAR(rig->orthographicSize(), 11 * 0.73f * 0.73f, 1e-3f);
    Screenshot("1_hall");

    // Behind the sofa (x 1.5..5.5, z -0.2..1.2): the straight way from the start crosses it.
    const glm::vec3 behindSofa(3.5f, 0.0f, 2.5f);
    bool touchedSofa = false;
    TapAt(behindSofa);
    ASSERT_TRUE(StepUntil([&] { return GroundDistance(behindSofa) < 0.5f && !player->OnPath; }, 6, [&] {
        touchedSofa |= At().x > 1.5f - 0.3f && At().x < 5.5f + 0.3f && At().z > -0.2f - 0.3f && At().z < 1.2f + 0.3f;
    }));
    EXPECT_FALSE(touchedSofa);
    Screenshot("2_behind_the_sofa");

    // In front of the counter the guest book becomes the target and offers inspect alone.
    TapAt({-3.6f, 0.0f, 1.2f});
    ASSERT_TRUE(StepUntil([&] { return CurrentTarget() == "velt2_InspectionObject_GuestBook"; }, 6));
    Step(30);
    const auto* book = engine::GameObject::Find("velt2_InspectionObject_GuestBook/Prompt")->GetComponent<game::InteractDot>();
    EXPECT_TRUE(book->allowInspection());
    EXPECT_FALSE(book->allowTalk());
    EXPECT_FLOAT_EQ(Alpha("velt2_InspectionObject_GuestBook/Prompt/Inspect"), 1.0f);
    Screenshot("3_guest_book_prompt");

    // Through the doorway: the volume changes the room smoothly, over a second, to 12 × 0.73 × 0.73.
    float largestStep = 0.0f;
    float last = rig->orthographicSize();
    TapAt({0.0f, 0.0f, 8.5f});
    ASSERT_TRUE(StepUntil([&] { return CurrentRoom() == "Office"; }, 6, [&] { last = rig->orthographicSize(); }));
    EXPECT_TRUE(StepUntil([&] { return !rig->changingCameraSize(); }, 2, [&] {
        largestStep = std::max(largestStep, std::abs(rig->orthographicSize() - last));
        last = rig->orthographicSize();
    }));
    EXPECT_NEAR(rig->orthographicSize(), 12 * 0.73f * 0.73f, 1e-3f);
    EXPECT_LT(largestStep, 0.05f) << "the size eases, it does not jump";
    Screenshot("4_office");

    // A tap on the beaver walks the detective to her walk-to point, not to the ground under the tap.
    const glm::vec3 walkTo = engine::GameObject::Find("NPC_BeaverMom/WalkTo")->transform()->position();
    TapAt(engine::GameObject::Find("NPC_BeaverMom")->transform()->position() + glm::vec3(0.0f, 1.0f, 0.0f));
    Step(3);
    EXPECT_LT(glm::distance(player->pather->targetPosition(), walkTo), 1e-3f);
    ASSERT_TRUE(StepUntil([&] { return CurrentTarget() == "Interact"; }, 6));
    Step(30);
    const auto* beaver = engine::GameObject::Find("NPC_BeaverMom/Interact/Prompt")->GetComponent<game::InteractDot>();
    EXPECT_TRUE(beaver->allowTalk());
    EXPECT_FALSE(beaver->allowInspection());
    EXPECT_FLOAT_EQ(Alpha("NPC_BeaverMom/Interact/Prompt/Talk"), 1.0f);
    Screenshot("5_beaver_prompt");

    // Leaving the volume hides the prompt again.
    TapAt({0.0f, 0.0f, 8.5f});
    ASSERT_TRUE(StepUntil([&] { return CurrentTarget().empty(); }, 6));
    Step(30);
    EXPECT_FLOAT_EQ(Alpha("NPC_BeaverMom/Interact/Prompt/Talk"), 0.0f);
}

}  // namespace
