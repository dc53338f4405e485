// The test area of the real content: the detective, sent by its path requester, walks round
// the crate, onto the step and up the ramp; the headless screenshot shows the colliders and the
// path grid drawn over the area, with the path and its corners.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavGrid.h"
#include "engine/nav/Seeker.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"
#include "game/Gameplay/Units/CustomPather.h"
#include "game/Gameplay/Units/PlayerUnit.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Png.h"

namespace {

using Facing = game::MovingUnit::FacingDirection;

class MovementArea : public testsupport::EngineFixture {
protected:
    MovementArea() : EngineFixture(CASEBOOK_SOURCE_CONTENT) {}
    void SetUp() override {
        engine::SceneManager::LoadSceneAsync("TestMovementArea");
        Step(4);
        detective = engine::GameObject::Find("Detective");
        ASSERT_NE(detective, nullptr);
        pather = detective->GetComponent<game::CustomPather>();
        unit = detective->GetComponent<game::PlayerUnit>();
    }
    /// Sends the detective to `goal` and steps until it arrives (or `seconds` pass), calling
    /// `eachFrame` after every frame.
    bool WalkTo(const glm::vec3& goal, double seconds, const std::function<void()>& eachFrame = [] {}) {
        bool arrived = false;
        const auto id = unit->OnFinishPath.Add([&] { arrived = true; });
        pather->FindAndStartPath(goal, Facing::None);
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && !arrived; ++frame) {
            Step();
            eachFrame();
        }
        unit->OnFinishPath.Remove(id);
        return arrived;
    }
    glm::vec3 At() const { return detective->transform()->position(); }

    engine::GameObject* detective = nullptr;
    game::CustomPather* pather = nullptr;
    game::PlayerUnit* unit = nullptr;
};

TEST_F(MovementArea, TheDetectiveWalksRoundTheCrateOntoTheStepAndUpTheRamp) {
    ASSERT_TRUE(engine::NavGrid::Active() && engine::NavGrid::Active()->isScanned());
    // The crate spans x -0.3..1.3 and z -2.3..-0.7; the straight way to the goal crosses it.
    bool touchedCrate = false;
    ASSERT_TRUE(WalkTo({3, 0, -1.5f}, 6, [&] {
        const glm::vec3 p = At();
        touchedCrate |= p.x > -0.3f - 0.3f && p.x < 1.3f + 0.3f && p.z > -2.3f - 0.3f && p.z < -0.7f + 0.3f;
    }));
    EXPECT_FALSE(touchedCrate);
    EXPECT_GE(detective->GetComponent<engine::Seeker>()->lastPath().vectorPath.size(), 3u);
    EXPECT_LT(glm::distance(glm::vec2(At().x, At().z), glm::vec2(3, -1.5f)), 0.5f);

    ASSERT_TRUE(WalkTo({4, 0.25f, 2.5f}, 6));
    EXPECT_NEAR(At().y, 0.25f + 0.5f, 0.06f) << "up on the wooden step";
    EXPECT_EQ(game::MovingUnit::GetFloorType(*detective->transform()), 2);

    ASSERT_TRUE(WalkTo({-7, 1.5f, 2.5f}, 10));
    EXPECT_NEAR(At().y, 1.5f + 0.5f, 0.06f) << "up the ramp onto the platform";
    EXPECT_EQ(game::MovingUnit::GetFloorType(*detective->transform()), 1);
}

TEST_F(MovementArea, TheScreenshotShowsTheCollidersTheGridAndThePath) {
    pather->FindAndStartPath({3, 0, -1.5f}, Facing::None);
    Step(30);
    auto backend = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& software = *backend;
    engine().Get<engine::RenderSystem>().SetBackend(std::move(backend));
    Step();
    const auto picture = testsupport::SaveTestScreenshot(software, "TestMovementArea_debug");
    ASSERT_TRUE(picture);
    EXPECT_GT(testsupport::CountPixelsNear(*picture, {242, 77, 230}), 200) << "the path line";
    EXPECT_GT(testsupport::CountPixelsNear(*picture, {230, 64, 51}), 200) << "blocked nodes round the walls and the crate";
    EXPECT_GT(testsupport::CountPixelsNear(*picture, {77, 217, 102}), 500) << "walkable nodes";
    EXPECT_GT(testsupport::CountPixelsNear(*picture, {89, 166, 255}), 500) << "static collider outlines";
    EXPECT_GT(testsupport::CountPixelsNear(*picture, {255, 217, 26}), 30) << "the detective's capsule";
}

}  // namespace
