#pragma once
// FootstepPooler: a footprint in the sand. It fades from full to nothing over timerMax seconds
// of scaled time (faster at the start: the alpha is the remaining fraction squared), stands still
// while the game is paused, and then goes back to PoolService's SandFootstepPool.
#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class FootstepPooler : public engine::Behaviour {
public:
    float timer = 0.0f;
    float timerMax = 3.0f;
    engine::SpriteRenderer* sprite = nullptr;
    static void Describe(engine::Fields<FootstepPooler>& f);

    void OnEnable() override;
    void Update() override;

private:
    void ReturnToPool();
};

}  // namespace game
