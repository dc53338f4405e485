/*
 * Ties an on-off settings row to dialogue autoplay, reading and writing through SettingsService
 * and keeping no copy of its own.
 */
#include "game/UI/Scripts/SettingsMenu/SettingsMenuAutoplayButton.h"

#include "engine/data/TypeRegistry.h"
#include "game/Utility/SettingsService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(SettingsMenuAutoplayButton)

bool SettingsMenuAutoplayButton::ReadSetting() const { return SettingsService::Instance().AutoPlayDialogue(); }

void SettingsMenuAutoplayButton::WriteSetting(bool on) { SettingsService::Instance().SetAutoPlay(on); }

}  // namespace game
