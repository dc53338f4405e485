#pragma once
// OnEnterWater: shallow water (or a pond, whose surface height it gives every walker) in which
// the walker that entered wades: its own wading state is set, the detective's or the follower's.
#include "engine/data/Fields.h"
#include "game/Triggers/OnEnterTriggers/OnEnterTrigger.h"

namespace game {

class MovingUnit;

class OnEnterWater : public OnEnterTrigger {
public:
    bool IsPond = false;
    float PondHeight = -1.65f;

    static void Describe(engine::Fields<OnEnterWater>& f) {
        f.Inherit<OnEnterTrigger>();
        f("IsPond", &OnEnterWater::IsPond);
        f("PondHeight", &OnEnterWater::PondHeight);
    }

protected:
    bool OnEnter() override;
    void OnExit() override;

private:
    MovingUnit* Walker() const;
};

}  // namespace game
