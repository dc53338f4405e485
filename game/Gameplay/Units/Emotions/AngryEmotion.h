#pragma once
// AngryEmotion: a puff that bursts out and shrinks away.
#include "engine/data/Fields.h"
#include "game/Gameplay/Units/Emotions/BaseEmotion.h"

namespace game {

class AngryEmotion : public BaseEmotion {
public:
    engine::SpriteRenderer* angryOne = nullptr;

    static void Describe(engine::Fields<AngryEmotion>& f) { f("angryOne", &AngryEmotion::angryOne); }
    void ShowEmotion() override;

private:
    engine::Sequence _angryLoopSequence;
};

}  // namespace game
