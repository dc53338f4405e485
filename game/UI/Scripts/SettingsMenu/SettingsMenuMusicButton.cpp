/*
 * Ties the slider row to the music volume, reading the service's field directly but storing
 * changes through its setter.
 */
#include "game/UI/Scripts/SettingsMenu/SettingsMenuMusicButton.h"

#include "engine/data/TypeRegistry.h"
#include "game/Utility/SettingsService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(SettingsMenuMusicButton)

int SettingsMenuMusicButton::ReadVolume() const { return SettingsService::Instance().MusicVolume; }

void SettingsMenuMusicButton::WriteVolume(int volume) { SettingsService::Instance().SetMusicVolume(volume); }

}  // namespace game
