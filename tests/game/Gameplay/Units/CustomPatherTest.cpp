// The path requester on a real grid: a walk to a point around a crate, one request for the same
// point twice, re-planning every 0.3 s toward a moving target, failures logged and dropped, and
// an answer with nothing to walk arriving at once.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavGrid.h"
#include "engine/nav/Seeker.h"
#include "game/Gameplay/Units/CustomPather.h"
#include "tests/support/EngineFixture.h"

namespace {

using Facing = game::MovingUnit::FacingDirection;

const char* kScene = R"({"objects": [
  {"name": "Floor_Grass", "layer": 6, "position": [0, -0.5, 0],
   "components": [{"type": "BoxCollider", "fields": {"size": [30, 1, 30]}}]},
  {"name": "Crate", "position": [0, 0.5, 0], "components": [{"type": "BoxCollider", "fields": {"size": [2, 1, 4]}}]},
  {"name": "Grid", "components": [{"type": "NavGrid", "fields": {"width": 56, "depth": 56, "nodeSize": 0.5}}]},
  {"name": "Target", "position": [5, 0, 5]},
  {"name": "Unit", "position": [-4, 0.52, 0],
   "components": [{"type": "CharacterController", "fields": {"radius": 0.3, "height": 1.0}},
                  {"type": "MovingUnit"}, {"type": "Seeker"}, {"type": "CustomPather"}]}]})";

// Counts the three signals a request can lead to: an answer from the seeker, a walk cancelled and
// a walk finished. Tests tell a new plan from a repeated one by comparing these counts.
class PathRequests : public testsupport::EngineFixture {
protected:
    // The pather's unit and seeker are read before any frame is stepped, so loading the scene must
    // already have set them. The listeners go on before the steps so that no signal is missed.
    void SetUp() override {
        LoadScene("Pather", kScene);
        pather = engine::GameObject::Find("Unit")->GetComponent<game::CustomPather>();
        unit = pather->unit;
        seeker = pather->seeker;
        seeker->pathCallback.Add([this](const engine::NavPath&) { ++answers; });
        unit->OnCancelPath.Add([this] { ++cancels; });
        unit->OnFinishPath.Add([this] { ++finishes; });
        Step(3);
    }
    glm::vec3 At() const { return unit->transform()->position(); }
    game::CustomPather* pather = nullptr;
    game::MovingUnit* unit = nullptr;
    engine::Seeker* seeker = nullptr;
    int answers = 0;
    int cancels = 0;
    int finishes = 0;
};

TEST_F(PathRequests, WalksToAPointAroundTheCrateAndEndsTheRequestThere) {
    pather->FindAndStartPath(glm::vec3(4, 0, 0.5f), Facing::Left);
    Step();
    // These two are asserts because the checks below read the first point of the travel path,
    // which must not be empty.
    ASSERT_EQ(answers, 1);
    ASSERT_TRUE(unit->OnPath);
    EXPECT_GE(unit->travelPath().size(), 3u) << "round the crate, its start corner removed";
    // The seeker's own path keeps its start corner while the unit's copy has lost it, so the two
    // first points differ. Walking to the start corner would mean stepping back to where the unit
    // already stands.
    EXPECT_NE(unit->travelPath().front(), seeker->lastPath().vectorPath.front());
    Step(240);
    EXPECT_EQ(finishes, 1);
    // The distance is measured on the ground alone, since the goal lies at y 0 and the unit's
    // centre stays about half a unit higher.
    EXPECT_LT(glm::distance(glm::vec2(At().x, At().z), glm::vec2(4, 0.5f)), 0.5f);
    EXPECT_EQ(unit->currentDirection, Facing::Left);
    EXPECT_FALSE(pather->isPathMoving());
}

TEST_F(PathRequests, TheSamePointTwiceSendsOneRequest) {
    pather->FindAndStartPath(glm::vec3(4, 0, 4), Facing::None);
    Step();
    // The repeated call comes while the first walk is under way. A request sent again would show
    // up as a second answer and a cancel.
    pather->FindAndStartPath(glm::vec3(4, 0, 4), Facing::None);
    Step(2);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(cancels, 0) << "the walk under way was not replaced";
    pather->FindAndStartPath(glm::vec3(-4, 0, 4), Facing::None);
    Step();
    EXPECT_EQ(answers, 2);
    // A different point does replace the walk, and starting the new path reports the old one as
    // cancelled.
    EXPECT_EQ(cancels, 1);
}

TEST_F(PathRequests, FollowsAMovingTargetReplanningEveryThirdOfASecond) {
    engine::Transform& target = *engine::GameObject::Find("Target")->transform();
    pather->FindAndStartPath(target);
    // In 72 frames the target moves 72 times 0.05, which is 3.6 units, taking its z from 5 to 1.4.
    for (int frame = 0; frame < 72; ++frame) {  // 1.2 s, the target walking along z
        target.setPosition(target.position() + glm::vec3(0, 0, -0.05f));
        Step();
    }
    // The first answer plus 1.2 / 0.3 = 4 more makes 5. Four is accepted as well, because the last
    // one can fall just after the loop ends.
    EXPECT_GE(answers, 4);
    EXPECT_LE(answers, 5) << "one answer at the start and one each 0.3 s";
    Step(180);  // the target stands still: the unit reaches it and the request ends
    const int settled = answers;
    EXPECT_LT(glm::distance(glm::vec2(At().x, At().z), glm::vec2(target.position().x, target.position().z)), 0.5f);
    EXPECT_FALSE(pather->isPathMoving());
    // One more second would hold about three re-plans if the request were still alive, so an
    // unchanged count proves it has ended.
    Step(60);
    EXPECT_EQ(answers, settled);
}

TEST_F(PathRequests, AFailedRequestIsLoggedAndDroppedAndAnEmptyAnswerArrivesAtOnce) {
    engine::LogCapture log(true);
    // With the grid switched off the request has nothing to search and comes back as a failure.
    engine::GameObject::Find("Grid")->SetActive(false);
    pather->FindAndStartPath(glm::vec3(4, 0, 0), Facing::None);
    Step();
    EXPECT_TRUE(log.ContainsDev("path was not found: there is no path grid in this area"));
    EXPECT_FALSE(pather->isPathMoving());
    EXPECT_FALSE(unit->OnPath);

    engine::NavPath onePoint;
    onePoint.vectorPath = {At()};
    // The request is made first so that the pather remembers the final facing. The answer is then
    // handed in directly, with no frame between, so the seeker cannot answer before it.
    pather->FindAndStartPath(glm::vec3(1, 0, 0), Facing::Right);
    // The single point is the start corner, which is dropped, so the unit is given an empty walk.
    // That still counts as an arrival: the finish is raised and the unit turns right.
    pather->OnPathFound(onePoint);
    EXPECT_EQ(finishes, 1) << "a one-point answer leaves nothing to walk";
    EXPECT_FALSE(pather->isPathMoving());
    EXPECT_EQ(unit->currentDirection, Facing::Right);
}

}  // namespace
