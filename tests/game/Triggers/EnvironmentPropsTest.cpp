// The environment volumes and components beside the lake shore's own: a small scene of a fridge
// door with its collider, a suitcase, a leaf pile, a painting and a buzzing phone is loaded next to
// the real Lake, whose detective and crocodile walk into the volumes (their colliders entering
// and leaving, as the physics reports it).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "game/Gameplay/Units/CrocUnit.h"
#include "game/Gameplay/Units/PlayerUnit.h"
#include "game/Interaction/PhoneVibrate.h"
#include "game/Triggers/OnEnterTriggers/OnEnterFridgeDoor.h"
#include "game/Triggers/OnEnterTriggers/OnEnterLeafPile.h"
#include "game/Triggers/OnEnterTriggers/OnEnterSuitcaseOpen.h"
#include "game/Triggers/OnEnterTriggers/OnEnterTallGrass.h"
#include "game/Triggers/OnEnterTriggers/OnEnterWater.h"
#include "tests/support/ServicesFixture.h"

namespace {

// Paths such as "Fridge/Door" name a child through its parent. The fridge and the suitcase each
// give one path twice, because the part that turns also carries the collider that is switched. The
// suitcase sets no open rotation on purpose, so it has to fall back on the default one.
constexpr const char* kProps = R"({"objects": [
  {"name": "Fridge", "components": [
     {"type": "BoxCollider", "fields": {"isTrigger": true}},
     {"type": "OnEnterFridgeDoor", "fields": {"On": true, "door": "Fridge/Door", "doorCollider": "Fridge/Door"}}],
   "children": [{"name": "Door", "components": [{"type": "BoxCollider"}]}]},
  {"name": "Suitcase", "components": [
     {"type": "BoxCollider", "fields": {"isTrigger": true}},
     {"type": "OnEnterSuitcaseOpen", "fields": {"On": true, "door": "Suitcase/Lid", "lidCollider": "Suitcase/Lid"}}],
   "children": [{"name": "Lid", "components": [{"type": "BoxCollider"}]}]},
  {"name": "Leaves", "components": [
     {"type": "BoxCollider", "fields": {"isTrigger": true}},
     {"type": "OnEnterLeafPile", "fields": {"On": true, "FreddyCanEnter": true}}]},
  {"name": "Pond", "components": [
     {"type": "BoxCollider", "fields": {"isTrigger": true}},
     {"type": "OnEnterWater", "fields": {"On": true, "FreddyCanEnter": true, "IsPond": true, "PondHeight": -1.2}}]},
  {"name": "Painting", "components": [{"type": "PaintingSavable", "fields": {"isMovedCheck": "c_always", "yRotation": 125}}]},
  {"name": "Phone", "components": [{"type": "PhoneVibrate", "fields": {"phoneVibrateClip": "audio_velt2_swing_stop"}}]}
]})";

class EnvironmentProps : public menusvc::ServicesFixture {
protected:
    // The Lake has to be loaded first and the props added to it, because the tests borrow the
    // Lake's detective, crocodile and grass tufts. The two steps let the painting and the phone
    // start up, so their tests can read the result without stepping again.
    void SetUp() override {
        ASSERT_TRUE(EnterArea("Lake"));
        LoadScene("EnvironmentProps", kProps, engine::LoadSceneMode::Additive);
        Step(2);
    }
    static engine::GameObject& Object(const char* name) { return *engine::GameObject::Find(name); }
    // The object must exist and carry a T, since both lookups are dereferenced directly.
    template <class T>
    static T& Component(const char* name) { return *Object(name).GetComponent<T>(); }
    static engine::Collider& Detective() { return Component<engine::CharacterController>("Detective"); }
    static engine::Collider& Crocodile() { return Component<engine::CharacterController>("velt2_NPC_Croc_Follower"); }
    // The volume's handler is called directly, so where the walker stands does not matter and the
    // effect can be checked before the next step.
    template <class Volume>
    static void Enter(const char* volume, engine::Collider& walker) { Component<Volume>(volume).OnTriggerEnter(walker); }
    template <class Volume>
    static void Leave(const char* volume, engine::Collider& walker) { Component<Volume>(volume).OnTriggerExit(walker); }
    // Whole event names are compared, so the crocodile's "enter_tall_grass_freddy" does not count
    // towards "enter_tall_grass".
    int TimesHeard(const std::string& event) {
        const std::vector<std::string> heard = HeardEvents();
        return static_cast<int>(std::count(heard.begin(), heard.end(), event));
    }
    static float Yaw(const char* object) { return Object(object).transform()->localEulerAngles().y; }
};

TEST_F(EnvironmentProps, AFridgeDoorLeftMidSwingTurnsBackFromWhereItStoodWithItsColliderOffWhileItTurns) {
    engine::BoxCollider& door = Component<engine::BoxCollider>("Fridge/Door");
    Enter<game::OnEnterFridgeDoor>("Fridge", Detective());
    Step(10);
    EXPECT_FALSE(door.enabled()) << "off during the swing";
    const float halfOpen = Yaw("Fridge/Door");
    // Without this guard a door that never moved would pass the later checks, since its angle
    // would be zero throughout.
    ASSERT_GT(halfOpen, 5.0f);
    Leave<game::OnEnterFridgeDoor>("Fridge", Detective());
    // Two steps are too short for a full swing, so a large change here would mean the closing turn
    // began at some other angle.
    Step(2);
    EXPECT_LT(std::abs(Yaw("Fridge/Door") - halfOpen), 10.0f) << "it turns back from where it stood";
    StepSeconds(0.6);
    // A shut door may read a hair below 360 instead of 0. At 359.995 the smaller of 359.995 and
    // 0.005 is taken, which is within the tolerance.
    EXPECT_NEAR(std::min(Yaw("Fridge/Door"), 360.0f - Yaw("Fridge/Door")), 0.0f, 0.01f);
    EXPECT_TRUE(door.enabled()) << "and is solid again once shut";
    EXPECT_EQ(TimesHeard("event:/Doors/door_fridge_open"), 1);
    EXPECT_EQ(TimesHeard("event:/Doors/door_fridge_close"), 1);
}

TEST_F(EnvironmentProps, ASuitcaseWithoutItsOwnLidRotationOpensTheUsualWay) {
    const auto& suitcase = Component<game::OnEnterSuitcaseOpen>("Suitcase");
    EXPECT_EQ(suitcase.OpenRotation(), glm::vec3(-120.0f, 0.0f, 0.0f)) << "a zero rotation names none";
    Enter<game::OnEnterSuitcaseOpen>("Suitcase", Detective());
    StepSeconds(0.6);
    const glm::quat open = engine::Transform::QuaternionFromEuler({-120.0f, 0.0f, 0.0f});
    // A quaternion and its negative are the same rotation, hence the absolute value. A dot product
    // of 0.9999 allows about 1.6 degrees of difference. Euler angles would be a poor test here,
    // because a turn of -120 about x can also be read back as another triple.
    EXPECT_GT(std::abs(glm::dot(Object("Suitcase/Lid").transform()->localRotation(), open)), 0.9999f);
    // The lid has finished turning by now, so its collider stays off while the suitcase is open,
    // where the fridge door's comes back once shut.
    EXPECT_FALSE(Component<engine::BoxCollider>("Suitcase/Lid").enabled());
}

TEST_F(EnvironmentProps, TheFollowerWadesInItsOwnWaterButStirsTheDetectivesLeaves) {
    game::PlayerUnit& duck = *game::PlayerUnit::Instance;
    game::CrocUnit& croc = *game::CrocUnit::Instance;
    Enter<game::OnEnterWater>("Pond", Crocodile());
    EXPECT_TRUE(croc.InWater && croc.InPond);
    EXPECT_FALSE(duck.InWater);
    // The height is a static of MovingUnit, so the value from the pond's own field is shared by
    // the units rather than kept on the crocodile.
    EXPECT_FLOAT_EQ(game::MovingUnit::PondHeight, -1.2f);
    Leave<game::OnEnterWater>("Pond", Crocodile());
    EXPECT_FALSE(croc.InWater || croc.InPond);

    Enter<game::OnEnterLeafPile>("Leaves", Crocodile());
    // The leaf flag goes to the detective whoever walks in, unlike the water flags above, which
    // went to the unit that entered.
    EXPECT_TRUE(duck.InLeaves);
    EXPECT_FALSE(croc.InLeaves);
    Leave<game::OnEnterLeafPile>("Leaves", Crocodile());
    EXPECT_FALSE(duck.InLeaves);
}

TEST_F(EnvironmentProps, TwoTuftsOfGrassWithinAThirdOfASecondRustleOnceButBothShake) {
    // Only the difference is checked below, so a rustle heard before the test does not disturb it.
    const int before = TimesHeard("event:/Props/enter_tall_grass");
    Enter<game::OnEnterTallGrass>("TallGrass_01", Detective());
    Step(6);
    Enter<game::OnEnterTallGrass>("TallGrass_02", Detective());
    Step(3);
    EXPECT_EQ(TimesHeard("event:/Props/enter_tall_grass") - before, 1);
    EXPECT_NE(Object("TallGrass_01/Pivot").transform()->localEulerAngles(), glm::vec3(0.0f));
    EXPECT_NE(Object("TallGrass_02/Pivot").transform()->localEulerAngles(), glm::vec3(0.0f));
    // Together with the three steps above this outlasts the third of a second that the first tuft
    // holds the sound, so the next tuft may rustle.
    StepSeconds(0.4);
    Enter<game::OnEnterTallGrass>("TallGrass_03", Crocodile());
    Step(2);
    EXPECT_EQ(TimesHeard("event:/Props/enter_tall_grass_freddy"), 1) << "free again, and the crocodile's own rustle";
}

TEST_F(EnvironmentProps, AGrassTuftSwitchedOffWhileItHoldsTheRustleFreesIt) {
    Enter<game::OnEnterTallGrass>("TallGrass_01", Detective());
    EXPECT_FALSE(game::OnEnterTallGrass::_CanGrassSound);
    // No time passes between the two checks, so switching the tuft off must free the sound by
    // itself. The flag is static: left false, it would keep the other tufts silent too.
    Object("TallGrass_01").SetActive(false);
    EXPECT_TRUE(game::OnEnterTallGrass::_CanGrassSound);
}

TEST_F(EnvironmentProps, APaintingWhoseConditionHoldsStartsSwungAside) {
    EXPECT_NEAR(Yaw("Painting"), 125.0f, 0.01f);
}

TEST_F(EnvironmentProps, APhoneBuzzesEveryThreeSecondsUntilItIsSwitchedOff) {
    const int atStart = TimesHeard("event:/Props/swing_stop");
    EXPECT_EQ(atStart, 1) << "it buzzed as it came on";
    // This passes the buzz due at three seconds and stops well short of the one at six.
    StepSeconds(3.1);
    EXPECT_EQ(TimesHeard("event:/Props/swing_stop"), 2);
    Object("Phone").SetActive(false);
    // A phone still running would pass the six-second mark here and be heard a third time.
    StepSeconds(3.1);
    EXPECT_EQ(TimesHeard("event:/Props/swing_stop"), 2);
}

}  // namespace
