/*
 * Adds the navigation sound to a push button's pointer handling, after the base class has done its
 * part.
 */
#include "game/UI/Scripts/PlayerMenu/ConfirmButton.h"

#include "engine/data/TypeRegistry.h"
#include "game/Audio/AudioService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(ConfirmButton)

void ConfirmButton::OnPointerEntered() {
    SettingsMenuPushButton::OnPointerEntered();
    AudioService::PlaySound("audio_ui_general_navigate");
}

}  // namespace game
