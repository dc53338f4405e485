// The props of the lake shore, on the real Lake scene: what the bottle, the paper ball, the beach
// ball and the swing sound when they are kicked or bumped, with their cooldowns; how a restored
// prop is put back (released to physics only when it had moved, marked fallen by a rotation);
// the goal that only the beach ball wins; and the litter bin's scripted fall, which spills its
// paper ball.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioEmitter.h"
#include "engine/audio/AudioEventInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/Audio/AudioClipPlayer.h"
#include "game/Gameplay/PlayerSystems/Achievements/AchievementService.h"
#include "game/Gameplay/Units/PlayerUnit.h"
#include "game/Gameplay/Units/PushableBeachBall.h"
#include "game/Gameplay/Units/PushableUnit.h"
#include "game/Gameplay/Units/ScriptedPushUnit.h"
#include "game/Gameplay/Units/SwingableUnit.h"
#include "tests/support/ServicesFixture.h"

namespace {

// Finds the lake's props by name and judges them by the events newly heard, the parameters on
// their audio players, and their bodies and transforms. The sound and restore tests call OnPush,
// the collision callbacks or Load directly with chosen values, while the hinge, goal and bin tests
// let stepped frames do the work. Heard moves a mark along the list of events, so a call uses up
// what it returns. The props keep their cooldowns between calls, which is why waits stand before a
// sound that is expected again.
constexpr const char* kKick = "event:/Props/paperball_kick";
constexpr const char* kBottleHit = "event:/Props/bottle_hit_surface";
constexpr const char* kSplatter = "event:/Props/bottle_water_splatter";

class LakeProps : public menusvc::ServicesFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(EnterArea("Lake"));
        // Without this wait the first push of a test would fall into the opening silence and its
        // expected sound would be missing.
        StepSeconds(0.7);  // props first sound 0.65 s after they were made
        // Whatever sounded while the area was entered lies before this mark and is not reported by
        // Heard.
        heardBefore_ = HeardEvents().size();
    }

    template <class T>
    static T& Prop(const char* name) {
        T* found = engine::GameObject::Find(name)->GetComponent<T>();
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    static game::PushableUnit& Bottle() { return Prop<game::PushableUnit>("LemonadeBottle"); }

    /// The events heard since the last call (or since the lake was ready); sounds reach the
    /// speakers at the end of the frame.
    std::vector<std::string> Heard() {
        Step();
        const std::vector<std::string> all = HeardEvents();
        // Copies the tail past the mark: with 5 events heard before and 7 now, the last two are
        // returned.
        std::vector<std::string> fresh(all.begin() + static_cast<long>(heardBefore_), all.end());
        heardBefore_ = all.size();
        return fresh;
    }
    /// A parameter of the player that last started `event`.
    static float ParameterOf(const std::string& event, const std::string& parameter) {
        // Stays -1 when no player has a live instance of the event. The tests expect 0, 1, 4 or 5,
        // so a missing sound cannot pass for a value.
        float value = -1.0f;
        for (game::AudioClipPlayer* player : engine::GameObject::FindObjectsOfType<game::AudioClipPlayer>()) {
            const auto& instance = player->emitter ? player->emitter->Instance() : nullptr;
            if (instance && player->emitter->eventPath == event) value = instance->GetParameter(parameter);
        }
        return value;
    }
    // Builds a collision by hand with the other object and the relative velocity filled in; the
    // remaining fields keep their defaults. The velocity can thus be set exactly at a threshold,
    // which real physics would not hit reliably.
    static engine::Collision HitBy(const char* object, const glm::vec3& relativeVelocity) {
        engine::Collision collision;
        collision.gameObject = engine::GameObject::Find(object);
        collision.relativeVelocity = relativeVelocity;
        return collision;
    }

private:
    std::size_t heardBefore_ = 0;
};

TEST_F(LakeProps, AKickSoundsAtMostOnceEveryStretchOfCooldown) {
    game::PushableUnit& ball = Prop<game::PushableUnit>("PaperBall");
    ball.OnPush(4.0f);
    ball.OnPush(4.0f);
    EXPECT_EQ(Heard(), std::vector<std::string>{kKick}) << "two pushes within 0.65 s sound once";
    StepSeconds(0.5);
    ball.OnPush(4.0f);
    EXPECT_TRUE(Heard().empty());
    // About 0.7 s have now passed since the first kick, but only 0.2 s since the silent push. The
    // sound below therefore also shows that a push made during the cooldown does not restart it.
    StepSeconds(0.2);
    ball.OnPush(4.0f);
    EXPECT_EQ(Heard(), std::vector<std::string>{kKick});
}

TEST_F(LakeProps, ABottleKickSoundsByHowHardAndWhereItLies) {
    struct Case {
        const char* what;
        // Passed to OnPush as it is: 25 stands for a speed of 5, and 24.9 lies just under it.
        float squaredSpeed;
        bool inWater;
        bool noFallOver;
        std::vector<std::string> sounds;
        // The KickForce parameter has two values here: 0 below a squared speed of 25, and 1 from
        // 25 on.
        float kickForce;
    };
    const Case cases[] = {
        {"a soft kick on the meadow", 24.9f, false, false, {kKick, kBottleHit}, 0.0f},
        {"a kick at exactly 25 is hard", 25.0f, false, false, {kKick, kBottleHit}, 1.0f},
        {"in the water it splashes too", 30.0f, true, false, {kKick, kBottleHit, kSplatter}, 1.0f},
        {"a bottle that never falls over only kicks", 30.0f, true, true, {kKick}, 1.0f},
    };
    for (const Case& c : cases) {
        game::PushableUnit& bottle = Bottle();
        // The same bottle serves all the cases, so both flags are set anew and nothing carries
        // over from the case before.
        bottle.InWater = c.inWater;
        bottle.noFallOver = c.noFallOver;
        bottle.OnPush(c.squaredSpeed);
        EXPECT_EQ(Heard(), c.sounds) << c.what;
        EXPECT_EQ(ParameterOf(kKick, "KickForce"), c.kickForce) << c.what;
        // A bottle that does not fall over makes no surface hit, so there is no new Surface value
        // to read.
        if (!c.noFallOver) {
            EXPECT_EQ(ParameterOf(kBottleHit, "Surface"), c.inWater ? 5.0f : 4.0f) << c.what << ": puddle or grass";
        }
        StepSeconds(0.7);
        // Discards anything that sounded during the wait, so the next case compares just its own
        // sounds.
        Heard();
    }
}

TEST_F(LakeProps, ARestoredPropIsReleasedOnlyWhenItHadMovedAndARotationMarksItFallen) {
    game::PushableUnit& ball = Prop<game::PushableUnit>("PaperBall");
    engine::Rigidbody& body = Prop<engine::Rigidbody>("PaperBall");
    ASSERT_TRUE(body.isKinematic()) << "it waits inside the bin";
    const glm::vec3 authored = ball.transform()->localPosition();

    // The order of the three loads matters. A zero rotation is tried first while the ball is not
    // fallen and again after it has been marked, and leaves the state alone both times.
    ball.Load(game::PushableUnitData(authored, glm::vec3(0.0f)));
    EXPECT_TRUE(body.isKinematic()) << "restored where it stands";
    EXPECT_FALSE(ball.fallenOver()) << "a zero rotation leaves the fallen state as it was";

    // One load carries both changes: the 1.5 units along x release the body, and the 90 degrees
    // about z mark it as fallen.
    ball.Load(game::PushableUnitData(authored + glm::vec3(1.5f, 0.0f, 0.0f), glm::vec3(0.0f, 0.0f, 90.0f)));
    EXPECT_FALSE(body.isKinematic()) << "restored elsewhere: under physics again";
    EXPECT_TRUE(ball.fallenOver());
    EXPECT_NEAR(ball.transform()->localPosition().x, authored.x + 1.5f, 1e-5f);
    ball.Load(game::PushableUnitData(authored, glm::vec3(0.0f)));
    EXPECT_TRUE(ball.fallenOver()) << "standing it up again does not clear it";
}

TEST_F(LakeProps, TheBeachBallSoundsOnHardHitsButNotOnTheFloorAndRestsAfterEach) {
    game::PushableBeachBall& ball = Prop<game::PushableBeachBall>("velt2_lak_beachBall01");
    // At 9 this hit is well above the speed limit, so the silence can only be due to the floor.
    ball.OnCollisionEnter(HitBy("Floor_Grass_Meadow", {0.0f, 9.0f, 0.0f}));
    ball.OnCollisionEnter(HitBy("Fence_East", {4.8f, 0.0f, 0.0f}));
    EXPECT_TRUE(Heard().empty()) << "the floor, and a hit no faster than 4.8";
    // The first hit at 5.0 sounds. The second hit and the push follow within the same rest, which
    // shows that hits and kicks share one cooldown.
    ball.OnCollisionEnter(HitBy("Fence_East", {5.0f, 0.0f, 0.0f}));
    ball.OnCollisionEnter(HitBy("Fence_East", {5.0f, 0.0f, 0.0f}));
    ball.OnPush(30.0f);
    EXPECT_EQ(Heard(), std::vector<std::string>{"event:/Props/beachball_hit_surface"}) << "then quiet for 0.4 s";
    StepSeconds(0.45);
    ball.OnPush(30.0f);
    EXPECT_EQ(Heard(), std::vector<std::string>{"event:/Props/beachball_kick"});
}

TEST_F(LakeProps, OnlyTheBeachBallRolledIntoTheGoalWinsTheAchievement) {
    const glm::vec3 goal = engine::GameObject::Find("Goal")->transform()->position();
    engine::GameObject::Find("LemonadeBottle")->transform()->setPosition(goal);
    // Frames are needed for the goal to notice what was placed in it. The bottle goes first
    // because an achievement unlocked by the ball would make this check meaningless.
    Step(5);
    EXPECT_FALSE(game::AchievementService::IsUnlocked("Achievement.Time")) << "a bottle is no beach ball";
    engine::GameObject::Find("velt2_lak_beachBall01")->transform()->setPosition(goal);
    Step(5);
    EXPECT_TRUE(game::AchievementService::IsUnlocked("Achievement.Time"));
}

TEST_F(LakeProps, TheSwingSoundsAPushAndABumpEachOnItsOwnCooldown) {
    game::SwingableUnit& swing = Prop<game::SwingableUnit>("Swing");
    swing.OnCollisionEnter(HitBy("Detective", glm::vec3(1.0f)));
    EXPECT_TRUE(swing.touchingNPC());
    // The push follows the bump with no time between them, so the cooldown the bump began keeps it
    // silent.
    swing.OnPush(4.0f);
    EXPECT_EQ(Heard(), std::vector<std::string>{"event:/Props/swing_stop"}) << "the bump used the sound";
    swing.OnCollisionExit(HitBy("Detective", glm::vec3(1.0f)));
    EXPECT_FALSE(swing.touchingNPC());
    swing.OnCollisionEnter(HitBy("Fence_East", glm::vec3(1.0f)));
    EXPECT_FALSE(swing.touchingNPC()) << "only the detective and the crocodile count";
    StepSeconds(0.7);
    swing.OnPush(4.0f);
    // This call also covers the time of the fence bump, so the single event shows that the bump
    // made no sound of its own.
    EXPECT_EQ(Heard(), std::vector<std::string>{"event:/Props/swing_push"});
}

TEST_F(LakeProps, TheSwingHangsOnItsHingeAndSwingsWhenPushed) {
    engine::Rigidbody& seat = Prop<engine::Rigidbody>("Swing");
    game::SwingableUnit& swing = Prop<game::SwingableUnit>("Swing");
    const glm::vec3 hanging = seat.transform()->position();
    seat.AddForce({0.0f, 0.0f, 2.0f}, engine::ForceMode::Impulse);
    float widest = 0.0f;
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        const float angle = swing.SwingAngle();
        // Angles run from 0 to 360, so a small swing backwards reads as almost a full circle.
        // Taking the shorter way round turns 350 into 10 and measures both directions alike.
        widest = std::max(widest, std::min(angle, 360.0f - angle));
    }
    EXPECT_GT(widest, 15.0f) << "it swings out";
    EXPECT_LT(glm::distance(seat.transform()->position(), hanging), 2.5f) << "and stays on its ropes";
    // The swing is given time to lose its energy. The tolerance then drops from 2.5 to 0.1, which
    // it meets only close to its resting place.
    StepSeconds(15);
    EXPECT_LT(glm::distance(seat.transform()->position(), hanging), 0.1f) << "until it hangs still again";
}

TEST_F(LakeProps, TheLitterBinFallsOverOnceAndSpillsItsPaperBall) {
    int pushedOver = 0;
    game::ScriptedPushUnit::OnPushedOver.Add([&] { ++pushedOver; });
    game::ScriptedPushUnit& bin = Prop<game::ScriptedPushUnit>("LitterBin");
    engine::Rigidbody& paper = Prop<engine::Rigidbody>("PaperBall");
    ASSERT_TRUE(paper.isKinematic()) << "it waits inside the bin";

    // Putting the detective beside the bin is what sets off the fall, so the listener has to be
    // added before this.
    game::PlayerUnit::Instance->TeleportToPosition({-2.9f, 0.5f, -1.2f}, game::MovingUnit::FacingDirection::Right);
    Step(3);
    // Kept in a variable because a second call would return a different list. The fall is counted,
    // not compared with the whole list, since other sounds may occur in the same frames.
    const std::vector<std::string> heard = Heard();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "event:/Props/bin_fall"), 1);
    StepSeconds(0.4);
    EXPECT_LT(glm::distance(bin.transform()->localPosition(), bin.endPosition), 1e-4f);
    // 280 degrees is the same as -80: the bin has tipped over about z.
    EXPECT_NEAR(bin.transform()->localEulerAngles().z, 280.0f, 0.01f);
    EXPECT_FALSE(paper.isKinematic());
    EXPECT_EQ(pushedOver, 1) << "a bin that falls outside the apartment";
}

}  // namespace
