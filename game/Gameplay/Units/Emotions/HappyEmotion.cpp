/*
 * Builds one sequence in which two notes swell and shrink in turn, then hides both. A full run
 * takes 0.9 s: 0.2 up and 0.2 down for each note, plus a 0.1 s pause.
 */
#include "game/Gameplay/Units/Emotions/HappyEmotion.h"

#include "engine/data/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(HappyEmotion)

namespace {

void PopUpAndDown(engine::Sequence& sequence, engine::SpriteRenderer& note) {
    sequence.Append(engine::Tweens::ScaleLocal(*note.transform(), 1.0f, 0.2f).SetEase(engine::Ease::OutSine));
    sequence.Append(engine::Tweens::ScaleLocal(*note.transform(), 0.0f, 0.2f).SetEase(engine::Ease::InSine));
}

}  // namespace

void HappyEmotion::ShowEmotion() {
    // Restart first: completing an earlier run can hide the notes through its last callback, so
    // they must be shown after it.
    engine::Sequence sequence = RestartShowSequence();
    if (!happyOne || !happyTwo) return;
    for (engine::SpriteRenderer* note : {happyOne, happyTwo}) {
        Show(note, true);
        note->transform()->setLocalScale(glm::vec3(0.0f));
    }
    PopUpAndDown(sequence, *happyOne);
    PopUpAndDown(sequence, *happyTwo);
    sequence.AppendInterval(0.1f).AppendCallback([this] {
        Show(happyOne, false);
        Show(happyTwo, false);
    });
}

}  // namespace game
