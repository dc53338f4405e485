// The lake shore played headless by taps: the detective kicks the beach ball across the meadow
// and breaks the sandcastle, and after a save and a load the ball lies where it rolled and the
// castle is still broken, silently; the swing swings when walked into; and a table of walks
// through the shore's living props (tall grass, daisies, the shallows, the reeds) with what each
// one shows. Screenshots land in the build's test-screenshots folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Gameplay/PlayerSystems/Achievements/AchievementService.h"
#include "game/Gameplay/Units/CustomPather.h"
#include "game/Gameplay/Units/SwingableUnit.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Saving/GameSave.h"
#include "game/Saving/SaveService.h"
#include "tests/support/ReceptionFixture.h"

namespace {

using game::InstanceService;

class LakeWalk : public testsupport::ReceptionFixture {
protected:
    LakeWalk() : ReceptionFixture("Scene_Boot_Lake") {}

    static engine::Transform& Of(const std::string& object) { return *engine::GameObject::Find(object)->transform(); }
    static bool Shows(const std::string& object) {
        const engine::GameObject* found = engine::GameObject::FindIncludingInactive(object);
        return found && found->activeInHierarchy();
    }
    int TimesHeard(const std::string& event) {
        const auto& heard = engine().Get<engine::AudioSystem>().Recording()->Heard();
        return static_cast<int>(std::count_if(heard.begin(), heard.end(),
                                              [&](const engine::HeardVoice& voice) { return voice.event == event; }));
    }
    /// Walks the detective to each point in turn, calling `eachFrame` on the way; the props it
    /// shoves can turn it a little aside.
    void WalkThrough(const std::vector<glm::vec3>& points, const std::function<void()>& eachFrame = [] {}) {
        for (const glm::vec3& point : points) {
            TapAt({point.x, 0.0f, point.z});  // the ground under the point
            StepUntil([&] { return player->OnPath || player->pather->isPathMoving(); }, 1, eachFrame);
            StepUntil([&] { return !player->OnPath && !player->pather->isPathMoving(); }, 8, eachFrame);
            ASSERT_LT(GroundDistance(point), 0.75f) << point.x << ", " << point.z << " reached " << At().x << ", " << At().z;
        }
    }
    void SaveAndLoad() {
        game::SaveService::CreateSave(0);
        std::optional<game::GameSave> slot;
        game::SaveService::TryLoad(0, "", [&](bool, std::optional<game::GameSave> save) { slot = std::move(save); });
        ASSERT_TRUE(slot.has_value());
        saved = slot->InstanceSaves.at("Lake");
        game::SaveService::LoadingUpSaveFile(*slot);
        ASSERT_TRUE(StepUntil([] { return InstanceService::LoadingScene; }, 2));
        ASSERT_TRUE(StepUntil([] { return !InstanceService::LoadingScene; }, 15));
        player = game::PlayerUnit::Instance.get();
        Step(30);
    }

    game::InstanceSave saved;
};

TEST_F(LakeWalk, TheKickedBallAndTheBrokenSandcastleComeBackAsTheyWereAfterALoad) {
    const glm::vec3 ballStart = Of("velt2_lak_beachBall01").position();
    Screenshot("lake_1_shore");
    // Along the ball's line from the west, then on through it: the ball rolls away east.
    WalkThrough({{-1.0f, 0.5f, -0.5f}, {5.5f, 0.5f, -0.5f}});
    Step(120);
    const glm::vec3 rolled = Of("velt2_lak_beachBall01").position();
    EXPECT_GT(rolled.x - ballStart.x, 2.5f) << "the ball rolled on ahead of the detective";
    EXPECT_GE(TimesHeard("event:/Props/beachball_kick"), 1);
    // The sandcastle on the beach.
    WalkThrough({{4.5f, 0.5f, 3.8f}, {4.5f, 0.5f, 4.7f}, {4.5f, 0.5f, 3.0f}});
    EXPECT_FALSE(Shows("Sandcastle/Castle"));
    EXPECT_TRUE(Shows("Sandcastle/Broken"));
    EXPECT_EQ(TimesHeard("event:/Props/kick_sandcastle"), 1);
    Screenshot("lake_2_ball_rolled_castle_broken");

    const glm::vec3 before = Of("velt2_lak_beachBall01").localPosition();
    SaveAndLoad();
    EXPECT_LT(glm::distance(saved.pushObjSaves.at("velt2_lak_beachBall01").Position, before), 1e-4f)
        << "the save holds where the ball came to rest";
    EXPECT_LT(glm::distance(Of("velt2_lak_beachBall01").localPosition(), before), 0.05f)
        << "and the ball is back there";
    EXPECT_FALSE(Shows("Sandcastle/Castle"));
    EXPECT_TRUE(Shows("Sandcastle/Broken"));
    EXPECT_EQ(TimesHeard("event:/Props/kick_sandcastle"), 1) << "broken at once, without a sound";
    Screenshot("lake_3_after_load");
}

TEST_F(LakeWalk, TheSwingSwingsWhenTheDetectiveWalksIntoIt) {
    const game::SwingableUnit& swing = *engine::GameObject::Find("Swing")->GetComponent<game::SwingableUnit>();
    float widest = 0.0f;
    const auto watch = [&] {
        const float angle = swing.SwingAngle();
        widest = std::max(widest, std::min(angle, 360.0f - angle));
    };
    WalkThrough({{-4.5f, 0.5f, -1.5f}}, watch);
    // Straight on through the seat: the detective shoves it away and walks under it as it swings.
    TapAt({-4.5f, 0.0f, 2.6f});
    StepUntil([&] { return widest > 20.0f; }, 6, watch);
    Screenshot("lake_4_swing");
    EXPECT_GT(widest, 20.0f);
    EXPECT_GE(TimesHeard("event:/Props/swing_push") + TimesHeard("event:/Props/swing_stop"), 1);
}

TEST_F(LakeWalk, TheShoresLivingPropsAnswerTheDetectiveWalkingThrough) {
    struct Case {
        const char* what;
        std::vector<glm::vec3> walk;
        std::function<bool()> seenOnTheWay;
        std::function<bool()> afterwards;
    };
    const auto grassShaking = [&] {
        for (int i = 1; i <= 5; ++i)
            if (Of("TallGrass_0" + std::to_string(i) + "/Pivot").localEulerAngles() != glm::vec3(0.0f)) return true;
        return false;
    };
    const glm::quat reedAtRest = Of("Reed_02/Stalk").rotation();
    const Case cases[] = {
        {"the tall grass shakes and rustles once for tufts crossed close together",
         {{-9.0f, 0.5f, -4.0f}, {-3.8f, 0.5f, -4.0f}}, grassShaking,
         [&] { return TimesHeard("event:/Props/enter_tall_grass") >= 1 && TimesHeard("event:/Props/enter_tall_grass") < 3; }},
        {"the daisies squash under the detective", {{-2.5f, 0.5f, 1.8f}}, [] { return true; },
         [] { return std::abs(Of("Daisies/Flowers").localScale().y - 0.67f) < 0.01f; }},
        {"and spring back once it has left them", {{-2.5f, 0.5f, 3.4f}}, [] { return true; },
         [] { return std::abs(Of("Daisies/Flowers").localScale().y - 1.0f) < 0.01f; }},
        {"the detective wades in the shallows and makes waves (an achievement)", {{0.5f, 0.5f, 6.3f}},
         [this] { return player->InWater; },
         [this] {
             return player->InWater && !player->InPond && game::AchievementService::IsUnlocked("Achievement.Water");
         }},
        {"and is dry again on the meadow", {{0.5f, 0.5f, 2.5f}}, [] { return true; },
         [this] { return !player->InWater; }},
        {"the reeds lean away from the detective beside them", {{3.0f, 0.5f, 4.8f}}, [] { return true; },
         [&] { return glm::abs(glm::dot(Of("Reed_02/Stalk").rotation(), reedAtRest)) < 0.999f; }},
    };
    for (const Case& c : cases) {
        bool seen = false;
        WalkThrough(c.walk, [&] { seen = seen || c.seenOnTheWay(); });
        Step(40);
        EXPECT_TRUE(seen) << c.what;
        EXPECT_TRUE(c.afterwards()) << c.what;
    }
    Screenshot("lake_5_reeds");
}

}  // namespace
