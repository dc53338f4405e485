// The crocodile follower and the characters' path pauses on a small scene: a floor with a path
// grid, the detective with its follower spot, the crocodile with its talk volume, and a walking
// character. Frames are stepped for real.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Gameplay/Units/CrocUnit.h"
#include "game/Gameplay/Units/PlayerUnit.h"
#include "game/Interaction/InteractObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using game::CrocUnit;
using game::PlayerUnit;

// The detective stays at the origin in these tests, so the crocodile's x position is also its
// distance from the detective.
class Follower : public testsupport::EngineFixture {
protected:
    // The conversations and the check are written before the scene is loaded because the scene
    // refers to them by name. The steps at the end let the components start, which is when the
    // walker's changer picks "chosen".
    void SetUp() override {
        content().Write("resources/Conversations/walker.txt", "SPEECH\nsection start\n{\nDuck = Hello.\n}\n");
        content().Write("resources/Conversations/chosen.txt", "SPEECH\nsection start\n{\nDuck = Chosen.\n}\n");
        content().Write("resources/Checks/yes.json", R"({"type": "CheckAlwaysTrue", "fields": {}})");
        LoadScene("Area", R"({"objects": [
            {"name": "Floor", "layer": 6, "position": [0, -0.1, 0], "components": [
                {"type": "BoxCollider", "fields": {"size": [40, 0.2, 40]}}]},
            {"name": "Grid", "components": [{"type": "NavGrid", "fields": {"width": 80, "depth": 80, "nodeSize": 0.5}}]},
            {"name": "Detective", "tag": "Player", "position": [0, 0.5, 0], "components": [
                {"type": "CharacterController", "fields": {"radius": 0.35, "height": 1.0}},
                {"type": "InteractionChecker"},
                {"type": "PlayerUnit", "fields": {"followerPosition": "Detective/FollowerPosition"}},
                {"type": "Seeker"}, {"type": "CustomPather"}],
             "children": [{"name": "FollowerPosition"}]},
            {"name": "Croc", "tag": "Freddy", "layer": 2, "position": [3, 0.5, 0], "components": [
                {"type": "CharacterController", "fields": {"radius": 0.4, "height": 1.0}},
                {"type": "CrocUnit", "fields": {"InteractCollider": "Croc/Talk"}}, {"type": "Seeker"}, {"type": "CustomPather"}],
             "children": [{"name": "Talk"}]},
            {"name": "Walker", "position": [-8, 0.5, -8], "components": [
                {"type": "CharacterController", "fields": {"radius": 0.35, "height": 1.0}},
                {"type": "NPCUnit", "fields": {"interact": "Walker/Talk", "conversationChanger": "Walker/Talk",
                                               "PauseOnPathChance": 1}}],
             "children": [{"name": "Talk", "components": [
                 {"type": "InteractObject", "fields": {"conversationAsset": "walker"}},
                 {"type": "ChangeConversationOnStart", "fields": {"interact": "Walker/Talk", "conversations": [
                     {"conversationAsset": "chosen", "check": "yes"}]}}]}]}]})");
        Step(5);
    }
    static CrocUnit& Croc() { return *CrocUnit::Instance; }
    static PlayerUnit& Detective() { return *PlayerUnit::Instance; }
    // Inactive objects are searched too, because the talk object is switched off in one of the two
    // states asked about.
    static bool TalkOn() { return engine::GameObject::FindIncludingInactive("Croc/Talk")->activeSelf(); }
    static void PlaceCroc(float distance) {
        Croc().TeleportToPosition({distance, 0.5f, 0.0f}, game::MovingUnit::FacingDirection::Left);
    }
    // Sixty frames make a second and a part of a frame is cut off: 1.5 s is 90 frames.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60)); }
};

TEST_F(Follower, FollowsBeyond4Point5UnitsWithItsTalkVolumeOffAndGetsItBackAfterTheWalk) {
    // The two placements lie on either side of the 4.5 limit, so a changed limit or a wrong
    // comparison fails one of them.
    PlaceCroc(4.4f);
    Step(10);
    EXPECT_FALSE(Croc().OnPath) << "4.4 units: it stays";
    EXPECT_TRUE(TalkOn());

    PlaceCroc(4.6f);
    Step(3);
    EXPECT_FALSE(TalkOn()) << "following, it cannot be talked to";
    ASSERT_TRUE([&] {
        // Waits up to 300 frames, or 5 s. The distance is part of the condition so that a moment
        // without a path does not end the wait while the crocodile is still far off.
        for (int i = 0; i < 60 * 5 && (Croc().OnPath || Croc().GetDistanceFromPlayer() > 2.5f); ++i) Step();
        return !Croc().OnPath;
    }());
    EXPECT_NEAR(Croc().GetDistanceFromPlayer(), 2.0f, 0.5f) << "it stops 2 units short";
    // 0.6 s is 36 frames, still short of the 0.66 s delay; six more make 42 frames, or 0.7 s, just
    // past it.
    Step(static_cast<int>(0.6 * 60));
    EXPECT_FALSE(TalkOn());
    Step(6);
    EXPECT_TRUE(TalkOn()) << "0.66 s after the walk";
}

TEST_F(Follower, NeitherFollowsNorTurnsDuringAConversation) {
    // Eight units is well beyond the follow limit, so the dialogue flag is what holds the
    // crocodile back.
    PlaceCroc(8.0f);
    // Right points away from the detective at x 0. Any turn toward the player during the
    // conversation would therefore change the direction and be noticed.
    Croc().SetDirectionForConversation(game::MovingUnit::FacingDirection::Right);
    game::DialogueService::InDialogue = true;
    Step(20);
    // The flag is static and would outlive this test, so it is put back before the checks.
    game::DialogueService::InDialogue = false;
    EXPECT_FALSE(Croc().OnPath);
    EXPECT_EQ(Croc().currentDirection, game::MovingUnit::FacingDirection::Right);
    Step(3);
    EXPECT_TRUE(Croc().OnPath) << "after it, the walk starts";
}

TEST_F(Follower, AQuackWithinReachStartlesOnceAndASecondQuackRestartsTheCooldown) {
    struct Case {
        float distance;
        bool startled;
    };
    // The case out of reach has to come first: once startled, the crocodile stays so for 44 s and
    // the false case could not be seen.
    for (const Case c : {Case{4.7f, false}, Case{4.6f, true}}) {
        game::DialogueService::InDialogue = true;  // keeps the crocodile where it is placed
        PlaceCroc(c.distance);
        Step(2);
        PlayerUnit::OnQuack.Invoke();
        EXPECT_EQ(Croc().wasStartled(), c.startled) << c.distance;
    }
    StepSeconds(30.0);
    PlayerUnit::OnQuack.Invoke();
    EXPECT_TRUE(Croc().wasStartled());
    // The capacitor counts up from the last quack, so a value near zero 30 s after the first one
    // means that it began again.
    EXPECT_LT(Croc().startleCapacitor(), 0.1f) << "the second quack restarts the 44 s";
    // This is 43 s after the second quack but 73 s after the first. Being startled still is
    // possible just because the time was restarted; 1.5 s more makes 44.5 and ends it.
    StepSeconds(43.0);
    EXPECT_TRUE(Croc().wasStartled());
    StepSeconds(1.5);
    EXPECT_FALSE(Croc().wasStartled());
    game::DialogueService::InDialogue = false;
}

TEST_F(Follower, ACharacterWithPauseChanceOnePausesAtEveryPathPointForOneToTwoSeconds) {
    auto* walker = engine::GameObject::Find("Walker")->GetComponent<game::NPCUnit>();
    walker->StartPath({{-6, 0.5f, -8}, {-4, 0.5f, -8}, {-2, 0.5f, -8}}, game::MovingUnit::FacingDirection::None, false,
                      false, false, false, 0.0f);
    int pauses = 0;
    int pausedFrames = 0;
    bool wasPaused = false;
    // The limit of 720 frames, or 12 s, keeps a walker that never arrives from hanging the test;
    // the check after the loop then fails.
    for (int i = 0; i < 60 * 12 && walker->OnPath; ++i) {
        Step();
        // Counts the change from walking to paused and not the paused frames, so a pause lasting
        // 80 frames is one pause.
        pauses += walker->OnPathPaused && !wasPaused;
        if (walker->OnPathPaused) ++pausedFrames;
        wasPaused = walker->OnPathPaused;
    }
    EXPECT_FALSE(walker->OnPath);
    EXPECT_GE(pauses, 2);
    // One to two seconds is 60 to 120 frames a pause, with two frames of slack for the whole walk.
    // Two pauses may thus take 118 to 242 frames.
    EXPECT_GE(pausedFrames, pauses * 60 - 2);
    EXPECT_LE(pausedFrames, pauses * 120 + 2);
}

TEST_F(Follower, ARestoredCharacterGivesTheSavedConversationOnlyToAnActiveTalkObject) {
    auto* walker = engine::GameObject::Find("Walker")->GetComponent<game::NPCUnit>();
    // The talk object itself names "walker", so reading "chosen" shows that the changer has
    // already replaced it.
    EXPECT_EQ(walker->interact->conversationName(), "chosen") << "the changer chose at the start";
    EXPECT_EQ(walker->Save().Conversation, "chosen");
    walker->interact->gameObject()->SetActive(false);
    // With the talk object off, the saved conversation is not handed over, but the rest of the
    // load still happens: the position is set and the character counts as loaded.
    walker->Load(game::NPCUnitData({-5, 0.5f, -5}, "saved"));
    EXPECT_NE(walker->interact->conversationName(), "saved");
    EXPECT_EQ(walker->transform()->localPosition(), glm::vec3(-5, 0.5f, -5));
    EXPECT_TRUE(walker->loaded());
    walker->interact->gameObject()->SetActive(true);
    // The changer is removed as well as the talk object switched on, so this half covers an active
    // object with no changer; it does not show what the two do together.
    walker->conversationChanger = nullptr;
    walker->Load(game::NPCUnitData({-5, 0.5f, -5}, "saved"));
    EXPECT_EQ(walker->interact->conversationName(), "saved");
}

}  // namespace
