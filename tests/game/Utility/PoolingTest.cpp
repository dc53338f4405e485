// The object pools and the pooled effects, on a small services scene built from the same JSON as
// content/: reuse order, taking back what is out, the footprint's fade and the bursts that give
// themselves back when they end.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Utility/Pooling/GrassImpactPool.h"
#include "game/Utility/Pooling/PoolService.h"
#include "tests/support/EngineFixture.h"

namespace {

// Fixture with four pools under one service: dust puffs, grass bursts, footprints and plain
// objects. The plain pool has no effect component, so its copies go back only when a test returns
// them.
class Pools : public testsupport::EngineFixture {
protected:
    // The template files are written before the scene is loaded, because the pools in the scene
    // refer to them by name. The service finds its pools by object path, so the names of the
    // children must match the paths in its fields.
    Pools() {
        content().Write("resources/Pools/Puff.json", R"({"type": "Template", "fields": {"object": {"name": "Puff",
            "components": [{"type": "ParticleSystem", "fields": {"duration": 0.5}}, {"type": "WalkDustPooler", "fields": {"pfx": ""}}]}}})");
        content().Write("resources/Pools/Grass.json", R"({"type": "Template", "fields": {"object": {"name": "Grass",
            "components": [{"type": "ParticleSystem", "fields": {"duration": 0.5}}, {"type": "GrassImpactPooler", "fields": {"pfx": ""}}]}}})");
        content().Write("resources/Pools/Print.json", R"({"type": "Template", "fields": {"object": {"name": "Print",
            "components": [{"type": "SpriteRenderer"}, {"type": "FootstepPooler", "fields": {"sprite": ""}}]}}})");
        content().Write("resources/Pools/Plain.json", R"({"type": "Template", "fields": {"object": {"name": "Plain"}}})");
        LoadScene("Services", R"({"objects": [
          {"name": "TimeService", "components": [{"type": "TimeService"}]},
          {"name": "Pools", "components": [{"type": "PoolService", "fields": {
             "WalkingDustPool": "Pools/Dust", "GrassImpactPool": "Pools/Grass", "SandFootstepPool": "Pools/Prints",
             "WaterRipplePool": "Pools/Plain"}}],
           "children": [
             {"name": "Dust", "components": [{"type": "BasePool", "fields": {"template": "Puff"}}]},
             {"name": "Grass", "components": [{"type": "GrassImpactPool", "fields": {"template": "Grass"}}]},
             {"name": "Prints", "components": [{"type": "BasePool", "fields": {"template": "Print"}}]},
             {"name": "Plain", "components": [{"type": "BasePool", "fields": {"template": "Plain"}}]}]}]})");
    }
    // Valid only after the constructor has loaded the scene, since it dereferences the instance
    // without a check.
    static game::PoolService& service() { return *game::PoolService::Instance; }
};

}  // namespace

// The free list works as a stack. Returning a and then b leaves b on top, so the next two spawns
// give b and then a, and the list of all copies stays at two.
TEST_F(Pools, TheMostRecentlyReturnedCopyIsHandedOutFirst) {
    game::BasePool& pool = *service().WaterRipplePool;
    engine::GameObject* a = pool.Spawn({1, 0, 0});
    EXPECT_EQ(pool.All().size(), 1u);
    EXPECT_TRUE(pool.Pooled().empty()) << "a new copy goes to the list of all copies only";
    engine::GameObject* b = pool.Spawn({2, 0, 0});
    EXPECT_NE(a, b);
    pool.Return(a);
    pool.Return(b);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(pool.Spawn({3, 0, 0}), b);
    EXPECT_EQ(pool.Spawn({4, 0, 0}), a);
    EXPECT_TRUE(a->activeSelf());
    // A reused copy must take the position of the new spawn, here 4, and not keep the 1 it was
    // first given.
    EXPECT_EQ(a->transform()->position(), glm::vec3(4, 0, 0));
    EXPECT_EQ(a->parent(), pool.gameObject()) << "copies stay children of their pool";
    EXPECT_EQ(pool.All().size(), 2u);
}

// If the second Return added the copy again, two later spawns would hand the same object to two
// users. The free list therefore stays at one entry, and the second spawn has to make a new copy.
TEST_F(Pools, ACopyReturnedTwiceIsHandedOutOnce) {
    game::BasePool& pool = *service().WaterRipplePool;
    engine::GameObject* a = pool.Spawn({});
    pool.Return(a);
    pool.Return(a);
    EXPECT_EQ(pool.Pooled().size(), 1u);
    EXPECT_EQ(pool.Spawn({}), a);
    EXPECT_NE(pool.Spawn({}), a) << "the second user gets a copy of its own";
}

// Three copies cover the three cases: one still out, one already returned and one destroyed.
// ReturnAll must append only the first, which gives the order back, out, and must drop the
// destroyed one from the list of all copies.
TEST_F(Pools, ReturnAllTakesBackOnlyWhatIsOutAndDropsWhatIsGone) {
    game::BasePool& pool = *service().WaterRipplePool;
    engine::GameObject* out = pool.Spawn({});
    engine::GameObject* back = pool.Spawn({});
    engine::GameObject* gone = pool.Spawn({});
    pool.Return(back);
    gone->SetParent(nullptr);
    engine::GameObject::Destroy(gone);
    // The step lets the destruction take effect before ReturnAll goes through the copies.
    Step();
    pool.ReturnAll();
    EXPECT_FALSE(out->activeSelf());
    ASSERT_EQ(pool.Pooled().size(), 2u) << "no copy is in the pool twice";
    EXPECT_EQ(pool.Pooled()[0].get(), back);
    EXPECT_EQ(pool.Pooled()[1].get(), out);
    EXPECT_EQ(pool.All().size(), 2u);
}

// The scene fills in only four of the service's pool fields. Clearing must skip the unset ones and
// still reach the dust and footprint pools, whose copies are out.
TEST_F(Pools, ClearAllPoolsPassesOverPoolsThatAreNotSet) {
    engine::GameObject* puff = service().WalkingDustPool->Spawn({});
    engine::GameObject* print = service().SandFootstepPool->Spawn({});
    game::PoolService::ClearAllPools();
    EXPECT_FALSE(puff->activeSelf());
    EXPECT_FALSE(print->activeSelf());
}

TEST_F(Pools, ABurstGoesBackWhenItEndsAndStandsStillWhilePaused) {
    engine::GameObject* puff = service().WalkingDustPool->Spawn({});
    engine::GameObject* grass = service().GrassImpactPool->Spawn("Meadow", {});
    EXPECT_TRUE(puff->GetComponent<engine::ParticleSystem>()->IsPlaying());
    // The name passed to the grass pool's Spawn ends up as the material of the burst.
    EXPECT_EQ(grass->GetComponent<engine::ParticleSystem>()->material, "Meadow");
    engine::Time::setTimeScale(0.0f);
    // One second is twice the 0.5 s length of the burst, so it would have ended here if it ran on
    // unscaled time.
    engine().StepSeconds(1.0);
    EXPECT_TRUE(puff->activeSelf());
    engine::Time::setTimeScale(1.0f);
    // With time running again, 0.6 s is enough for the whole 0.5 s burst and the return to the
    // pool.
    engine().StepSeconds(0.6);
    EXPECT_FALSE(puff->activeSelf());
    EXPECT_FALSE(grass->activeSelf());
    EXPECT_EQ(service().WalkingDustPool->Pooled().size(), 1u);
    EXPECT_EQ(service().WalkingDustPool->Spawn({}), puff) << "and plays again when handed out";
    EXPECT_TRUE(puff->GetComponent<engine::ParticleSystem>()->IsPlaying());
}

// The alpha of 0.25 at half of the three seconds fits the square of the remaining share, 0.5 times
// 0.5. A linear fade would still be at 0.5.
TEST_F(Pools, AFootprintFadesOverThreeSecondsFasterAtTheStart) {
    engine::GameObject* print = service().SandFootstepPool->Spawn({});
    const auto* sprite = print->GetComponent<engine::SpriteRenderer>();
    engine().StepSeconds(1.5);
    EXPECT_NEAR(sprite->color.a, 0.25f, 0.02f) << "half the time has passed";
    engine::Time::setTimeScale(0.0f);
    engine().StepSeconds(2.0);
    EXPECT_NEAR(sprite->color.a, 0.25f, 0.02f) << "paused";
    engine::Time::setTimeScale(1.0f);
    // Only scaled time counts: 1.5 s before the pause and 1.55 s after it make 3.05 s, just past
    // the end of the fade.
    engine().StepSeconds(1.55);
    EXPECT_FALSE(print->activeSelf());
    EXPECT_EQ(service().SandFootstepPool->Pooled().size(), 1u);
}
