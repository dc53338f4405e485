#pragma once
// HappyEmotion: two notes that pop up one after the other.
#include "engine/data/Fields.h"
#include "game/Gameplay/Units/Emotions/BaseEmotion.h"

namespace game {

class HappyEmotion : public BaseEmotion {
public:
    engine::SpriteRenderer* happyOne = nullptr;
    engine::SpriteRenderer* happyTwo = nullptr;

    static void Describe(engine::Fields<HappyEmotion>& f) {
        f("happyOne", &HappyEmotion::happyOne);
        f("happyTwo", &HappyEmotion::happyTwo);
    }
    void ShowEmotion() override;

private:
    engine::Sequence _happyLoopSequence;
};

}  // namespace game
