/*
 * Binds the shared on/off row to the vibration setting in SettingsService, while Start deactivates
 * the whole game object, so the row itself goes and not just its input.
 */
#include "game/UI/Scripts/SettingsMenu/SettingsMenuVibrationButton.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/Utility/SettingsService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(SettingsMenuVibrationButton)

void SettingsMenuVibrationButton::Start() { gameObject()->SetActive(false); }

bool SettingsMenuVibrationButton::ReadSetting() const { return SettingsService::Instance().Vibration(); }

void SettingsMenuVibrationButton::WriteSetting(bool on) { SettingsService::Instance().SetVibration(on); }

}  // namespace game
