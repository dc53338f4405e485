#pragma once
// CharacterAnimator: the life of a unit's sprite. Standing, it breathes (its height swings
// between 100 and 94 percent); walking, it rolls between 4.2 and -4.2 degrees about its view
// axis, and each time the roll reaches one side a footstep sounds with the floor's surface. It
// faces right with an x scale of -1 and left with +1 (the pictures face left), turning over
// 0.15 s. Unit sprites stand tilted 25 degrees toward the camera.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"

namespace game {

class AudioClipSO;

class CharacterAnimator : public engine::Behaviour {
public:
    static void Describe(engine::Fields<CharacterAnimator>& f);

    bool CanIdle = true;
    engine::Event<> OnFlip;
    /// The footstep sound (may be none).
    AudioClipSO* footstep = nullptr;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    void Idles();
    void Walks(float walkSpeed, bool forceOn);
    void StopWalks();
    /// Sets the surface of the footsteps and lets the sprite walk.
    void StartWalks(int floorType);
    /// Finishes a running turn and tells whether the sprite faces right.
    bool GetDirection();
    void Flip(bool right, bool instant);

    int currentFloorType() const { return _currentFloorType; }
    bool canWalk() const { return _canWalk; }
    float squeezeMax() const { return _squeezeMax; }

private:
    void SetRoll(float roll);

    engine::Tween _flipSequence;
    int _currentFloorType = -1;
    float _squeezeTime = 0.0f;
    float _squeezeMax = 1.3f;
    float _squeezeStart = 1.0f;
    float _squeezeEnd = 0.94f;
    bool _squeezeDirection = false;
    bool _canWalk = false;
    float _walkTime = 0.0f;
    float _walkMax = 0.18f;
    float _walkStart = 4.2f;
    float _walkEnd = -4.2f;
    bool _walkDirection = false;
    bool _direction = false;
};

}  // namespace game
