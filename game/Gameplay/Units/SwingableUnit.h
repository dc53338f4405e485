#pragma once
// SwingableUnit: a swing or a hammock on a hinge. A push sounds the swing; the detective or the
// follower bumping into it sounds it stopping; and a swing that hangs still at a tilt (more than
// 30 degrees forward, barely turning) squeaks, again every 0.65 s while it stays so, unless
// someone is touching it. Each sound has its own 0.65 s cooldown on game time.
#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/Gameplay/Units/IPushable.h"
#include "engine/physics/Rigidbody.h"
#include "game/Audio/AudioClipSO.h"

namespace game {

class SwingableUnit : public engine::Behaviour, public IPushable, public engine::PhysicsListener {
public:
    static constexpr float kSquealAngle = 30.0f;
    static constexpr float kStillSquared = 0.1f;

    static void Describe(engine::Fields<SwingableUnit>& f);

    engine::Rigidbody* rb = nullptr;
    AudioClipSO* swingSound = nullptr;
    AudioClipSO* squealSound = nullptr;
    /// The hammock turns about its local z axis; a swing about its x axis.
    bool hammock = false;

    void Start() override;
    void Update() override;
    void OnPush(float sqrdVelocity) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    bool touchingNPC() const { return _touchingNPC; }
    /// The swing's tilt in degrees, 0 to 360.
    float SwingAngle() const;

private:
    struct Cooldown {
        bool ready;
        float capacitor = 0.0f;
        float max = 0.65f;
        void Run(float dt);
        bool Use();
    };
    void Squeal();

    Cooldown _sound{false};
    Cooldown _squeal{true};
    bool _touchingNPC = false;
};

}  // namespace game
