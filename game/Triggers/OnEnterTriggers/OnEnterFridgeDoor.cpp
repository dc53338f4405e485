/*
 * Sends opening and closing through Swing, which differ only in angle and easing and share one
 * tween. IsToiletDoor picks both the opening angle and the pair of sounds.
 */
#include "game/Triggers/OnEnterTriggers/OnEnterFridgeDoor.h"

#include "engine/data/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "game/Audio/AudioService.h"
#include "game/Triggers/OnEnterTriggers/PropTween.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(OnEnterFridgeDoor)

namespace {
constexpr float kSwingSeconds = 0.5f;
}

void OnEnterFridgeDoor::Swing(const glm::vec3& degrees, engine::Ease ease) {
    // Comes first because the completion callback below attaches to the tween this call leaves in
    // _openTween.
    PropTween::TurnTo(_openTween, door, degrees, kSwingSeconds, ease);
    if (!doorCollider) return;
    doorCollider->setEnabled(false);
    // A local copy lets the callback capture the collider's pointer alone, not this component.
    engine::BoxCollider* collider = doorCollider;
    _openTween.OnComplete([collider] { collider->setEnabled(true); });
}

bool OnEnterFridgeDoor::OnEnter() {
    OnEnterTrigger::OnEnter();
    Swing(IsToiletDoor ? glm::vec3(0.0f, -135.0f, 0.0f) : glm::vec3(0.0f, 140.6f, 0.0f), engine::Ease::OutBack);
    AudioService::PlaySound(IsToiletDoor ? "audio_velt2_toiletdoor_open" : "audio_door_fridge_open");
    return true;
}

void OnEnterFridgeDoor::OnExit() {
    OnEnterTrigger::OnExit();
    Swing(glm::vec3(0.0f), engine::Ease::InBack);
    AudioService::PlaySound(IsToiletDoor ? "audio_velt2_toiletdoor_close" : "audio_door_fridge_close");
}

}  // namespace game
