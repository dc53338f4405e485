/*
 * Swaps two panels by giving them opposite active states taken from inRebindMenu, so one class
 * serves both directions.
 */
#include "game/UI/Scripts/SettingsMenu/SettingsMenuRebindButton.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/Audio/AudioService.h"
#include "game/InputSystemPlus/Services/InputService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(SettingsMenuRebindButton)

void SettingsMenuRebindButton::Describe(engine::Fields<SettingsMenuRebindButton>& f) {
    f.Inherit<SettingsMenuPushButton>();
    f("settingsMenu", &SettingsMenuRebindButton::settingsMenu);
    f("rebindMenu", &SettingsMenuRebindButton::rebindMenu);
    f("inRebindMenu", &SettingsMenuRebindButton::inRebindMenu);
}

void SettingsMenuRebindButton::OnButtonPressed() {
    SettingsMenuPushButton::OnButtonPressed();
    const InputService* input = InputService::Instance.get();
    // A missing input service counts as keyboard and mouse, so the swap still works.
    if (input && input->IsGamepad()) return;
    // With inRebindMenu false the list goes off and the binding panel on; with true the reverse.
    // Either panel may be unset.
    if (settingsMenu) settingsMenu->SetActive(inRebindMenu);
    if (rebindMenu) rebindMenu->SetActive(!inRebindMenu);
    if (inRebindMenu) AudioService::PlaySound("audio_ui_general_back");
}

}  // namespace game
