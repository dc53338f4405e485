// The detective's controls in the real Reception: taps and holds through the input layer, the
// quack, the idle pose, the movement input against a path, teleports and pushes.
#include <gtest/gtest.h>

#include "engine/core/DeviceEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Gameplay/Units/CustomPather.h"
#include "game/Gameplay/Units/PlayerUnit.h"
#include "game/Gameplay/Units/SpriteAnimator.h"
#include "game/Triggers/Sequences/TriggerService.h"
#include "tests/support/ReceptionFixture.h"

namespace {

using game::PlayerUnit;

// Drives the player through the Reception scene and reads the outcome from its public state:
// OnPath, CanQuack, isIdling, idleCapacitor and its position. The pointer tests tap, press or lift
// at floor points, and the key tests push device events, so the input goes in where a real
// device's would. Frames have to be stepped between an input and the check of its effect. The last
// test needs no scene and calls the static push rounding directly.
class PlayerController : public testsupport::ReceptionFixture {
protected:
    /// Holds or lets go of a movement key (the keyboard's "d" walks right).
    void Key(bool down) {
        // The event is handed to the device queue here, so step at least one frame before looking
        // for its effect.
        engine().devices().Push({down ? engine::DeviceEventKind::KeyDown : engine::DeviceEventKind::KeyUp, 0, 0, "d", 0});
    }
    const glm::vec3 floorPoint{3.0f, 0.0f, -4.0f};
};

TEST_F(PlayerController, ATapWhileTheDetectiveQuacksDoesNotMoveIt) {
    player->Quack();
    EXPECT_FALSE(player->CanQuack());
    TapAt(floorPoint);
    Step(10);
    EXPECT_FALSE(player->OnPath);
    // Once the quack is over, the same tap at the same point must work. That shows it was the
    // quack, not the spot, that held back the first one.
    ASSERT_TRUE(StepUntil([&] { return player->CanQuack(); }, 1.2));
    TapAt(floorPoint);
    Step(10);
    EXPECT_TRUE(player->OnPath);
}

TEST_F(PlayerController, AShortHoldIsATapALongHoldFollowsTheFingerAndLiftingStops) {
    PressAt(floorPoint);
    // 24 frames less one is 23, about 0.38 s at 60 frames a second: short of the 0.5 s from which
    // a hold re-paths.
    Step(static_cast<int>(0.4 * 60) - 1);
    Lift();
    Step(5);
    ASSERT_TRUE(player->OnPath) << "a hold of 0.4 s walks like a tap";
    // The first walk has to be finished here, or OnPath after the second press could still come
    // from it.
    ASSERT_TRUE(StepUntil([&] { return GroundDistance(floorPoint) < 0.5f && !player->OnPath; }, 4));

    const glm::vec3 farPoint(-6.0f, 0.0f, -4.0f);
    PressAt(farPoint);
    Step(static_cast<int>(1.0 * 60));
    EXPECT_TRUE(player->OnPath) << "re-paths toward the finger from 0.5 s on";
    Lift();
    Step(2);
    EXPECT_FALSE(player->OnPath) << "lifting the finger ends a hold walk";
    // Arriving would clear OnPath as well, so the remaining distance proves that the walk was cut
    // short.
    EXPECT_GT(GroundDistance(farPoint), 1.0f);
}

TEST_F(PlayerController, AMovementKeyCancelsAPathExceptDuringAConversationOrASequence) {
    const struct {
        bool inDialogue;
        bool inCutscene;
        bool keepsPath;
    } cases[] = {{false, false, false}, {true, false, true}, {false, true, true}};
    for (const auto& c : cases) {
        player->pather->FindAndStartPath({-8.0f, 0.0f, -4.0f}, game::MovingUnit::FacingDirection::None);
        // Without a path under way there would be nothing for the key to cancel, and the first
        // case would pass for the wrong reason.
        ASSERT_TRUE(StepUntil([&] { return player->OnPath; }, 1));
        game::DialogueService::InDialogue = c.inDialogue;
        game::TriggerService::InCutscene = c.inCutscene;
        Key(true);
        Step(2);
        EXPECT_EQ(player->OnPath, c.keepsPath) << c.inDialogue << " " << c.inCutscene;
        // Both flags are static and shared by the cases, so they are cleared, and the unit and its
        // pather stopped, before the next one.
        game::DialogueService::InDialogue = false;
        game::TriggerService::InCutscene = false;
        Key(false);
        Step();
        player->StopPath();
        player->pather->StopPath();
    }
}

TEST_F(PlayerController, AfterTwentyQuietSecondsTheDetectiveIdlesUntilInputEndsIt) {
    ASSERT_TRUE(StepUntil([&] { return player->isIdling(); }, 21));
    Step(60);
    EXPECT_TRUE(player->isIdling());
    Key(true);
    Step(2);
    EXPECT_FALSE(player->isIdling());
    EXPECT_EQ(player->idleCapacitor(), 0.0f);
}

TEST_F(PlayerController, ATeleportToOneOneOneLandsOnTheSafePositionAndAFallReturnsThere) {
    // Copied before the teleports, so later changes to the static cannot shift what the checks
    // compare with.
    const glm::vec3 safe = PlayerUnit::lastTeleportPosition;
    EXPECT_NE(safe, glm::vec3(0.0f));
    player->TeleportToPosition({5, 0.5f, -4}, game::MovingUnit::FacingDirection::Left);
    player->TeleportToPosition({1, 1, 1}, game::MovingUnit::FacingDirection::Left);
    EXPECT_EQ(At(), safe);

    player->TeleportToPosition({5, -12, -4}, game::MovingUnit::FacingDirection::Left);
    Step(3);
    EXPECT_LT(glm::distance(At(), safe), 0.2f);
}

TEST(PlayerPush, EachPartOfThePushCountsOnlyBeyondAHalf) {
    const struct {
        glm::vec3 offset;
        glm::vec3 impulse;
    } cases[] = {
        {{1, 0, 1}, {1, 0, 1}},        // 45 degrees: both parts round up
        {{0.5f, 0, 0.8660254f}, {0, 0, 1}},  // the x part is exactly 0.5: halves go to even
        {{-3, 2, 0}, {-1, 0, 0}},       // height does not count
        {{0, 0, 0}, {0, 0, 0}},
    };
    // For {1, 0, 1} both parts of the unit direction are 0.707 and round to 1. A zero offset has
    // no direction and must give zero, not a division by zero.
    for (const auto& c : cases) EXPECT_EQ(PlayerUnit::PushDirection(c.offset), c.impulse) << c.offset.x;
}

}  // namespace
