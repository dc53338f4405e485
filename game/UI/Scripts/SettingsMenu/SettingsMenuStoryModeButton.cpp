/*
 * Binds the shared on/off row to story mode; the read and the write both go to the SettingsService
 * singleton, so this class keeps no copy.
 */
#include "game/UI/Scripts/SettingsMenu/SettingsMenuStoryModeButton.h"

#include "engine/data/TypeRegistry.h"
#include "game/Utility/SettingsService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(SettingsMenuStoryModeButton)

bool SettingsMenuStoryModeButton::ReadSetting() const { return SettingsService::Instance().StoryMode(); }

void SettingsMenuStoryModeButton::WriteSetting(bool on) { SettingsService::Instance().SetStoryMode(on); }

}  // namespace game
