/*
 * Adds the puff's steps to the sequence that the base class holds, so the base's Cancel also ends
 * the puff.
 */
#include "game/Gameplay/Units/Emotions/AngryEmotion.h"

#include "engine/data/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(AngryEmotion)

void AngryEmotion::ShowEmotion() {
    engine::Sequence sequence = RestartShowSequence();
    if (!angryOne) return;
    Show(angryOne, true);
    engine::Transform& puff = *angryOne->transform();
    puff.setLocalScale(glm::vec3(0.0f));
    sequence.Append(engine::Tweens::ScaleLocal(puff, 2.0f, 0.1f).SetEase(engine::Ease::OutSine));
    sequence.Append(engine::Tweens::ScaleLocal(puff, 0.0f, 0.3f).SetEase(engine::Ease::InSine));
    // The puff grows for 0.1 s, shrinks for 0.3 s and rests for 0.1 s, so its image is switched
    // off after 0.5 s.
    sequence.AppendInterval(0.1f).AppendCallback([this] { Show(angryOne, false); });
}

}  // namespace game
