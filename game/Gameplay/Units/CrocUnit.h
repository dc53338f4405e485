#pragma once
// CrocUnit: the crocodile, the detective's follower; the area change places it beside the
// detective. It walks faster outdoors. After 11 s on the "Gameplay" map standing still it falls
// into its idle pose for 3 s (walking ends the pose). A quack within reach (squared distance
// below 22) startles it; after a startle it cannot be startled again until 44 s have passed
// without another quack.
//
// The first crocodile is the Instance; a later copy destroys its own object.
#include <string>

#include "engine/core/Ref.h"
#include "engine/data/Fields.h"
#include "engine/tween/Sequence.h"
#include "game/Gameplay/Units/NPCFollowUnit.h"

namespace game {

class SpriteAnimator;

class CrocUnit : public NPCFollowUnit {
public:
    static constexpr float kStartleReachSquared = 22.0f;

    static engine::Ref<CrocUnit> Instance;

    SpriteAnimator* spriteAnimator = nullptr;
    std::string normalSprite;
    std::string idleSprite;
    std::string surpriseSprite;

    static void Describe(engine::Fields<CrocUnit>& f);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void DuckQuacked();
    void ResetIdle();

    bool isIdling() const { return _isIdling; }
    bool wasStartled() const { return _wasStartled; }
    float startleCapacitor() const { return _startleCapacitor; }

private:
    void StepIdle();
    void StartIdling();
    void StepStartleCooldown();
    void Startle();
    void ShowSprite(const std::string& sprite) const;

    bool _isIdling = false;
    float _idleCapacitor = 0.0f;
    float _idleTimeMax = 11.0f;
    engine::Sequence _idleSequence;
    engine::Sequence _startleSequence;
    bool _wasStartled = false;
    float _startleCapacitor = 0.0f;
    float _startleTimeMax = 44.0f;
};

}  // namespace game
