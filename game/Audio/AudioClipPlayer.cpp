/*
 * Carries a pooled sound from spawn to return. BeginSpawn ties the player to its pool and event,
 * PlaySound starts the emitter, and Update hands the object back once the emitter no longer plays.
 */
#include "game/Audio/AudioClipPlayer.h"

#include "engine/audio/AudioEmitter.h"
#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/Audio/AudioClipSO.h"
#include "game/Utility/Pooling/AudioClipPool.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(AudioClipPlayer)

void AudioClipPlayer::Describe(engine::Fields<AudioClipPlayer>& f) {
    f("emitter", &AudioClipPlayer::emitter);
    f("IsMusic", &AudioClipPlayer::IsMusic);
}

void AudioClipPlayer::BeginSpawn(AudioClipPool& pool, const AudioClipSO& clip) {
    pool_ = &pool;
    ++spawnCount_;
    if (emitter) emitter->SetEvent(clip.EventReference);
}

void AudioClipPlayer::PlaySound() {
    if (emitter) emitter->Play();
}

void AudioClipPlayer::Return() {
    if (IsMusic) return;
    if (emitter) emitter->Stop();
    // A player that BeginSpawn never tied to a pool is only switched off.
    if (pool_)
        pool_->Return(gameObject());
    else
        gameObject()->SetActive(false);
}

bool AudioClipPlayer::IsPlaying() const { return emitter && emitter->IsPlaying(); }

void AudioClipPlayer::SetParameter(const std::string& name, float value) {
    if (emitter) emitter->SetParameter(name, value);
}

void AudioClipPlayer::Update() {
    // A spawned player that has not started also counts as finished, so PlaySound must come before
    // the next Update.
    if (!IsMusic && !IsPlaying()) Return();
}

}  // namespace game
