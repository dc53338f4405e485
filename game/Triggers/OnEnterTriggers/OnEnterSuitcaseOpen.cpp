/*
 * Opening and closing share one tween, so leaving while the lid is still rising turns it back from
 * where it stands.
 */
#include "game/Triggers/OnEnterTriggers/OnEnterSuitcaseOpen.h"

#include "engine/data/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/Audio/AudioService.h"
#include "game/Triggers/OnEnterTriggers/PropTween.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(OnEnterSuitcaseOpen)

glm::vec3 OnEnterSuitcaseOpen::OpenRotation() const {
    // One non-zero component is enough to override both defaults: (0, 0, -90) is used as it is,
    // even with isTobiSuitcase set.
    if (customLidRotation != glm::vec3(0.0f)) return customLidRotation;
    // This lid turns about z where the default one turns about x.
    return isTobiSuitcase ? glm::vec3(0.0f, 0.0f, -120.0f) : glm::vec3(-120.0f, 0.0f, 0.0f);
}

bool OnEnterSuitcaseOpen::OnEnter() {
    OnEnterTrigger::OnEnter();
    PropTween::TurnTo(_openTween, door, OpenRotation(), 0.5f, engine::Ease::OutBack);
    if (lidCollider) lidCollider->setEnabled(false);
    AudioService::PlaySound(isScarfBox ? "audio_velt2_woodcase_open" : "audio_velt2_suitcase_open");
    return true;
}

void OnEnterSuitcaseOpen::OnExit() {
    OnEnterTrigger::OnExit();
    // Closed means local rotation zero, not the rotation the lid had before it opened.
    PropTween::TurnTo(_openTween, door, glm::vec3(0.0f), 0.45f, engine::Ease::InOutSine);
    AudioService::PlaySound(isScarfBox ? "audio_velt2_woodcase_close" : "audio_velt2_suitcase_close");
    if (lidCollider) lidCollider->setEnabled(true);
}

}  // namespace game
