#pragma once
// AudioClipPool: the pool of sound players. Spawn places a player (at the detective when the
// position is zero, at the origin when there is no detective), points it at the record's event
// and starts it.
#include <glm/glm.hpp>

#include "game/Audio/AudioClipHandle.h"
#include "game/Utility/Pooling/BasePool.h"

namespace game {

class AudioClipSO;

class AudioClipPool : public BasePool {
public:
    static void Describe(engine::Fields<AudioClipPool>& f) { f.Inherit<BasePool>(); }

    using BasePool::Spawn;
    /// None (logged) when the pool's template carries no AudioClipPlayer.
    AudioClipHandle Spawn(const AudioClipSO& audioClip, glm::vec3 position, bool autoStart);

private:
    static glm::vec3 SoundPosition(const glm::vec3& position);
};

}  // namespace game
