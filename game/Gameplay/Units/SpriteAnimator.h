#pragma once
// SpriteAnimator: swaps a unit's picture with a squash: the sprite shrinks to 90 percent over
// 0.12 s, changes, and springs back over 0.12 s (the quack, idle poses, reactions). A turn of the
// sprite finishes a running swap at once.
#include <string>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class CharacterAnimator;

class SpriteAnimator : public engine::Behaviour {
public:
    static void Describe(engine::Fields<SpriteAnimator>& f);

    engine::SpriteRenderer* spriteRenderer = nullptr;
    CharacterAnimator* idleSqueeze = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void ChangeSprite(const std::string& sprite);
    void EndSequenceEarly();

private:
    void SetSprite(const std::string& sprite);

    engine::Tween _changeSequence;
};

}  // namespace game
