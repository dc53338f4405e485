/*
 * Turns the lid with one tween shared by opening and closing, and plays the matching sound.
 */
#include "game/Triggers/OnEnterTriggers/OnEnterLaptopOpen.h"

#include "engine/data/TypeRegistry.h"
#include "game/Audio/AudioService.h"
#include "game/Triggers/OnEnterTriggers/PropTween.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(OnEnterLaptopOpen)

namespace {
constexpr float kLidSeconds = 0.5f;
}

bool OnEnterLaptopOpen::OnEnter() {
    OnEnterTrigger::OnEnter();
    // The flag flips only the sign of the turn about x: -120 degrees or 120.
    PropTween::TurnTo(_openTween, door, {VIPRoom ? -120.0f : 120.0f, 0.0f, 0.0f}, kLidSeconds, engine::Ease::OutBack);
    AudioService::PlaySound("audio_velt2_laptop_open");
    return true;
}

void OnEnterLaptopOpen::OnExit() {
    OnEnterTrigger::OnExit();
    // Zero is the closed pose for both kinds, so VIPRoom plays no part here.
    PropTween::TurnTo(_openTween, door, glm::vec3(0.0f), kLidSeconds, engine::Ease::InBack);
    AudioService::PlaySound("audio_velt2_laptop_close");
}

}  // namespace game
