/*
 * Keeps one show sequence per emotion, finishing the old one before a new one starts.
 */
#include "game/Gameplay/Units/Emotions/BaseEmotion.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace game {

void BaseEmotion::Cancel() { _showSequence.Kill(true); }

engine::Sequence BaseEmotion::RestartShowSequence() {
    _showSequence.Kill(true);
    _showSequence = engine::Tweens::CreateSequence();
    // Unscaled time lets the emotion play on while game time is slowed or stopped.
    _showSequence.SetUnscaled().SetLink(this);
    return _showSequence;
}

void BaseEmotion::Show(engine::SpriteRenderer* image, bool shown) {
    if (image) image->setEnabled(shown);
}

}  // namespace game
