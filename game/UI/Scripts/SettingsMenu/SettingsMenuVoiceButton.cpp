/*
 * Binds the shared slider row to the voices volume: reads come straight from the SettingsService
 * field, writes go through its setter.
 */
#include "game/UI/Scripts/SettingsMenu/SettingsMenuVoiceButton.h"

#include "engine/data/TypeRegistry.h"
#include "game/Utility/SettingsService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(SettingsMenuVoiceButton)

int SettingsMenuVoiceButton::ReadVolume() const { return SettingsService::Instance().VoiceVolume; }

void SettingsMenuVoiceButton::WriteVolume(int volume) { SettingsService::Instance().SetVoiceVolume(volume); }

}  // namespace game
