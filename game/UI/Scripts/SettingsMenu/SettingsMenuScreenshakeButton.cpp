/*
 * Ties the on/off row to the screenshake setting: the base row reads it on enable and writes it
 * after each change.
 */
#include "game/UI/Scripts/SettingsMenu/SettingsMenuScreenshakeButton.h"

#include "engine/data/TypeRegistry.h"
#include "game/Utility/SettingsService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(SettingsMenuScreenshakeButton)

bool SettingsMenuScreenshakeButton::ReadSetting() const { return SettingsService::Instance().Screenshake(); }

void SettingsMenuScreenshakeButton::WriteSetting(bool on) { SettingsService::Instance().SetScreenshake(on); }

}  // namespace game
