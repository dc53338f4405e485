/*
 * Turns a plain pooled object into a playing sound: the base pool supplies the copy, its
 * AudioClipPlayer is bound to this pool and the clip, and the caller gets a handle to it.
 */
#include "game/Utility/Pooling/AudioClipPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "game/Audio/AudioClipPlayer.h"
#include "game/Gameplay/Units/PlayerUnit.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(AudioClipPool)

AudioClipHandle AudioClipPool::Spawn(const AudioClipSO& audioClip, glm::vec3 position, bool autoStart) {
    engine::GameObject* object = Spawn(SoundPosition(position));
    if (!object) return {};
    auto* player = object->GetComponent<AudioClipPlayer>();
    if (!player) {
        engine::Log::Error("pool " + name() + " hands out objects without an AudioClipPlayer");
        // The copy is already active, so it is handed back rather than left out.
        Return(object);
        return {};
    }
    player->BeginSpawn(*this, audioClip);
    if (autoStart) player->PlaySound();
    return AudioClipHandle(player);
}

// The zero position stands for wherever the detective is.
glm::vec3 AudioClipPool::SoundPosition(const glm::vec3& position) {
    // Compares the squared length: (0.001, 0, 0) gives 1e-6 and is kept, while (0.000001, 0, 0)
    // gives 1e-12 and counts as zero.
    if (glm::dot(position, position) >= 1e-10f) return position;
    return PlayerUnit::Instance ? PlayerUnit::Instance->transform()->position() : glm::vec3(0.0f);
}

}  // namespace game
