#pragma once
// SadEmotion: a drop that sinks from startPos to endPos, stays a moment and fades.
#include "engine/data/Fields.h"
#include "game/Gameplay/Units/Emotions/BaseEmotion.h"

namespace game {

class SadEmotion : public BaseEmotion {
public:
    engine::SpriteRenderer* sadImage = nullptr;
    float startPos = 0.0f;  // local heights of the drop
    float endPos = 0.0f;

    static void Describe(engine::Fields<SadEmotion>& f) {
        f("sadImage", &SadEmotion::sadImage);
        f("startPos", &SadEmotion::startPos);
        f("endPos", &SadEmotion::endPos);
    }
    void ShowEmotion() override;
};

}  // namespace game
