/*
 * Plays the mark as one tween sequence and keeps a separate wait that blocks repeats; hiding the
 * mark stops the sequence but leaves the wait as it is.
 */
#include "game/Gameplay/Units/Emotions/AggroImage.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/Audio/AudioService.h"
#include "game/Utility/TimeService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(AggroImage)

void AggroImage::Play() {
    if (_waiting) return;
    _waiting = true;
    gameObject()->SetActive(true);
    // The old sequence goes before the scale and angle are reset, so it cannot write over them.
    // This matters when `_waitMax` is short: at 0.5 s the mark may be played again halfway through
    // its 1.05 s.
    _playSequence.Kill();
    engine::Transform& mark = *transform();
    mark.setLocalScale(glm::vec3(0.0f));
    mark.setLocalEulerAngles({0.0f, 0.0f, -20.0f});
    const auto turnTo = [&mark](float degrees) {
        return engine::Tweens::RotateLocal(mark, {0.0f, 0.0f, degrees}, 0.15f);
    };
    _playSequence = engine::Tweens::CreateSequence();
    _playSequence.SetLink(this);
    _playSequence.Append(engine::Tweens::ScaleLocal(mark, 1.0f, 0.3f).SetEase(engine::Ease::OutBack, 2.0f))
        .Append(turnTo(20.0f))
        .Append(turnTo(-20.0f))
        .Append(turnTo(0.0f))
        .Append(engine::Tweens::ScaleLocal(mark, 0.0f, 0.3f).SetEase(engine::Ease::InBack, 2.0f))
        .AppendCallback([this] { gameObject()->SetActive(false); });
    AudioService::PlaySound("audio_npc_surprise");
}

void AggroImage::Stop() {
    // `_waiting` stays set, so a Play after Stop is still refused until the wait has run out.
    _playSequence.Kill(true);
    gameObject()->SetActive(false);
}

void AggroImage::Update() {
    if (!_waiting) return;
    _waitCapacitor += TimeService::DeltaTime();
    if (_waitCapacitor <= _waitMax) return;
    _waitCapacitor = 0.0f;
    _waiting = false;
}

void AggroImage::OnDisable() { Stop(); }

}  // namespace game
