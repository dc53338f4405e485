/*
 * Kicks and hard collisions share one countdown: whichever sounds first sets _timer, and both
 * handlers return early until Update has run it down to zero.
 */
#include "game/Gameplay/Units/PushableBeachBall.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/Audio/AudioService.h"
#include "game/Utility/TimeService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(PushableBeachBall)

void PushableBeachBall::Update() {
    if (_timer > 0.0f) _timer = std::max(0.0f, _timer - TimeService::DeltaTime());
}

void PushableBeachBall::OnPush(float /*sqrdVelocity*/) {
    if (_timer > 0.0f) return;
    _timer = _timerMax;
    AudioService::PlaySound("audio_velt2_beachball_kick");
}

void PushableBeachBall::OnCollisionEnter(const engine::Collision& collision) {
    if (_timer > 0.0f) return;
    // Floors are known by name alone, so a surface without "Floor" in its name sounds like a wall.
    if (collision.gameObject && collision.gameObject->name().find("Floor") != std::string::npos) return;
    if (glm::length(collision.relativeVelocity) <= kHitSpeed) return;
    _timer = _timerMax;
    AudioService::PlaySound("audio_velt2_beachball_hit_surface");
}

}  // namespace game
