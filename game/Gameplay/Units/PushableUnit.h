#pragma once
// PushableUnit: a small prop that the detective kicks about (a paper ball, a bottle). The physics
// engine moves it; the unit gives it its kick sound, at most once every 0.65 s of game time and
// not before 0.65 s after it was made, and keeps its local position and rotation for the area
// snapshot through pushableObjs. A bottle also knows whether it lies on its side and whether it
// lies in water or in leaves, which choose the sounds of its hits.
//
// A prop restored somewhere other than where it stands was moved earlier, so it is handed back
// to physics (no longer kinematic); one restored in place keeps its authored physics.
#include <string>

#include "engine/physics/PhysicsTypes.h"
#include "game/Gameplay/Units/BaseUnit.h"
#include "game/Gameplay/Units/IPushable.h"
#include "game/InstanceAreas/ISavable.h"
#include "game/InstanceAreas/SavableRegistry.h"
#include "game/Saving/PushableUnitData.h"

namespace engine {
class Rigidbody;
}

namespace game {

class PushableUnit : public BaseUnit, public IPushable, public ISavable<PushableUnitData>, public engine::PhysicsListener {
public:
    /// Floor types a bottle reports as its surface while it lies in water or in leaves.
    static constexpr int kPuddleSurface = 5;
    static constexpr int kLeavesSurface = 6;
    /// Squared speed from which a kick or a hit counts as hard.
    static constexpr float kHardKickSquared = 25.0f;

    static SavableRegistry<PushableUnitData> pushableObjs;

    static void Describe(engine::Fields<PushableUnit>& f);

    engine::Rigidbody* rb = nullptr;
    std::string kickSound = "audio_paperball_kick";
    bool isBottle = false;
    bool noFallOver = false;
    bool InWater = false;
    bool InLeaves = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void OnPush(float sqrdVelocity) override;
    PushableUnitData Save() override;
    void Load(const PushableUnitData& data) override;

    bool canSound() const { return _canSound; }
    bool fallenOver() const { return _fallenOver; }

protected:
    engine::Rigidbody* Body();

private:
    void PlayBottleHitSurface();
    int Surface() const;

    bool _canSound = false;
    float _soundCapacitor = 0.0f;
    float _soundMax = 0.65f;
    bool _fallenOver = false;
};

}  // namespace game
