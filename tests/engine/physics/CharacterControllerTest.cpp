// The character mover against walls, steps and slopes, its constant fall, and what it touches:
// it stops at rigidbodies (never shoving them) and reports each one with its body.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsScene.h"
#include "tests/support/EngineFixture.h"

namespace {

using physicstest::Box;
using physicstest::Character;
using physicstest::ContactProbe;
using physicstest::Floor;
using physicstest::SceneOf;

// The character in each scene has to be named "Walker", since Load and Position find it by that
// name. Position looks it up anew on each call, so a test that loads several scenes in a loop
// reads the one loaded last.
class CharacterMover : public testsupport::EngineFixture {
protected:
    // The reference belongs to the scene just loaded; the tests that loop over cases take a new
    // one from each Load.
    engine::CharacterController& Load(const std::vector<std::string>& objects) {
        LoadScene("Mover", SceneOf(objects));
        return *engine::GameObject::Find("Walker")->GetComponent<engine::CharacterController>();
    }
    /// Walks at `speed` along `direction` for `seconds`, one Move per frame with the fall added.
    void Walk(engine::CharacterController& c, glm::vec3 direction, float seconds, float speed = 4.0f) {
        const float dt = 1.0f / 60.0f;
        // The product is cut to whole frames: 0.8 seconds gives 48 moves and 1.5 seconds gives 90.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            Step();
            // The fall is the same each frame, 9.81 / 60 = 0.16, and does not build up. It also
            // presses the walker to the floor, which the checks for standing on the ground rely
            // on. At the default speed the sideways part is 4 / 60 = 0.067 per frame.
            c.Move(direction * speed * dt + glm::vec3(0.0f, -9.81f * dt, 0.0f));
        }
    }
    glm::vec3 Position() const { return engine::GameObject::Find("Walker")->transform()->position(); }
};

TEST_F(CharacterMover, StopsAtAWallAndSlidesAlongIt) {
    auto& walker = Load({Floor(), Box("Wall", "[2, 1, 0]", "[0.4, 2, 10]"), Character("Walker", 0, 0)});
    Walk(walker, {1, 0, 0}, 1.0f);
    // The wall's near face is at 2 - 0.2 = 1.8, and the capsule's radius of 0.4 leaves its centre
    // at 1.4. One second at speed 4 would cover 4 units, so the walker does reach the wall.
    EXPECT_NEAR(Position().x, 2.0f - 0.2f - 0.4f, 0.05f) << "the capsule's side rests on the wall";
    EXPECT_TRUE(walker.collisionFlags() & engine::CollisionSides);
    // Walking into the wall at an angle slides along it.
    Walk(walker, glm::normalize(glm::vec3(1, 0, 1)), 0.5f);
    EXPECT_NEAR(Position().x, 1.4f, 0.05f);
    // The diagonal's z part is 4 * 0.707 * 0.5 = 1.41 units, so more than 1 shows that the wall
    // took away little but the x part.
    EXPECT_GT(Position().z, 1.0f);
    // 0.52 is the height of the walker's position when it stands on a floor at y = 0; the other
    // tests use the same number.
    EXPECT_NEAR(Position().y, 0.52f, 0.03f) << "it stays on the floor";
    EXPECT_TRUE(walker.isGrounded());
}

TEST_F(CharacterMover, ClimbsAStepLowerThanItsStepOffsetOnly) {
    struct Case {
        // The same number as top, but as text for the JSON, so the two have to agree.
        const char* height;
        float top;
        bool climbs;
    };
    for (const Case c : {Case{"0.25", 0.25f, true}, Case{"0.5", 0.5f, false}}) {
        SCOPED_TRACE(c.height);
        const std::string size = std::string("[2, ") + c.height + ", 4]";
        // Half the height puts the underside on the floor: a step of 0.25 is centred at y = 0.125.
        const std::string centre = "[3, " + std::to_string(c.top / 2) + ", 0]";
        auto& walker = Load({Floor(), Box("Step_Wood", centre, size, 6), Character("Walker", 0, 0)});
        // 0.8 seconds cover at most 3.2 units. That is past the step's front at x = 2 and short of
        // its back at x = 4, so a walker that climbs is still on top when it is checked.
        Walk(walker, {1, 0, 0}, 0.8f);
        if (c.climbs) {
            EXPECT_GT(Position().x, 2.5f);
            EXPECT_NEAR(Position().y, c.top + 0.52f, 0.04f);
        } else {
            // Stopped at the front face, x = 2, less the radius of 0.4.
            EXPECT_NEAR(Position().x, 2.0f - 0.4f, 0.05f);
            EXPECT_NEAR(Position().y, 0.52f, 0.03f);
        }
    }
}

TEST_F(CharacterMover, WalksUpAGentleSlopeAndIsStoppedByASteepOne) {
    struct Case {
        float degrees;
        bool climbs;
    };
    for (const Case c : {Case{20.0f, true}, Case{60.0f, false}}) {
        SCOPED_TRACE(c.degrees);
        // A long thin box tilted about z: its top face rises toward +x from x = 2.
        const float r = glm::radians(c.degrees);
        const float half = 3.0f;
        // Starts from the point (2, 0), goes half the length, 3, up the slope and half the
        // thickness, 0.5, down at right angles to it. The lower edge of the top face thus lies on
        // the floor at x = 2 for any angle. At 20 degrees the centre comes to about (4.99, 0.56).
        const glm::vec3 centre(2.0f + half * std::cos(r) + 0.5f * std::sin(r), half * std::sin(r) - 0.5f * std::cos(r), 0);
        const std::string position = "[" + std::to_string(centre.x) + ", " + std::to_string(centre.y) + ", 0]";
        const std::string rotation = "[0, 0, " + std::to_string(c.degrees) + "]";
        auto& walker = Load({Floor(), Box("Ramp", position, "[6, 1, 4]", 6, "", rotation), Character("Walker", 0, 0)});
        Walk(walker, {1, 0, 0}, 1.5f);
        if (c.climbs) {
            EXPECT_GT(Position().x, 4.0f);
            // The rise is measured from the ramp's foot at x = 2: at x = 4 and 20 degrees it is 2
            // * 0.364 = 0.73 above the standing height.
            EXPECT_NEAR(Position().y, 0.52f + (Position().x - 2.0f) * std::tan(r), 0.25f);
        } else {
            EXPECT_LT(Position().x, 2.3f);
            EXPECT_LT(Position().y, 0.8f);
        }
    }
}

TEST_F(CharacterMover, FallsAConstantDistancePerSecondAndLands) {
    auto& walker = Load({Floor(), Character("Walker", 0, 0)});
    walker.transform()->setPosition({0, 3.5f, 0});
    // The controller is switched off and on after the transform has been written, so that its
    // first move starts from the new height of 3.5.
    walker.setEnabled(false);
    walker.setEnabled(true);
    const float dt = 1.0f / 60.0f;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        walker.Move({0, -9.81f * dt, 0});
    }
    // Half a second of falling would cover 4.9 units, which is more than the 2.98 down to the
    // standing height, so the expected value is 0.52. At 0.1635 per frame the walker lands in the
    // 19th.
    EXPECT_NEAR(Position().y, 3.5f - 9.81f * 0.5f < 0.52f ? 0.52f : 3.5f - 9.81f * 0.5f, 0.03f);
    EXPECT_FALSE(walker.isGrounded() && Position().y > 1.0f);
    // Thirty more downward moves while standing must neither sink it into the floor nor lose the
    // ground.
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        walker.Move({0, -9.81f * dt, 0});
    }
    EXPECT_NEAR(Position().y, 0.52f, 0.03f);
    EXPECT_TRUE(walker.isGrounded());
}

TEST_F(CharacterMover, StopsAtARigidbodyWithoutShovingItAndReportsTheTouch) {
    auto& walker = Load({Floor(),
                         Box("Ball", "[2, 0.4, 0]", "[0.8, 0.8, 0.8]", 0, R"({"type": "Rigidbody", "fields": {"mass": 1}})"),
                         Character("Walker", 0, 0)});
    Step(30);  // the box settles on the floor
    // Taken after the box has settled, because the whole vector is compared and a small drop onto
    // the floor would count as a shove.
    const glm::vec3 before = engine::GameObject::Find("Ball")->transform()->position();
    Walk(walker, {1, 0, 0}, 1.0f);
    const glm::vec3 after = engine::GameObject::Find("Ball")->transform()->position();
    EXPECT_NEAR(glm::length(after - before), 0.0f, 0.02f) << "a character never pushes by contact";
    // The box is 0.8 wide, so its near face is at 1.6, and the radius of 0.4 leaves the walker at
    // 1.2.
    EXPECT_NEAR(Position().x, 2.0f - 0.4f - 0.4f, 0.06f);
    const auto& touches = engine::GameObject::Find("Walker")->GetComponent<ContactProbe>()->touches;
    // The probe's list is searched by name, so touches with other objects such as the floor do not
    // matter.
    const auto ball = std::find_if(touches.begin(), touches.end(),
                                   [](const auto& t) { return t.gameObject->name() == "Ball"; });
    ASSERT_NE(ball, touches.end());
    EXPECT_EQ(ball->rigidbody, engine::GameObject::Find("Ball")->GetComponent<engine::Rigidbody>());
    // The normal points from the box back to the walker, which came from the lower x.
    EXPECT_NEAR(ball->normal.x, -1.0f, 0.05f);
    EXPECT_GT(walker.velocity().x, -0.01f);
}

TEST_F(CharacterMover, DoesNothingWhileDisabledAndIgnoresTriggersAndBadMotion) {
    auto& walker = Load({Floor(),
                         Box("Volume", "[1, 0.5, 0]", "[1, 1, 4]", 0, "", "[0, 0, 0]"), Character("Walker", 0, 0)});
    // The flag is set first and the collider is then switched off and on, so that it comes back as
    // a trigger.
    engine::GameObject::Find("Volume")->GetComponent<engine::Collider>()->isTrigger = true;
    engine::GameObject::Find("Volume")->GetComponent<engine::Collider>()->setEnabled(false);
    engine::GameObject::Find("Volume")->GetComponent<engine::Collider>()->setEnabled(true);
    walker.setEnabled(false);
    // A disabled controller reports no contact side and leaves the position alone.
    EXPECT_EQ(walker.Move({1, 0, 0}), engine::CollisionNone);
    EXPECT_NEAR(Position().x, 0.0f, 1e-6f);
    walker.setEnabled(true);
    // One bad component rejects the whole move. A position that had become NaN would fail the next
    // check too, as no comparison with NaN holds.
    walker.Move({NAN, 0, 0});
    EXPECT_NEAR(Position().x, 0.0f, 1e-6f);
    // The volume covers x from 0.5 to 1.5; were it solid, the walker would stop near 0.1.
    Walk(walker, {1, 0, 0}, 1.0f);
    EXPECT_GT(Position().x, 3.0f) << "a trigger volume blocks nothing";
}

}  // namespace
