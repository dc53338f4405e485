/*
 * Replays a burst at each activation and polls it every frame until the copy can be given back.
 */
#include "game/Utility/Pooling/ParticlePooler.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/Utility/Pooling/BasePool.h"

namespace game {

void ParticlePooler::Describe(engine::Fields<ParticlePooler>& f) { f("pfx", &ParticlePooler::pfx); }

void ParticlePooler::OnEnable() {
    if (pfx) pfx->Play();
}

void ParticlePooler::Update() {
    // An effect without a particle system falls through and is given back at its first update.
    if (pfx && pfx->IsPlaying()) return;
    if (BasePool* pool = Pool())
        pool->Return(gameObject());
    else
        gameObject()->SetActive(false);
}

}  // namespace game
