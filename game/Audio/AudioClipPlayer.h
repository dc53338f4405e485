#pragma once
// AudioClipPlayer: a pooled sound player. It carries one emitter; while it is out of its pool it
// plays one sound record, and once that sound has stopped it goes back to the pool by itself
// (checked each Update). The music player (IsMusic, authored on the music pool's template) never
// goes back: Return ignores it and the per-frame check passes it over.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Fields.h"

namespace engine {
class AudioEmitter;
}

namespace game {

class AudioClipPool;
class AudioClipSO;

class AudioClipPlayer : public engine::Behaviour {
public:
    engine::AudioEmitter* emitter = nullptr;
    bool IsMusic = false;
    static void Describe(engine::Fields<AudioClipPlayer>& f);

    /// Called by the pool at each spawn: points the emitter at the record's event (stopping what
    /// it played before) and counts the spawn, which ends every older handle.
    void BeginSpawn(AudioClipPool& pool, const AudioClipSO& clip);
    std::uint32_t SpawnCount() const { return spawnCount_; }

    void PlaySound();
    /// Stops the sound and gives the player back to its pool; nothing for the music player.
    void Return();
    bool IsPlaying() const;
    void SetParameter(const std::string& name, float value);

    void Update() override;

private:
    engine::Ref<AudioClipPool> pool_;
    std::uint32_t spawnCount_ = 0;
};

}  // namespace game
