// The path grid over a real physics floor: heights from the floor layer, obstacles with their
// clearance, corner paths from the exact start around an obstacle, errors as text, the seeker's
// one pending request answered a frame later, and a rescan after the world changed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/nav/NavGrid.h"
#include "engine/nav/Seeker.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsScene.h"
#include "tests/support/EngineFixture.h"

namespace {

using physicstest::Box;
using physicstest::Floor;
using physicstest::SceneOf;

// The clearance of 0.3 is written out again in the crate check of the first test, so the two have
// to change together.
const std::string kGrid = R"({"name": "Grid", "components": [{"type": "NavGrid", "fields":
    {"center": [0, 0, 0], "width": 40, "depth": 40, "nodeSize": 0.5, "clearance": 0.3}}]})";
const std::string kSeeker = R"({"name": "Seeker", "components": [{"type": "Seeker"}]})";

class PathGrid : public testsupport::EngineFixture {
protected:
    // The list is taken by value because the grid and the seeker are added to it, so a test names
    // only its floor and obstacles. A frame is stepped before the active grid is read, as the grid
    // has to be active by then.
    engine::NavGrid& Load(std::vector<std::string> objects) {
        objects.push_back(kGrid);
        objects.push_back(kSeeker);
        LoadScene("Nav", SceneOf(objects));
        Step();
        return *engine::NavGrid::Active();
    }
    // Both ends are moved to y = 0.5, half the crate's height, so the ray runs level and meets the
    // crate's sides instead of the floor. Its length is that of the segment, so a crate beyond the
    // second corner does not count.
    static bool CrossesCrate(const glm::vec3& a, const glm::vec3& b) {
        const glm::vec3 from(a.x, 0.5f, a.z);
        const glm::vec3 to(b.x, 0.5f, b.z);
        const auto hit = engine::Physics::Raycast(from, to - from, glm::length(to - from));
        return hit && hit->collider->gameObject()->name() == "Crate";
    }
};

TEST_F(PathGrid, FindsACornerPathAroundAnObstacleFromTheExactStart) {
    // The crate covers x from -1 to 1 and z from -3 to 3, and the straight line from start to goal
    // runs through it close to z = 0.
    engine::NavGrid& grid = Load({Floor(), Box("Crate", "[0, 0.5, 0]", "[2, 1, 6]")});
    const glm::vec3 start(-4.1f, 0.5f, 0.2f);
    const glm::vec3 goal(4.3f, 0.0f, -0.1f);
    const engine::NavPath path = grid.FindPath(start, goal);
    ASSERT_FALSE(path.error) << path.errorLog;
    const auto& corners = path.vectorPath;
    ASSERT_GE(corners.size(), 4u) << "two corners at least to get round the crate";
    // The start comes back unchanged, height included, while the end is compared in x and z only.
    EXPECT_EQ(corners.front(), start);
    EXPECT_NEAR(corners.back().x, goal.x, 1e-5f);
    EXPECT_NEAR(corners.back().z, goal.z, 1e-5f);
    // Writing i + 1 < size() instead of i < size() - 1 avoids an unsigned wrap when the list is
    // empty.
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) EXPECT_FALSE(CrossesCrate(corners[i], corners[i + 1])) << i;
    // The corners keep the clearance: none lies within 0.3 of the crate's sides.
    for (const glm::vec3& c : corners)
        EXPECT_FALSE(std::abs(c.x) < 1.0f + 0.3f && std::abs(c.z) < 3.0f + 0.3f) << c.x << " " << c.z;
}

TEST_F(PathGrid, NodesTakeTheirFloorsHeightAndLedgesTooHighDoNotConnect) {
    // Layer 6 makes these two boxes count as floor, unlike the crate, which is given no layer and
    // is an obstacle. Their tops lie at 0.125 + 0.125 = 0.25 and 0.5 + 0.5 = 1.
    engine::NavGrid& grid = Load({Floor(), Box("Step_Wood", "[3, 0.125, 0]", "[2, 0.25, 2]", 6),
                                  Box("Platform", "[-3, 0.5, 0]", "[2, 1, 2]", 6)});
    const glm::ivec2 step = grid.CellOf({3, 0, 0});
    EXPECT_NEAR(grid.node(step.x, step.y).height, 0.25f, 1e-4f);
    EXPECT_TRUE(grid.node(step.x, step.y).walkable);
    const engine::NavPath up = grid.FindPath({0, 0, 0}, {3, 0.25f, 0});
    ASSERT_FALSE(up.error) << up.errorLog;
    // Two points are just the start and the end, so no corner was needed.
    EXPECT_EQ(up.vectorPath.size(), 2u) << "a low step is walked straight onto";
    const engine::NavPath platform = grid.FindPath({0, 0, 0}, {-3, 1, 0});
    ASSERT_TRUE(platform.error);
    // This text, and not the one about a missing node near the end point, shows that the
    // platform's top has walkable nodes of its own and that only the link up to it is missing.
    EXPECT_EQ(platform.errorLog, "searched the whole area but could not reach the end point");
}

TEST_F(PathGrid, AnswersFailuresWithText) {
    // The floor covers -3 to 3 in x and z with its top at y = 0, so the far points below lie 6 or
    // more units beyond its edges.
    engine::NavGrid& grid = Load({Box("Floor_Small", "[0, -0.5, 0]", "[6, 1, 6]", 6)});
    struct Case {
        glm::vec3 start;
        glm::vec3 goal;
        const char* error;
    };
    for (const Case c : {Case{{-9, 0, -9}, {0, 0, 0}, "no walkable node near the start point"},
                         Case{{0, 0, 0}, {9.5f, 0, 9.5f}, "no walkable node near the end point"}}) {
        const engine::NavPath path = grid.FindPath(c.start, c.goal);
        EXPECT_TRUE(path.error);
        EXPECT_EQ(path.errorLog, c.error);
        // A failed path carries its text and no points, so callers have to look at error before
        // they use front() or back().
        EXPECT_TRUE(path.vectorPath.empty());
    }
    // A goal just off the floor ends on the nearest walkable node.
    const engine::NavPath edge = grid.FindPath({0, 0, 0}, {3.4f, 0, 0});
    ASSERT_FALSE(edge.error);
    // The goal is 0.4 beyond the edge at x = 3, so the path ends short of it. In the first test
    // the goal lies over the floor and is kept to within 1e-5.
    EXPECT_LT(edge.vectorPath.back().x, 3.0f);
}

TEST_F(PathGrid, TheSeekerAnswersALaterFrameAndOnlyItsNewestRequest) {
    Load({Floor()});
    auto* seeker = engine::GameObject::Find("Seeker")->GetComponent<engine::Seeker>();
    std::vector<glm::vec3> goals;
    // Each answer adds one goal, so the list's size counts the callbacks. Taking back() needs a
    // path with points, which holds here as both goals lie on open floor.
    seeker->pathCallback.Add([&](const engine::NavPath& p) { goals.push_back(p.vectorPath.back()); });
    seeker->StartPath({0, 0, 0}, {2, 0, 0});
    // Replaces the request made just above: only the goal (-2, 0, 1) is ever answered, and the
    // first caller hears nothing.
    seeker->StartPath({0, 0, 0}, {-2, 0, 1});
    EXPECT_FALSE(seeker->IsDone());
    EXPECT_TRUE(goals.empty()) << "never in the frame of the request";
    Step();
    ASSERT_EQ(goals.size(), 1u);
    EXPECT_FLOAT_EQ(goals[0].x, -2.0f);
    EXPECT_FLOAT_EQ(goals[0].z, 1.0f);
    // The extra frames would show the replaced request if it were merely answered late.
    Step(3);
    EXPECT_EQ(goals.size(), 1u);
    EXPECT_TRUE(seeker->IsDone());
}

TEST_F(PathGrid, WithoutAGridTheSeekerAnswersAnError) {
    // Loads the scene directly, because Load would add the grid that this test has to do without.
    LoadScene("Nav", SceneOf({Floor(), kSeeker}));
    auto* seeker = engine::GameObject::Find("Seeker")->GetComponent<engine::Seeker>();
    std::string error;
    seeker->pathCallback.Add([&](const engine::NavPath& p) { error = p.errorLog; });
    seeker->StartPath({0, 0, 0}, {2, 0, 0});
    // The failure arrives through the same callback as a path, so a listener has to handle both.
    Step(2);
    EXPECT_EQ(error, "there is no path grid in this area");
}

TEST_F(PathGrid, ARescanSeesAnObstacleThatHasGone) {
    engine::NavGrid& grid = Load({Floor(), Box("Crate", "[0, 0.5, 0]", "[2, 1, 6]")});
    ASSERT_GT(grid.FindPath({-4, 0, 0}, {4, 0, 0}).vectorPath.size(), 2u);
    // Switching the crate off does not touch the nodes already scanned, so the path still bends
    // until Scan runs. After that it is the two points of a straight walk.
    engine::GameObject::Find("Crate")->SetActive(false);
    EXPECT_GT(grid.FindPath({-4, 0, 0}, {4, 0, 0}).vectorPath.size(), 2u) << "the grid is as it was scanned";
    grid.Scan();
    EXPECT_EQ(grid.FindPath({-4, 0, 0}, {4, 0, 0}).vectorPath.size(), 2u);
}

}  // namespace
