#pragma once
// EmotionHandler: the pop-ups over one unit (the surprise mark and the happy, sad and angry
// pop-ups), shown by the scripted emotion command. Deactivating the handler cancels them.
#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/data/Fields.h"
#include "engine/tween/Sequence.h"

namespace game {

class AggroImage;
class BaseEmotion;

class EmotionHandler : public engine::Behaviour {
public:
    AggroImage* aggroImage = nullptr;
    engine::SpriteRenderer* sadImage = nullptr;
    BaseEmotion* sad = nullptr;
    BaseEmotion* happy = nullptr;
    BaseEmotion* angry = nullptr;

    static void Describe(engine::Fields<EmotionHandler>& f);

    void GetAggresive();
    void GetSad();
    void GetHappy();
    void GetAngry();
    void CancelEmotions();
    void OnDisable() override;

private:
    engine::Sequence _sadSequence;
};

}  // namespace game
