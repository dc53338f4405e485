/*
 * Ties the on/off row to the dyslexic-font setting: the base row reads it on enable and writes it
 * after each change.
 */
#include "game/UI/Scripts/SettingsMenu/SettingsMenuDyslexicButton.h"

#include "engine/data/TypeRegistry.h"
#include "game/Utility/SettingsService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(SettingsMenuDyslexicButton)

bool SettingsMenuDyslexicButton::ReadSetting() const { return SettingsService::Instance().UseDyslexicFont(); }

void SettingsMenuDyslexicButton::WriteSetting(bool on) { SettingsService::Instance().SetDyslexicFont(on); }

}  // namespace game
