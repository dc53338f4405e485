// What tweens move: transforms, colours, shakes and punches; their clocks (scaled, unscaled,
// paused); eases; targets that die under them; and the reserved storage.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Ease;
using engine::Easing;
using engine::Sequence;
using engine::Tween;
using engine::Tweens;

// The tests animate the transform of one "Box" object, or local variables reached through getters
// and setters, then advance frames and compare the result. Most durations are half a second or a
// second, and the tests often step 31 or 61 frames, one more than needed, so that rounding cannot
// leave a tween unfinished. Callbacks capture test locals by reference, so their tweens have to
// end, or lose their target, before those locals go. The box belongs to the object and must not be
// used once that is destroyed.
class TweenTargets : public testsupport::EngineFixture {
protected:
    TweenTargets() {
        object = engine::GameObject::Create("Box");
        box = object->transform();
    }
    engine::GameObject* object;
    engine::Transform* box;
};

// The axes are checked one by one, so a failure names the one that is off. A tolerance of 0
// demands exact equality, which the shake test uses for the resting place.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Angles a hair apart can read as 359.99 and 0.01, so callers that compare near zero wrap the
// result first.
float ZDegrees(const engine::Transform& t) { return t.localEulerAngles().z; }

TEST_F(TweenTargets, TransformShortcutsReachTheirEndsAndLeaveOtherAxesAlone) {
    box->setLocalPosition({1, 2, 3});
    box->setLocalScale({1, 1, 1});
    Tweens::MoveLocalX(*box, 5, 0.5f);
    Tweens::ScaleLocalY(*box, 3, 0.5f);
    Step(31);
    ExpectNear(box->localPosition(), {5, 2, 3});
    ExpectNear(box->localScale(), {1, 3, 1});
    // The second round starts from where the first one ended, {5, 2, 3}, and a single number
    // scales all three axes.
    Tweens::MoveLocal(*box, {0, 0, 0}, 0.5f);
    Tweens::ScaleLocal(*box, 2.0f, 0.5f);
    Step(31);
    ExpectNear(box->localPosition(), {0, 0, 0});
    ExpectNear(box->localScale(), {2, 2, 2});
}

TEST_F(TweenTargets, WorldMovesUnderAParentAndRelativeWorldY) {
    auto* parent = engine::GameObject::Create("Parent");
    parent->transform()->setLocalPosition({10, 10, 0});
    object->SetParent(parent, false);
    box->setLocalPosition({0, 0, 0});
    Tweens::MoveX(*box, 4, 0.5f);
    // The box starts at the parent's origin, world {10, 10, 0}. X goes to 4 and y to 10 - 3 = 7,
    // which is {-6, -3, 0} seen from the parent. Both tweens write the same position at once, so
    // neither may undo the other's axis.
    Tweens::MoveY(*box, -3, 0.5f).SetRelative();
    Step(31);
    ExpectNear(box->position(), {4, 7, 0});
    ExpectNear(box->localPosition(), {-6, -3, 0});
}

TEST_F(TweenTargets, RotateLocalTakesTheShortWayRound) {
    box->setLocalEulerAngles({0, 0, 350});
    Tweens::RotateLocal(*box, {0, 0, 10}, 1).SetEase(Ease::Linear);
    Step(30);
    // Going up from 350 to 370 passes 0 halfway, while the long way down would pass 180. The wrap
    // maps angles to -180..180, so 359.97 reads as -0.03 and not as a large error.
    EXPECT_NEAR(std::fmod(ZDegrees(*box) + 180.0f, 360.0f) - 180.0f, 0.0f, 0.05f);
    Step(31);
    EXPECT_NEAR(ZDegrees(*box), 10.0f, 0.05f);
}

TEST_F(TweenTargets, RotateLocalByKeepsTurnsBeyondAFullCircle) {
    float turned = 0.0f, last = 0.0f;
    Tweens::RotateLocalBy(*box, {0, 0, 720}, 1).SetEase(Ease::Linear).OnUpdate([&] {
        const float z = ZDegrees(*box);
        // The end angle alone cannot tell two turns from none, so the turn of each frame is
        // summed. A frame turns 720 / 60 = 12 degrees; from 348 to 0 the difference is -348, which
        // remainder brings back to 12. This holds only while a frame turns less than half a
        // circle.
        turned += std::remainder(z - last, 360.0f);
        last = z;
    });
    Step(15);
    EXPECT_NEAR(ZDegrees(*box), 180.0f, 0.05f);
    Step(46);
    EXPECT_NEAR(std::remainder(ZDegrees(*box), 360.0f), 0.0f, 0.05f);
    EXPECT_NEAR(turned, 720.0f, 0.1f) << "two whole turns";
}

TEST_F(TweenTargets, ColourAndValueTweensThroughCallbacks) {
    engine::Color colour{0, 0, 0, 0};
    Tweens::To(object, [&] { return colour; }, [&](const engine::Color& c) { colour = c; }, engine::Color{1, 0.5f, 0, 1},
               0.5f);
    std::vector<int> frames;
    // The cast cuts off the fraction, so the last value has to be 4 itself: 3.999 would be stored
    // as 3.
    Tweens::Value(0, 4, 0.5f, [&](float v) { frames.push_back(static_cast<int>(v)); });
    Step(31);
    EXPECT_EQ(colour, (engine::Color{1, 0.5f, 0, 1}));
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.back(), 4);
}

TEST_F(TweenTargets, ScaledStandsStillWhilePausedAndUnscaledRunsOn) {
    float scaled = 0.0f, unscaled = 0.0f;
    // The float is captured through a pointer held by value, because the parameter v is gone once
    // the lambda returns while the tween still runs.
    auto make = [](float& v) {
        float* p = &v;
        return Tweens::To(nullptr, [p] { return *p; }, [p](float n) { *p = n; }, 1, 1).SetEase(Ease::Linear);
    };
    Sequence a = Tweens::CreateSequence();
    a.Append(make(scaled));
    Sequence b = Tweens::CreateSequence();
    // The clock is set on the sequence, and the tween inside it follows.
    b.Append(make(unscaled)).SetUnscaled();
    bool scaledCall = false, unscaledCall = false;
    // Due at frame 45, so neither call has run when time is stopped after 30 frames. The unscaled
    // one comes due while the scale is 0, the scaled one 15 frames after it is back at 1.
    Tweens::DelayedCall(0.75f, [&] { scaledCall = true; });
    Tweens::DelayedCall(0.75f, [&] { unscaledCall = true; }, engine::TweenTime::Unscaled);
    Step(30);
    engine::Time::setTimeScale(0.0f);
    Step(30);
    EXPECT_NEAR(scaled, 0.5f, 1e-4f);
    EXPECT_NEAR(unscaled, 1.0f, 1e-4f);
    EXPECT_FALSE(scaledCall);
    EXPECT_TRUE(unscaledCall);
    EXPECT_TRUE(a.IsPlaying()) << "paused time is not a paused tween";
    engine::Time::setTimeScale(1.0f);
    Step(31);
    EXPECT_NEAR(scaled, 1.0f, 1e-4f);
    EXPECT_TRUE(scaledCall);
}

TEST_F(TweenTargets, ADestroyedTargetIsNeverTouchedAgain) {
    bool completed = false, killed = false;
    // A tween that stands alone is dropped with its target and runs neither callback. The sequence
    // below only loses the step and goes on to its action.
    Tweens::MoveLocalX(*box, 5, 1).OnComplete([&] { completed = true; }).OnKill([&] { killed = true; });
    auto* other = engine::GameObject::Create("Other");
    std::vector<std::string> log;
    Sequence s = Tweens::CreateSequence();
    s.Append(Tweens::ScaleLocal(*other->transform(), 3.0f, 0.5f)).AppendCallback([&] { log.push_back("after"); });
    Step(10);
    engine::GameObject::Destroy(object);
    engine::GameObject::Destroy(other);
    Step(60);  // under the sanitizers, any touch of the removed transforms fails here
    EXPECT_FALSE(completed);
    EXPECT_FALSE(killed);
    EXPECT_EQ(engine::TweenManager::Current()->PlayingCount(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"after"})) << "inside a sequence only that step is skipped";
}

TEST_F(TweenTargets, ALinkedSequenceStopsWithItsObject) {
    int updates = 0;
    Sequence s = Tweens::CreateSequence();
    // An interval has no target of its own, so only the link can end this sequence early. It lasts
    // 60 frames and would otherwise count 10 updates.
    s.AppendInterval(1).OnUpdate([&] { ++updates; }).SetLink(object);
    Step(5);
    engine::GameObject::Destroy(object);
    Step(5);
    EXPECT_EQ(updates, 5);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTargets, ShakesAreRepeatableBoundedAndEndWhereTheyStarted) {
    auto run = [&](const engine::ShakeOptions& options) {
        // The seed and the position are both reset before the shake is made, so two runs with
        // equal options begin from the same state.
        engine::Random::InitState(7);
        box->setLocalPosition({10, 20, 0});
        std::vector<glm::vec3> path;
        Tweens::ShakeLocalPosition(*box, 1, options).SetEase(Ease::Linear).OnUpdate([&] {
            path.push_back(box->localPosition());
        });
        Step(61);
        return path;
    };
    engine::ShakeOptions options;
    options.strength = {4, 2, 0};
    const auto first = run(options);
    const auto second = run(options);
    // One point for each of the 60 frames of the shake, the last being the return to rest. The
    // spare frame that follows adds none.
    ASSERT_EQ(first.size(), 60u);
    EXPECT_EQ(first, second) << "the same seed gives the same shake";
    ExpectNear(first.back(), {10, 20, 0}, 0.0f);
    bool moved = false;
    for (const glm::vec3& p : first) {
        EXPECT_LE(std::abs(p.x - 10), 4.0f + 1e-4f);
        EXPECT_LE(std::abs(p.y - 20), 2.0f + 1e-4f);
        EXPECT_EQ(p.z, 0.0f);
        // The bounds alone would also hold for a shake that never moved, so at least one point
        // must lie clearly away from rest.
        moved = moved || glm::length(p - glm::vec3(10, 20, 0)) > 0.5f;
    }
    EXPECT_TRUE(moved);
    options.snapping = true;
    options.fadeOut = false;
    options.harmonic = true;
    for (const glm::vec3& p : run(options)) {
        // The resting place, 10 and 20, is whole too, so the final point passes as well.
        EXPECT_EQ(p.x, std::round(p.x));
        EXPECT_EQ(p.y, std::round(p.y));
    }
}

TEST_F(TweenTargets, AShakeOfA2DValueStaysInItsPlane) {
    glm::vec2 anchored{5, 5};
    engine::ShakeOptions options;
    // The z strength has no place in a 2D value and must not upset the other two.
    options.strength = {3, 3, 3};
    Tweens::Shake(object, [&] { return anchored; }, [&](const glm::vec2& v) { anchored = v; }, 0.5f, options);
    Step(15);
    EXPECT_NE(anchored, glm::vec2(5, 5));
    Step(16);
    EXPECT_EQ(anchored, glm::vec2(5, 5));
}

TEST_F(TweenTargets, APunchSwingsOutAndBackToRest) {
    struct Case {
        float elasticity;
        bool goesPast;
    };
    for (const Case c : {Case{1.0f, true}, Case{0.0f, false}}) {
        box->setLocalEulerAngles({0, 0, 0});
        float highest = 0.0f, lowest = 0.0f;
        Tweens::PunchLocalRotation(*box, {0, 0, 30}, 1, 4, c.elasticity).SetEase(Ease::Linear).OnUpdate([&] {
            // Wrapped to -180..180, so a swing past rest that reads as 355 counts as -5 and lowers
            // the minimum instead of raising the maximum.
            const float z = std::fmod(ZDegrees(*box) + 180.0f, 360.0f) - 180.0f;
            highest = std::max(highest, z);
            lowest = std::min(lowest, z);
        });
        Step(61);
        EXPECT_NEAR(highest, 30.0f, 1.0f);
        // One degree of margin keeps rounding from passing for a swing to the other side.
        EXPECT_EQ(lowest < -1.0f, c.goesPast) << "elasticity " << c.elasticity;
        EXPECT_NEAR(std::fmod(ZDegrees(*box) + 1.0f, 360.0f) - 1.0f, 0.0f, 1e-3f);
    }
}

TEST(Eases, CurvesMeetTheirEndsAndKnownMidpoints) {
    struct Case {
        Ease ease;
        // Expected value at time 0.5. An In ease and its Out partner add up to 1 there: InExpo
        // gives 2^-5 = 0.03125 and OutExpo 0.96875.
        float half;
    };
    const Case cases[] = {
        {Ease::Linear, 0.5f},          {Ease::InSine, 1.0f - std::sqrt(0.5f)}, {Ease::OutSine, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.5f},       {Ease::InQuad, 0.25f},                  {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},       {Ease::InCubic, 0.125f},                {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f},      {Ease::InBack, -0.0876975f},            {Ease::OutBack, 1.0876975f},
        {Ease::InOutBack, 0.5f},       {Ease::InExpo, 0.03125f},               {Ease::OutExpo, 0.96875f},
        {Ease::InOutExpo, 0.5f},
    };
    for (const Case& c : cases) {
        // Both ends are compared exactly. The bare InExpo formula would give 2^-10, about 0.001,
        // at 0, and a tween would jump when it starts.
        EXPECT_EQ(Easing::Evaluate(c.ease, 0.0f), 0.0f) << static_cast<int>(c.ease);
        EXPECT_EQ(Easing::Evaluate(c.ease, 1.0f), 1.0f) << static_cast<int>(c.ease);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.half, 1e-5f) << static_cast<int>(c.ease);
    }
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.8f, 6.0f), Easing::Evaluate(Ease::OutBack, 0.8f));
    // Without overshoot OutBack becomes OutCubic: at 0.3 both give 1 - 0.7^3 = 0.657.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, 0.3f, 0.0f), Easing::Evaluate(Ease::OutCubic, 0.3f), 1e-6f);
    EXPECT_EQ(Easing::kDefaultEase, Ease::OutQuad);
}

TEST_F(TweenTargets, ATweenThatNamesNoEaseUsesTheDefault) {
    Tweens::MoveLocalX(*box, 1, 1);
    Step(30);
    // OutQuad is at 0.75 halfway through, where a linear tween would be at 0.5.
    EXPECT_NEAR(box->localPosition().x, 0.75f, 1e-3f);
}

TEST_F(TweenTargets, TheReserveIsUsedBeforeStorageGrows) {
    engine::TweenManager& manager = *engine::TweenManager::Current();
    manager.SetCapacity(500, 312);
    // The manager may reserve more than the 500 + 312 = 812 asked for, so the counts below use
    // what it really holds.
    const int reserved = manager.Capacity();
    EXPECT_GE(reserved, 812);
    engine::LogCapture capture;
    for (int i = 0; i < 500; ++i) Tweens::MoveLocalX(*box, 1, 1);
    for (int i = 0; i < 312; ++i) Tweens::CreateSequence().AppendInterval(1);
    EXPECT_EQ(manager.Capacity(), reserved);
    EXPECT_FALSE(capture.Contains("capacity"));
    // Fills what is left and then asks for one more: with 812 reserved that is a single call, with
    // 820 it is nine. Only the last may make the storage grow, and it logs once.
    for (int i = 0; i < reserved - 812 + 1; ++i) Tweens::DelayedCall(1, [] {});
    EXPECT_GT(manager.Capacity(), reserved);
    EXPECT_EQ(capture.Count("capacity"), 1);
    Step(61);
    EXPECT_EQ(manager.PlayingCount(), 0);
}

}  // namespace
