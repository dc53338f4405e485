/*
 * Ties a handle to one use of a pooled player by remembering its spawn count; the other methods go
 * through get and do nothing, or give false, once it reads as none.
 */
#include "game/Audio/AudioClipHandle.h"

#include "engine/core/GameObject.h"
#include "game/Audio/AudioClipPlayer.h"

namespace game {

AudioClipHandle::AudioClipHandle(AudioClipPlayer* player) : player_(player), spawn_(player ? player->SpawnCount() : 0) {}

AudioClipPlayer* AudioClipHandle::get() const {
    AudioClipPlayer* player = player_.get();
    // A handle made at count 3 reads as none at count 4, and also while the player's object is
    // inactive.
    if (!player || player->SpawnCount() != spawn_ || !player->gameObject()->activeSelf()) return nullptr;
    return player;
}

void AudioClipHandle::Return() const {
    if (AudioClipPlayer* player = get()) player->Return();
}

bool AudioClipHandle::IsPlaying() const {
    const AudioClipPlayer* player = get();
    return player && player->IsPlaying();
}

void AudioClipHandle::SetParameter(const std::string& name, float value) const {
    if (AudioClipPlayer* player = get()) player->SetParameter(name, value);
}

}  // namespace game
