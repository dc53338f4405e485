/*
 * Entry and exit mirror each other: lever, particles, sound. The lever and the particles are
 * optional, and the sound plays without them.
 */
#include "game/Triggers/OnEnterTriggers/OnEnterWaterFaucet.h"

#include "engine/data/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "game/Audio/AudioService.h"
#include "game/Triggers/OnEnterTriggers/PropTween.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(OnEnterWaterFaucet)

namespace {
constexpr float kLeverSeconds = 0.3f;
}

bool OnEnterWaterFaucet::OnEnter() {
    OnEnterTrigger::OnEnter();
    // Up is 45 degrees about the local x axis, and rest is zero.
    if (lever) PropTween::TurnTo(_openSequence, lever, {45.0f, 0.0f, 0.0f}, kLeverSeconds, engine::Easing::kDefaultEase);
    if (PS) PS->Play();
    AudioService::PlaySound("audio_velt2_faucet_on");
    return true;
}

void OnEnterWaterFaucet::OnExit() {
    OnEnterTrigger::OnExit();
    // Reuses the opening tween, so a quick exit stops the lever half-way and brings it down from
    // there.
    if (lever) PropTween::TurnTo(_openSequence, lever, glm::vec3(0.0f), kLeverSeconds, engine::Easing::kDefaultEase);
    if (PS) PS->Stop();
    AudioService::PlaySound("audio_velt2_faucet_off");
}

}  // namespace game
