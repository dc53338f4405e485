#pragma once
// OnEnterWaterFaucet: a tap that runs while the detective stands at it: the lever, if there is
// one, turns up, the water plays, and both stop again when the detective leaves.
#include <glm/glm.hpp>

#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"
#include "game/Triggers/OnEnterTriggers/OnEnterTrigger.h"
#include "engine/render/ParticleSystem.h"
#include "engine/core/Transform.h"

namespace game {

class OnEnterWaterFaucet : public OnEnterTrigger {
public:
    engine::Transform* lever = nullptr;
    engine::ParticleSystem* PS = nullptr;
    static void Describe(engine::Fields<OnEnterWaterFaucet>& f) {
        f.Inherit<OnEnterTrigger>();
        f("lever", &OnEnterWaterFaucet::lever);
        f("PS", &OnEnterWaterFaucet::PS);
    }

protected:
    bool OnEnter() override;
    void OnExit() override;

private:
    engine::Tween _openSequence;
};

}  // namespace game
