// Units walking real paths on a physics floor: arrival, speeds, teleports to the start, looping
// paths, facing, pause, the floor's footstep surface, and the immediate arrival of a walk that
// has nothing to walk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/Gameplay/Units/CharacterAnimator.h"
#include "game/Gameplay/Units/MovingUnit.h"
#include "tests/support/EngineFixture.h"

namespace {

using game::MovingUnit;
using Facing = MovingUnit::FacingDirection;

// The floor's name is a parameter because the footstep surface is worked out from it. It is joined
// into the JSON unescaped, so it must hold no quotes. The floor's top is at y 0 and the unit's
// resting height is about 0.52.
std::string UnitScene(const std::string& floorName = "Floor_Grass") {
    return R"({"objects": [
      {"name": ")" + floorName + R"(", "layer": 6, "position": [0, -0.5, 0],
       "components": [{"type": "BoxCollider", "fields": {"size": [80, 1, 80]}}]},
      {"name": "Unit", "position": [0, 0.52, 0],
       "components": [{"type": "CharacterController", "fields": {"radius": 0.3, "height": 1.0}},
                      {"type": "MovingUnit", "fields": {"currentDirection": "Left"}}],
       "children": [{"name": "Sprite", "rotation": [25, 0, 0], "components": [{"type": "CharacterAnimator"}]}]}]})";
}

// Each test calls Load first; until then there is no unit for At to find. The three counters then
// record how a walk went: points reached, walks finished and walks cancelled.
class UnitMovement : public testsupport::EngineFixture {
protected:
    MovingUnit& Load(const std::string& floorName = "Floor_Grass") {
        LoadScene("Units", UnitScene(floorName));
        MovingUnit& unit = *engine::GameObject::Find("Unit")->GetComponent<MovingUnit>();
        unit.OnFinishPath.Add([this] { ++finished; });
        unit.OnCancelPath.Add([this] { ++cancelled; });
        unit.OnPathIncremented.Add([this] { ++incremented; });
        Step(3);  // the first two frames are skipped
        return unit;
    }
    glm::vec3 At() const { return engine::GameObject::Find("Unit")->transform()->position(); }
    // Sets the three flags after walking to false: the jump to the last point, the loop and the
    // jump to a far start. Tests that need one of them call StartPath themselves. A speed of -1
    // means the walk has none of its own.
    void Walk(MovingUnit& unit, const std::vector<glm::vec3>& points, Facing end = Facing::None, bool walking = false,
              float speed = -1.0f) {
        unit.StartPath(points, end, walking, false, false, false, speed);
    }
    int finished = 0;
    int cancelled = 0;
    int incremented = 0;
};

TEST_F(UnitMovement, WalksThroughItsPointsAndFacesTheWayItWasToldAtTheEnd) {
    MovingUnit& unit = Load();
    // The legs are 2, 2 and 3 units long, 7 in all: too far for the first second, but done within
    // three.
    Walk(unit, {{2, 0, 0}, {2, 0, 2}, {-1, 0, 2}}, Facing::Right);
    Step(60);
    EXPECT_EQ(finished, 0);
    Step(120);
    EXPECT_EQ(finished, 1);
    // Each point counts once, the last one included, so three points give three increments and one
    // finish.
    EXPECT_EQ(incremented, 3);
    EXPECT_FALSE(unit.OnPath);
    EXPECT_LT(glm::distance(glm::vec2(At().x, At().z), glm::vec2(-1, 2)), 0.5f);
    EXPECT_NEAR(At().y, 0.52f, 0.03f) << "the constant fall keeps it on the floor";
    EXPECT_EQ(unit.currentDirection, Facing::Right);
    EXPECT_EQ(unit.LastFacingDirection(), Facing::Right);
    const glm::vec3 rest = At();
    Step(30);
    EXPECT_LT(glm::distance(rest, At()), 0.05f) << "it stops where it arrived";
}

TEST_F(UnitMovement, AWalkKeepsItsSpeedUntilThePathEndsButNotPastACancel) {
    MovingUnit& unit = Load();
    Walk(unit, {{3, 0, 0}}, Facing::None, true, 3.0f);
    EXPECT_FLOAT_EQ(unit.currentSpeed(), 3.0f);
    // Twenty frames at 3 units a second bring the unit to about x 1. The later walk back at speed
    // 1 therefore fits easily into its 150 frames.
    Step(20);
    EXPECT_NEAR(unit.velocity().x, 3.0f, 0.1f);
    unit.CancelPath(false);
    EXPECT_EQ(cancelled, 1);
    EXPECT_FLOAT_EQ(unit.currentSpeed(), 3.0f) << "a cancel keeps the speed";
    Walk(unit, {{0, 0, 0}}, Facing::None, true);
    EXPECT_FLOAT_EQ(unit.currentSpeed(), 1.0f) << "a walk without its own speed is slow";
    Step(150);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(unit.currentSpeed(), unit.movementSpeed) << "the end of a path gives the normal speed back";
    // Still one: a walk that ends by arriving is not a cancel, and the second walk began when none
    // was under way.
    EXPECT_EQ(cancelled, 1);
}

TEST_F(UnitMovement, AFarStartIsJumpedToAndASecondStartCancelsTheFirst) {
    MovingUnit& unit = Load();
    Walk(unit, {{1, 0, 0}});
    // The limit of 140 is compared with the squared distance: 12 times 12 is 144, so a start about
    // 11.9 units away would still be walked to.
    unit.StartPath({{12, 0.52f, 0}, {13, 0.52f, 0}, {14, 0.52f, 0}}, Facing::None, false, false, false, true, -1);
    EXPECT_EQ(cancelled, 1);
    EXPECT_NEAR(At().x, 12.0f, 1e-4f) << "144 away is more than 140: placed on the first point";
    // Being placed on the first point counts as reaching it, so the walk goes on to index 1 and
    // one increment has been raised.
    EXPECT_EQ(unit.currentPathIndex(), 1);
    EXPECT_EQ(incremented, 1);
    // With teleportToFinal the last leg is not walked.
    unit.StartPath({{14, 0.52f, 0}, {16, 0.52f, 0}}, Facing::Left, false, true, false, false, -1);
    float arrivedAt = 0.0f;
    // The position is read inside the callback so that it is the one at the moment of arrival,
    // untouched by the frames that follow.
    unit.OnFinishPath.Add([&] { arrivedAt = At().x; });
    Step(40);
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(arrivedAt, 16.0f, 1e-4f);
    EXPECT_EQ(unit.currentDirection, Facing::Left);
}

TEST_F(UnitMovement, ALoopingPathStartsAtItsNearestPointAndGoesRound) {
    MovingUnit& unit = Load();
    // (1, 0, 0) and (-1, 0, 0) are equally near: the earlier one wins.
    unit.StartPath({{3, 0.52f, 3}, {1, 0.52f, 0}, {-1, 0.52f, 0}}, Facing::None, false, false, true, false, -1);
    // From the origin the squared distances are 18, 1 and 1, so the walk begins at index 1 and not
    // at the first point.
    EXPECT_EQ(unit.currentPathIndex(), 1);
    Step(200);
    EXPECT_TRUE(unit.OnPath) << "a looping path never ends";
    EXPECT_EQ(finished, 0);
    // Starting at index 1, the third increment needs index 0 to be reached after 2, so three of
    // them prove that the path wrapped round.
    EXPECT_GE(incremented, 3);
}

TEST_F(UnitMovement, ArrivesWithinHalfAUnitOnTheGroundWhateverTheHeight) {
    MovingUnit& unit = Load();
    // The point is 5 units up, about 5.02 away in space, but 0.49 away on the ground. One frame is
    // enough because height is left out of the test for arrival.
    Walk(unit, {{0.49f, 5.0f, 0}});
    Step();
    EXPECT_EQ(incremented, 1);
    EXPECT_EQ(finished, 1);
}

TEST_F(UnitMovement, AWalkWithNothingToWalkArrivesAtOnce) {
    MovingUnit& unit = Load();
    unit.currentDirection = Facing::Left;
    Walk(unit, {}, Facing::Right);
    // An empty path still raises the finish, and does so inside StartPath with no frame stepped,
    // so a caller waiting for the end is not left hanging.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(unit.OnPath);
    EXPECT_EQ(unit.currentDirection, Facing::Right);
    Walk(unit, {}, Facing::None);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(unit.currentDirection, Facing::Right) << "None keeps the facing";
}

TEST_F(UnitMovement, NothingMovesWhilePaused) {
    MovingUnit& unit = Load();
    Walk(unit, {{3, 0, 0}});
    engine::Time::setTimeScale(0.0f);
    Step(30);
    EXPECT_NEAR(At().x, 0.0f, 1e-5f);
    // The time scale is global, so it has to go back to 1 before the unit can move again.
    engine::Time::setTimeScale(1.0f);
    Step(10);
    EXPECT_GT(At().x, 0.1f);
    // Unlike the time scale, this flag stops the one unit while time runs on. The position is
    // compared as equal, so even a slow drift would fail.
    unit.DisableMovement = true;
    const float x = At().x;
    Step(10);
    EXPECT_FLOAT_EQ(At().x, x);
}

TEST_F(UnitMovement, TurnsItsSpriteTowardItsWalkAndAfterATeleport) {
    MovingUnit& unit = Load();
    const engine::Transform& sprite = *engine::GameObject::Find("Unit/Sprite")->transform();
    EXPECT_FLOAT_EQ(sprite.localScale().x, 1.0f) << "left: pictures face left";
    Walk(unit, {{3, 0, 0}});
    // The sprite needs some frames to turn, so its scale is read after 20 of them; a negative x
    // scale is the mirrored picture, facing right.
    Step(20);
    EXPECT_FLOAT_EQ(sprite.localScale().x, -1.0f);
    EXPECT_EQ(unit.currentDirection, Facing::Right);
    // The walk is cancelled before the teleport, since a walk still heading for x 3 would turn the
    // unit right again.
    unit.CancelPath(false);
    unit.TeleportToPosition({-2, 0.52f, 0}, Facing::Left);
    EXPECT_NEAR(At().x, -2.0f, 1e-5f);
    // The facing is changed at once by the teleport, while the sprite follows over the next
    // frames.
    EXPECT_EQ(unit.LastFacingDirection(), Facing::Left);
    Step(15);
    EXPECT_FLOAT_EQ(sprite.localScale().x, 1.0f);
}

// No scene is needed, as the surface is worked out from the name alone. Case matters: Floor_Wood
// gives 2 but wood gives -1, the answer for a name that matches nothing.
TEST(FloorTypes, TheFirstMatchingNameWins) {
    // Some names match twice and fix the order of the checks: Woodland_Grass is 2 and not the 4 of
    // Grass, and BeachSand is 8 while Sand_Pit is 7.
    const std::pair<const char*, int> cases[] = {
        {"Floor_Wood", 2},     {"stairs", 2},      {"KitchenTiles", 3}, {"FloorVan", 1},     {"Server_Room", 1},
        {"Roadside", 0},       {"Grass_01", 4},    {"BeachSand", 8},    {"lake_shore", 8},   {"Sand_Pit", 7},
        {"waterslide", 9},     {"Floor_Stone", -1}, {"wood", -1},        {"Woodland_Grass", 2},
    };
    for (const auto& [name, type] : cases) EXPECT_EQ(MovingUnit::FloorTypeFromName(name), type) << name;
}

TEST_F(UnitMovement, ReadsTheFloorUnderItAndLogsWhenThereIsNone) {
    MovingUnit& unit = Load("BeachSand_01");
    EXPECT_EQ(MovingUnit::GetFloorType(*unit.transform()), 8);
    Walk(unit, {{3, 0, 0}});
    Step(5);
    EXPECT_TRUE(unit.OnSand);
    // The walking unit passes the surface on, so the squeeze component must hold the same number
    // that the direct query gave.
    EXPECT_EQ(unit.idleSqueeze->currentFloorType(), 8);
    engine::LogCapture log(true);
    engine::GameObject::Find("BeachSand_01")->SetActive(false);
    // A missing floor gives the same -1 as an unknown floor name; the log message is what tells
    // the two apart.
    EXPECT_EQ(MovingUnit::GetFloorType(*unit.transform()), -1);
    EXPECT_TRUE(log.ContainsDev("not hit floor"));
}

}  // namespace
