/*
 * Counts a footprint's life down in Update, deriving its alpha from the time left, and hands the
 * object back when the time runs out.
 */
#include "game/Utility/Pooling/FootstepPooler.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Utility/Pooling/BasePool.h"
#include "game/Utility/Pooling/PoolService.h"
#include "game/Utility/TimeService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(FootstepPooler)

void FootstepPooler::Describe(engine::Fields<FootstepPooler>& f) {
    f("timerMax", &FootstepPooler::timerMax);
    f("sprite", &FootstepPooler::sprite);
}

// Runs at each activation, so a recycled print starts with its full time again.
void FootstepPooler::OnEnable() { timer = timerMax; }

void FootstepPooler::Update() {
    timer -= TimeService::DeltaTime();
    if (sprite && timerMax > 0.0f) {
        // With timerMax 3 and timer 1.5 the fraction is 0.5 and the alpha 0.25.
        const float remaining = timer / timerMax;
        sprite->color.a = remaining * remaining;
    }
    if (timer <= 0.0f) ReturnToPool();
}

void FootstepPooler::ReturnToPool() {
    BasePool* pool = PoolService::Instance ? PoolService::Instance->SandFootstepPool.get() : nullptr;
    if (pool)
        pool->Return(gameObject());
    else
        gameObject()->SetActive(false);
}

}  // namespace game
