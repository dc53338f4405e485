/*
 * Reads the state from the display itself rather than from the saved settings, while writes go
 * through SettingsService; EnableStep turns that same reading into a move of 1 or 0.
 */
#include "game/UI/Scripts/SettingsMenu/SettingsMenuWindowedButton.h"

#include "engine/data/TypeRegistry.h"
#include "engine/render/Display.h"
#include "game/Utility/SettingsService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(SettingsMenuWindowedButton)

bool SettingsMenuWindowedButton::ReadSetting() const { return !engine::Display::fullScreen(); }

int SettingsMenuWindowedButton::EnableStep() const { return ReadSetting() ? 1 : 0; }

void SettingsMenuWindowedButton::WriteSetting(bool on) { SettingsService::Instance().SetWindowed(on); }

}  // namespace game
