#pragma once
// OnEnterTallGrass: tall grass or reeds that rustle, shake and throw up a burst of blades as they
// are walked through. One rustle covers all the grass of the game for 0.34 s, so running through
// a field sounds once, while every tuft still shakes and bursts.
#include <string>

#include "engine/data/Fields.h"
#include "engine/tween/Sequence.h"
#include "game/Triggers/OnEnterTriggers/OnEnterTrigger.h"
#include "engine/core/Transform.h"

namespace game {

class OnEnterTallGrass : public OnEnterTrigger {
public:
    static bool _CanGrassSound;

    bool IsGrass = true;
    engine::Transform* pivot = nullptr;
    int angle = 10;
    bool ParticleOn = true;
    std::string petalMaterial;

    static void Describe(engine::Fields<OnEnterTallGrass>& f) {
        f.Inherit<OnEnterTrigger>();
        f("IsGrass", &OnEnterTallGrass::IsGrass);
        f("pivot", &OnEnterTallGrass::pivot);
        f("angle", &OnEnterTallGrass::angle);
        f("ParticleOn", &OnEnterTallGrass::ParticleOn);
        f("petalMaterial", &OnEnterTallGrass::petalMaterial);
        f("_timerMax", &OnEnterTallGrass::_timerMax);
    }

    void Update() override;
    void OnDisable() override;

protected:
    bool OnEnter() override;

private:
    void Rustle();
    void Burst();
    void Shake();

    engine::Sequence _rotateSequence;
    float _timer = 0.0f;
    float _timerMax = 0.34f;
};

}  // namespace game
