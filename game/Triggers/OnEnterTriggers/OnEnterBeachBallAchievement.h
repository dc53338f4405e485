#pragma once
// OnEnterBeachBallAchievement: the goal volume of the lake; the beach ball rolling into it wins
// "Achievement.Time".
#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/physics/PhysicsTypes.h"

namespace game {

class OnEnterBeachBallAchievement : public engine::Behaviour, public engine::PhysicsListener {
public:
    static constexpr const char* kBeachBallName = "velt2_lak_beachBall01";
    static constexpr const char* kAchievement = "Achievement.Time";

    static void Describe(engine::Fields<OnEnterBeachBallAchievement>&) {}

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
