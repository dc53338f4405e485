// The trail a walking unit leaves behind, taken from real pools: dust on dry ground, alternating
// footprints on the beach only, ripples in water and splashes on the pond's surface, each at its
// own interval, and nothing from a unit standing still. The pooled copies here never give
// themselves back, so a pool's list of copies counts what was spawned, in order.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/Gameplay/Units/MovingUnit.h"
#include "game/Utility/Pooling/BasePool.h"
#include "game/Utility/Pooling/PoolService.h"
#include "tests/support/EngineFixture.h"

namespace {

using game::MovingUnit;

class UnitTrails : public testsupport::EngineFixture {
protected:
    MovingUnit& Load(const std::string& floorName) {
        content().Write("resources/Trails/Effect.json",
                        R"({"type": "Template", "fields": {"object": {"name": "Effect"}}})");
        content().Write("resources/Trails/Print.json", R"({"type": "Template", "fields": {"object": {"name": "Print",
            "children": [{"name": "Foot"}]}}})");
        LoadScene("Trails", R"({"objects": [
          {"name": "Pools", "components": [{"type": "PoolService", "fields": {
             "WalkingDustPool": "Pools/Dust", "WaterRipplePool": "Pools/Ripples",
             "WaterImpactPool": "Pools/Splashes", "SandFootstepPool": "Pools/Prints"}}],
           "children": [
             {"name": "Dust", "components": [{"type": "BasePool", "fields": {"template": "Effect"}}]},
             {"name": "Ripples", "components": [{"type": "BasePool", "fields": {"template": "Effect"}}]},
             {"name": "Splashes", "components": [{"type": "BasePool", "fields": {"template": "Effect"}}]},
             {"name": "Prints", "components": [{"type": "BasePool", "fields": {"template": "Print"}}]}]},
          {"name": ")" + floorName + R"(", "layer": 6, "position": [0, -0.5, 0],
           "components": [{"type": "BoxCollider", "fields": {"size": [80, 1, 80]}}]},
          {"name": "Unit", "position": [0, 0.52, 0],
           "components": [{"type": "CharacterController", "fields": {"radius": 0.3, "height": 1.0}},
                          {"type": "MovingUnit"}],
           "children": [{"name": "Sprite", "rotation": [25, 0, 0], "components": [{"type": "CharacterAnimator"}]}]}]})");
        MovingUnit& unit = *engine::GameObject::Find("Unit")->GetComponent<MovingUnit>();
        Step(3);  // the first two frames are skipped
        return unit;
    }
    static game::BasePool& pool(engine::Ref<game::BasePool> game::PoolService::*which) {
        return *(*game::PoolService::Instance.*which);
    }
    static int Count(engine::Ref<game::BasePool> game::PoolService::*which) {
        return static_cast<int>(pool(which).All().size());
    }
    // Walks right, far enough not to arrive, for `frames` frames; returns the seconds walked.
    float WalkRight(MovingUnit& unit, int frames) {
        unit.StartPath({{30, 0.52f, 0}}, MovingUnit::FacingDirection::None, false, false, false, false, -1);
        Step(frames);
        return static_cast<float>(frames) * engine::Time::deltaTime();
    }
    static glm::vec3 UnitAt() { return engine::GameObject::Find("Unit")->transform()->position(); }
};

using game::PoolService;

// A walk whose length is no whole number of any trail interval, so the counts are not borderline.
constexpr int kFrames = 100;

// The effects a timer of `interval` gives over `seconds` (it fires once it has passed the interval).
int Every(float seconds, float interval) { return static_cast<int>(std::floor(seconds / interval)); }

TEST_F(UnitTrails, OnlyTheBeachTakesFootprintsAndEveryDryFloorRaisesDust) {
    const std::pair<const char*, bool> floors[] = {{"BeachSand", true}, {"Sand_Pit", false}, {"Floor_Grass", false}};
    for (const auto& [floor, prints] : floors) {
        MovingUnit& unit = Load(floor);
        const float walked = WalkRight(unit, kFrames);
        EXPECT_EQ(Count(&PoolService::WalkingDustPool), Every(walked, 0.25f)) << floor;
        EXPECT_EQ(Count(&PoolService::SandFootstepPool), prints ? Every(walked, 0.15f) : 0) << floor;
        EXPECT_EQ(Count(&PoolService::WaterRipplePool), 0) << floor;
    }
}

TEST_F(UnitTrails, FootprintsAlternateSidesAndDustSitsBehindTheFeetPointingBack) {
    MovingUnit& unit = Load("BeachSand");
    WalkRight(unit, 60);
    const auto& prints = pool(&PoolService::SandFootstepPool).All();
    ASSERT_GE(prints.size(), 3u);
    for (std::size_t i = 0; i < prints.size(); ++i)
        EXPECT_FLOAT_EQ(prints[i]->transform()->GetChild(0)->localPosition().x, i % 2 == 0 ? 0.6f : -0.6f) << i;
    // Each print lies flat, a unit below the walker's centre.
    EXPECT_NEAR(prints.back()->transform()->position().y, UnitAt().y - 1.0f, 0.02f);
    EXPECT_NEAR(glm::dot(prints.back()->transform()->forward(), glm::vec3(0, 1, 0)), 1.0f, 1e-4f);
    engine::Transform& puff = *pool(&PoolService::WalkingDustPool).All().back()->transform();
    EXPECT_NEAR(puff.position().y, UnitAt().y - 0.8f, 0.02f);
    EXPECT_NEAR(puff.position().z, UnitAt().z + 0.15f, 0.02f);
    const glm::vec3 back = puff.forward();
    EXPECT_NEAR(back.x, -1.0f, 1e-4f) << "a unit walking right leaves puffs turned back along its walk";
}

TEST_F(UnitTrails, WaterRipplesInsteadOfDustAndThePondSplashesTwiceAsOftenOnItsSurface) {
    struct Case {
        bool pond;
        float interval;
        float height;  // below the walker's centre, or the pond's surface
    };
    for (const Case c : {Case{false, 0.25f, -1.0f}, Case{true, 0.125f, MovingUnit::PondHeight}}) {
        MovingUnit& unit = Load("BeachSand");
        unit.InWater = true;
        unit.InPond = c.pond;
        // The pond's shorter interval takes effect after its first ripple.
        const float walked = WalkRight(unit, kFrames);
        EXPECT_EQ(Count(&PoolService::WaterRipplePool), 1 + Every(walked - 0.25f, c.interval)) << c.pond;
        EXPECT_EQ(Count(&PoolService::WaterImpactPool), c.pond ? Count(&PoolService::WaterRipplePool) : 0);
        EXPECT_EQ(Count(&PoolService::WalkingDustPool), 0) << "no dust in water";
        EXPECT_EQ(Count(&PoolService::SandFootstepPool), 0) << "no prints under water, even on sand";
        const float y = pool(&PoolService::WaterRipplePool).All().back()->transform()->position().y;
        EXPECT_NEAR(y, c.pond ? c.height : UnitAt().y + c.height, 0.02f) << c.pond;
    }
}

TEST_F(UnitTrails, AUnitStandingOrPausedLeavesNothing) {
    MovingUnit& unit = Load("BeachSand");
    Step(60);
    EXPECT_EQ(Count(&PoolService::WalkingDustPool) + Count(&PoolService::SandFootstepPool), 0);
    unit.StartPath({{1, 0.52f, 0}}, MovingUnit::FacingDirection::None, false, false, false, false, -1);
    Step(60);
    EXPECT_FALSE(unit.OnPath);
    const int dust = Count(&PoolService::WalkingDustPool);
    const int prints = Count(&PoolService::SandFootstepPool);
    EXPECT_GT(prints, 0);
    Step(60);
    EXPECT_EQ(Count(&PoolService::WalkingDustPool), dust) << "arrived: no more dust";
    EXPECT_EQ(Count(&PoolService::SandFootstepPool), prints);
    WalkRight(unit, 0);
    engine::Time::setTimeScale(0.0f);
    Step(60);
    EXPECT_EQ(Count(&PoolService::SandFootstepPool), prints) << "paused: the trail timers stand still";
    engine::Time::setTimeScale(1.0f);
}

}  // namespace
