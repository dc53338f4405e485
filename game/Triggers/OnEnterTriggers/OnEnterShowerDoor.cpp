/*
 * Swings the door on entry and handles no exit of its own, so nothing here turns it back or
 * restores what was switched off.
 */
#include "game/Triggers/OnEnterTriggers/OnEnterShowerDoor.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tweens.h"
#include "game/Audio/AudioService.h"
#include "game/Triggers/OnEnterTriggers/PropTween.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(OnEnterShowerDoor)

bool OnEnterShowerDoor::OnEnter() {
    OnEnterTrigger::OnEnter();
    // Only an approach from the front switches the collider off; with IsForward false it keeps its
    // state.
    if (IsForward && doorCollider) doorCollider->setEnabled(false);
    if (otherSideDoor) otherSideDoor->SetActive(false);
    PropTween::TurnTo(_openSequence, door, {0.0f, IsForward ? -127.0f : 119.0f, 0.0f}, 0.45f,
                      engine::Easing::kDefaultEase);
    AudioService::PlaySound("audio_velt2_showerdoor_open");
    return true;
}

}  // namespace game
