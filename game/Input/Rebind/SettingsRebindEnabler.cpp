/*
 * While subscribed, each change of control scheme runs CheckControls, which opens or locks the
 * panel. OnEnable subscribes and then deactivates its own object; OnDisable takes the handler off.
 */
#include "game/Input/Rebind/SettingsRebindEnabler.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "game/InputSystemPlus/Services/InputService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(SettingsRebindEnabler)

void SettingsRebindEnabler::Describe(engine::Fields<SettingsRebindEnabler>& f) {
    f("button", &SettingsRebindEnabler::button);
    f("canvasGroup", &SettingsRebindEnabler::canvasGroup);
    f("hideValue", &SettingsRebindEnabler::hideValue);
}

void SettingsRebindEnabler::OnEnable() {
    if (InputService* input = InputService::Instance.get()) {
        // Removing first keeps one copy of the handler if an earlier subscription is still in
        // place.
        input->OnControlsChanged.Remove(this, &SettingsRebindEnabler::CheckControls);
        input->OnControlsChanged.Add(this, &SettingsRebindEnabler::CheckControls);
    }
    gameObject()->SetActive(false);
}

void SettingsRebindEnabler::OnDisable() {
    if (InputService* input = InputService::Instance.get()) input->OnControlsChanged.Remove(this, &SettingsRebindEnabler::CheckControls);
}

void SettingsRebindEnabler::CheckControls() {
    const InputService* input = InputService::Instance.get();
    // Without an input service the scheme counts as keyboard and mouse, so the panel is opened.
    const bool gamepad = input && input->IsGamepad();
    if (button) button->setEnabled(!gamepad);
    // The two references are optional independently, so the button is handled before this return.
    if (!canvasGroup) return;
    canvasGroup->setAlpha(gamepad ? hideValue : 1.0f);
    canvasGroup->interactable = !gamepad;
    canvasGroup->blocksRaycasts = !gamepad;
}

}  // namespace game
