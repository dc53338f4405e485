/*
 * Binds the shared slider row to the sound effects volume: reads come straight from the
 * SettingsService field, writes go through its setter.
 */
#include "game/UI/Scripts/SettingsMenu/SettingsMenuSoundButton.h"

#include "engine/data/TypeRegistry.h"
#include "game/Utility/SettingsService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(SettingsMenuSoundButton)

int SettingsMenuSoundButton::ReadVolume() const { return SettingsService::Instance().SFXVolume; }

void SettingsMenuSoundButton::WriteVolume(int volume) { SettingsService::Instance().SetSFXVolume(volume); }

}  // namespace game
