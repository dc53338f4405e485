/*
 * Sets the drop to its start height at full opacity and queues the sink, the pause and the fade on
 * one sequence. A full run takes 0.3 + 1.5 + 0.5 + 0.1 = 2.4 s.
 */
#include "game/Gameplay/Units/Emotions/SadEmotion.h"

#include "engine/data/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(SadEmotion)

void SadEmotion::ShowEmotion() {
    if (!sadImage) return;
    engine::Transform& drop = *sadImage->transform();
    const glm::vec3 at = drop.localPosition();
    drop.setLocalPosition({at.x, startPos, at.z});
    sadImage->color.a = 1.0f;
    engine::Sequence sequence = RestartShowSequence();
    Show(sadImage, true);
    engine::SpriteRenderer* image = sadImage;
    sequence.Append(engine::Tweens::MoveLocalY(drop, endPos, 0.3f));
    sequence.AppendInterval(1.5f);
    // The target repeats the image's own red, green and blue, so the fade changes alpha alone.
    sequence.Append(engine::Tweens::To(
        image, [image] { return image->color; }, [image](const engine::Color& c) { image->color = c; },
        engine::Color{image->color.r, image->color.g, image->color.b, 0.0f}, 0.5f));
    sequence.AppendInterval(0.1f).AppendCallback([this] { Show(sadImage, false); });
}

}  // namespace game
