// Trigger enter and exit for a walking character and for a moving volume, collision begin and
// end with the relative speed, rays with masks and the trigger choice, rigidbody pushes and the
// hinge. Contacts are compared at each fixed step, so the tests step whole frames.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/physics/PhysicsScene.h"
#include "tests/support/EngineFixture.h"

namespace {

using physicstest::Box;
using physicstest::Character;
using physicstest::ContactProbe;
using physicstest::Floor;
using physicstest::SceneOf;

// Passed as Box's extra component text. Other tests pass two components in the same argument,
// joined by a comma.
const std::string kTriggerProbe = R"({"type": "ContactProbe"})";

// Returns the probe's live list in the order of arrival, so a later call sees what has been added
// since. The named object has to exist and carry a ContactProbe; the walkers made by Character
// have one.
std::vector<std::string>& EventsOf(const char* name) {
    return engine::GameObject::Find(name)->GetComponent<ContactProbe>()->events;
}

// Each test loads its own scene and then turns named boxes into triggers, before any frame is
// stepped.
class Contacts : public testsupport::EngineFixture {
protected:
    // The flag is written before the collider is switched off and on, so that the collider comes
    // back as a trigger. Call it after LoadScene, because the object is looked up by name.
    void MakeTrigger(const char* name) {
        engine::GameObject::Find(name)->GetComponent<engine::Collider>()->isTrigger = true;
        auto* collider = engine::GameObject::Find(name)->GetComponent<engine::Collider>();
        collider->setEnabled(false);
        collider->setEnabled(true);
    }
    // Takes a distance per frame, not a speed. The added -0.16 is close to 9.81 / 60 and holds the
    // walker to the floor. Step comes before Move, so the contacts for the last move are compared
    // only when the next frame is stepped.
    void WalkFrames(engine::CharacterController& c, const glm::vec3& perFrame, int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            c.Move(perFrame + glm::vec3(0, -0.16f, 0));
        }
    }
};

TEST_F(Contacts, AWalkingCharacterEntersAndLeavesAVolumeAndBothSidesHearIt) {
    LoadScene("T", SceneOf({Floor(), Box("Volume", "[2, 0.5, 0]", "[1, 1, 4]", 0, kTriggerProbe),
                            Character("Walker", 0, 0)}));
    MakeTrigger("Volume");
    auto& walker = *engine::GameObject::Find("Walker")->GetComponent<engine::CharacterController>();
    // The volume begins at 2 - 0.5 = 1.5. With a radius of 0.4 the capsule reaches it once its
    // centre passes 1.1, after about 22 of these 30 frames.
    WalkFrames(walker, {0.05f, 0, 0}, 30);  // x = 1.5: the capsule reaches into the volume
    EXPECT_EQ(EventsOf("Volume"), std::vector<std::string>{"enter Walker"});
    EXPECT_EQ(EventsOf("Walker"), std::vector<std::string>{"enter Volume"});
    WalkFrames(walker, {0.05f, 0, 0}, 30);  // x = 3: still inside
    EXPECT_EQ(EventsOf("Volume").size(), 1u);
    WalkFrames(walker, {0.05f, 0, 0}, 30);  // x = 4.5: out
    EXPECT_EQ(EventsOf("Volume"), (std::vector<std::string>{"enter Walker", "exit Walker"}));
    EXPECT_EQ(EventsOf("Walker"), (std::vector<std::string>{"enter Volume", "exit Volume"}));
}

TEST_F(Contacts, AVolumeMovedByATweenIsSeenPassingOverAStandingCharacter) {
    LoadScene("T", SceneOf({Floor(), Box("Volume", "[-3, 0.5, 0]", "[1, 1, 1]", 0, kTriggerProbe),
                            Character("Walker", 0, 0)}));
    MakeTrigger("Volume");
    // Linear easing makes the position easy to work out: 6 units in 60 frames is 0.1 per frame.
    // After 36 frames the volume is near x = 0.6 and covers 0.1 to 1.1, which still overlaps the
    // capsule at the origin. After 72 the tween has ended at x = 3, well clear of it.
    engine::Tweens::MoveX(*engine::GameObject::Find("Volume")->transform(), 3.0f, 1.0f).SetEase(engine::Ease::Linear);
    Step(36);  // the volume is over the character
    EXPECT_EQ(EventsOf("Walker"), std::vector<std::string>{"enter Volume"});
    Step(36);
    EXPECT_EQ(EventsOf("Walker"), (std::vector<std::string>{"enter Volume", "exit Volume"}));
    EXPECT_EQ(EventsOf("Volume"), (std::vector<std::string>{"enter Walker", "exit Walker"}));
}

TEST_F(Contacts, ATeleportThroughADisabledControllerKeepsThePairAndADisabledVolumeSaysNothing) {
    LoadScene("T", SceneOf({Floor(), Box("Volume", "[0, 0.5, 0]", "[3, 1, 3]", 0, kTriggerProbe),
                            Character("Walker", 0, 0)}));
    MakeTrigger("Volume");
    // Nobody moves here: a character that already stands in the volume when the scene starts still
    // gets its enter.
    Step(3);
    ASSERT_EQ(EventsOf("Walker"), std::vector<std::string>{"enter Volume"});
    auto& walker = *engine::GameObject::Find("Walker")->GetComponent<engine::CharacterController>();
    // No frame is stepped between switching off and on, so no comparison of contacts finds the
    // walker missing. The new place, 0.5 off the centre, is well within the volume's 1.5 on each
    // side.
    walker.setEnabled(false);
    walker.transform()->setPosition({0.5f, 0.52f, 0.5f});
    walker.setEnabled(true);
    Step(3);
    EXPECT_EQ(EventsOf("Walker").size(), 1u) << "still inside: no second enter";
    engine::GameObject::Find("Volume")->GetComponent<engine::Collider>()->setEnabled(false);
    // Gives the contacts a few more steps in which an exit could still turn up. Code that waits
    // for an exit to undo its enter will not get one this way.
    Step(3);
    EXPECT_EQ(EventsOf("Walker").size(), 1u) << "a volume switched off reports no exit";
}

TEST_F(Contacts, AFallingBodyBeginsTouchingTheFloorWithItsSpeedAndEndsWhenItLeaves) {
    LoadScene("T", SceneOf({Floor(), Box("Ball", "[0, 3, 0]", "[0.5, 0.5, 0.5]", 0,
                                         R"({"type": "Rigidbody"}, {"type": "ContactProbe"})")}));
    // Falling 2.75 units takes sqrt(2 * 2.75 / 9.81) = 0.75 seconds, about 45 frames, so 60 are
    // enough for the touch.
    Step(60);
    auto& probe = *engine::GameObject::Find("Ball")->GetComponent<ContactProbe>();
    // Stops the test here if nothing was touched, because front() on an empty list is undefined.
    ASSERT_FALSE(probe.collisions.empty());
    EXPECT_EQ(probe.events.front(), "begin Floor_Grass");
    // Dropped from 2.75 above the floor: about sqrt(2 g h) = 7.3 at the touch.
    EXPECT_NEAR(glm::length(probe.collisions.front().relativeVelocity), 7.3f, 0.8f);
    auto* body = engine::GameObject::Find("Ball")->GetComponent<engine::Rigidbody>();
    // VelocityChange sets the speed without regard to mass. At 8 units per second upward the box
    // is about 1.2 units up after 10 frames, far enough for the contact to end.
    body->AddForce({0, 8, 0}, engine::ForceMode::VelocityChange);
    Step(10);
    EXPECT_EQ(probe.events.back(), "end Floor_Grass");
}

TEST_F(Contacts, RaysKeepToTheirMaskAndTheTriggerChoice) {
    // From the top down the ray meets the shelf at y = 2.1 on layer 2, the volume at 1.25 on layer
    // 0 and the floor at 0 on layer 6.
    LoadScene("T", SceneOf({Floor(), Box("Volume", "[0, 1, 0]", "[2, 0.5, 2]", 0, kTriggerProbe),
                            Box("Shelf", "[0, 2, 0]", "[2, 0.2, 2]", 2)}));
    MakeTrigger("Volume");
    const glm::vec3 from(0, 5, 0);
    const glm::vec3 down(0, -1, 0);
    struct Case {
        engine::LayerMask mask;
        engine::QueryTriggerInteraction triggers;
        // Null means that the ray must hit nothing.
        const char* expected;
    };
    // The first three cases each take away the nearest thing left: all layers give the shelf,
    // leaving out layer 2 gives the volume, and ignoring triggers as well gives the floor. The
    // mask 64 is bit 6, the floor's layer alone. Nothing here is on layer 9, and an empty mask
    // matches nothing.
    for (const Case c : {Case{engine::Physics::kAllLayers, engine::QueryTriggerInteraction::Collide, "Shelf"},
                         Case{~(1u << 2), engine::QueryTriggerInteraction::Collide, "Volume"},
                         Case{~(1u << 2), engine::QueryTriggerInteraction::Ignore, "Floor_Grass"},
                         Case{64u, engine::QueryTriggerInteraction::Collide, "Floor_Grass"},
                         Case{1u << 9, engine::QueryTriggerInteraction::Collide, nullptr},
                         Case{0u, engine::QueryTriggerInteraction::Collide, nullptr}}) {
        const auto hit = engine::Physics::Raycast(from, down, 100.0f, c.mask, c.triggers);
        if (!c.expected) {
            EXPECT_FALSE(hit.has_value());
            // Needed because the checks below read the hit and compare the name, and this case has
            // neither.
            continue;
        }
        ASSERT_TRUE(hit.has_value()) << c.expected;
        EXPECT_EQ(hit->collider->gameObject()->name(), c.expected);
    }
    EXPECT_NEAR(engine::Physics::Raycast(from, down, 100.0f, 64u)->point.y, 0.0f, 1e-4f);
    EXPECT_FALSE(engine::Physics::Raycast(from, down, 4.0f, 64u).has_value()) << "the floor is 5 away";
    // A direction of zero length and a negative distance both give no hit.
    EXPECT_FALSE(engine::Physics::Raycast(from, glm::vec3(0.0f), 100.0f).has_value());
    EXPECT_FALSE(engine::Physics::Raycast(from, down, -1.0f).has_value());
}

TEST_F(Contacts, TheCameraRayPassesLayersTwoAndSevenAndTriggers) {
    LoadScene("T", SceneOf({Floor(),
                            R"({"name": "Cam", "tag": "MainCamera", "position": [0, 10, -10], "rotation": [45, 0, 0],
                                "components": [{"type": "Camera"}]})",
                            Box("Glass", "[0, 5, -5]", "[2, 2, 0.2]", 2, "", "[45, 0, 0]"),
                            Box("Sign", "[0, 4, -4]", "[2, 2, 0.2]", 7, "", "[45, 0, 0]"),
                            Box("Room", "[0, 2, -2]", "[3, 3, 3]", 0, kTriggerProbe),
                            Box("NPC_Bunny", "[0, 0.5, 0]", "[1, 1, 1]")}));
    MakeTrigger("Room");
    // The pixel is the centre of a 1920 by 1080 view, so the ray leaves along the camera's own
    // direction, 45 degrees down. From (0, 10, -10) it passes (0, 5, -5), (0, 4, -4) and (0, 2,
    // -2), the centres of the glass, the sign and the room, and meets the bunny's front face at
    // (0, 0.5, -0.5).
    const engine::CameraRay ray = engine::Camera::main()->ScreenPointToRay({960, 540});
    // The mask drops the glass and the sign but cannot drop the room, which shares layer 0 with
    // the bunny; that takes the trigger choice in the call below.
    const engine::LayerMask mask = ~(engine::Physics::LayerBit(2) | engine::Physics::LayerBit(7));
    const auto hit = engine::Physics::Raycast(ray.origin, ray.direction, 1000.0f, mask, engine::QueryTriggerInteraction::Ignore);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->gameObject()->name(), "NPC_Bunny");
    // The same ray with the default mask stops at the glass, which proves that the obstacles
    // really are in its way.
    EXPECT_EQ(engine::Physics::Raycast(ray.origin, ray.direction, 1000.0f)->collider->gameObject()->name(), "Glass");
}

TEST_F(Contacts, ImpulsesMoveDynamicBodiesOnlyAndAnExplosionAtTheCentrePushesNothing) {
    LoadScene("T", SceneOf({Floor(),
                            Box("Paper", "[0, 0.25, 0]", "[0.5, 0.5, 0.5]", 0, R"({"type": "Rigidbody", "fields": {"mass": 2}})"),
                            Box("Bin", "[3, 0.25, 0]", "[0.5, 0.5, 0.5]", 0,
                                R"({"type": "Rigidbody", "fields": {"isKinematic": true}})")}));
    Step(5);
    auto* paper = engine::GameObject::Find("Paper")->GetComponent<engine::Rigidbody>();
    auto* bin = engine::GameObject::Find("Bin")->GetComponent<engine::Rigidbody>();
    // The centre of the explosion is the body's own position, so there is no direction to push it
    // in.
    paper->AddExplosionForce(100.0f, paper->transform()->position(), 100.0f);
    bin->AddForce({10, 0, 0}, engine::ForceMode::Impulse);
    Step(5);
    EXPECT_NEAR(glm::length(paper->velocity()), 0.0f, 0.05f);
    EXPECT_NEAR(bin->transform()->position().x, 3.0f, 1e-5f) << "kinematic bodies ignore pushes";
    paper->AddForce({4, 0, 0}, engine::ForceMode::Impulse);
    // Read without a step in between: the impulse changes the velocity at once, by 4 / 2 = 2.
    EXPECT_NEAR(paper->velocity().x, 2.0f, 0.05f) << "an impulse of 4 on a mass of 2";
    bin->setIsKinematic(false);
    // The explosion is 0.5 to the left of the bin and within its radius of 1, so the push goes
    // toward +x.
    bin->AddExplosionForce(100.0f, bin->transform()->position() - glm::vec3(0.5f, 0, 0), 1.0f);
    Step(3);
    EXPECT_GT(bin->velocity().x, 0.5f) << "a released body is pushed away from the explosion";
    // Three frames at a speed of 2 cover at most 0.1, so the bound of 0.05 leaves room for
    // friction.
    EXPECT_GT(paper->transform()->position().x, 0.05f);
}

TEST_F(Contacts, AHingeHoldsASwingOnItsAxis) {
    // The anchor is relative to the swing: 1.5 above its centre at y = 2 puts the pivot at 3.5.
    // There is no floor, so only the hinge keeps the swing from falling.
    LoadScene("T", SceneOf({Box("Swing", "[0, 2, 0]", "[0.6, 0.1, 0.4]", 0,
                                R"({"type": "Rigidbody"}, {"type": "HingeJoint", "fields": {"anchor": [0, 1.5, 0], "axis": [1, 0, 0]}})")}));
    auto* swing = engine::GameObject::Find("Swing");
    // The push along z is at right angles to the hinge's x axis, so it swings the body instead of
    // straining the joint. A speed of 2 lifts it by only about 4 / (2 * 9.81) = 0.2.
    swing->GetComponent<engine::Rigidbody>()->setVelocity({0, 0, 2});
    Step(60);
    EXPECT_TRUE(swing->GetComponent<engine::HingeJoint>()->isHolding());
    const glm::vec3 pivot(0, 3.5f, 0);
    // A constant distance from the pivot, wherever the swing is in its arc, shows that the joint
    // neither stretches nor lets go.
    EXPECT_NEAR(glm::length(swing->transform()->position() - pivot), 1.5f, 0.05f) << "it hangs from its pivot";
    EXPECT_NEAR(swing->transform()->position().x, 0.0f, 0.02f) << "it swings about x only";
}

}  // namespace
