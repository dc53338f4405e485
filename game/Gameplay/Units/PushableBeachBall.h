#pragma once
// PushableBeachBall: the beach ball's sounds. A kick sounds, and so does a hard bounce off a wall
// or a prop (relative speed above 4.8); rolling on a floor is silent. After either sound the
// ball stays quiet for 0.4 s of game time.
#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/Gameplay/Units/IPushable.h"

namespace game {

class PushableBeachBall : public engine::Behaviour, public IPushable, public engine::PhysicsListener {
public:
    static constexpr float kHitSpeed = 4.8f;

    static void Describe(engine::Fields<PushableBeachBall>& f) { f("_timerMax", &PushableBeachBall::_timerMax); }

    void Update() override;
    void OnPush(float sqrdVelocity) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    float timer() const { return _timer; }

private:
    float _timer = 0.0f;
    float _timerMax = 0.4f;
};

}  // namespace game
