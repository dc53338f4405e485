/*
 * A press strips the binding overrides from the first two action maps of the shared asset, then
 * announces the change.
 */
#include "game/Input/Rebind/ResetRebindsToDefault.h"

#include "engine/data/TypeRegistry.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "game/Audio/AudioService.h"
#include "game/InputSystemPlus/Services/InputService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(ResetRebindsToDefault)

void ResetRebindsToDefault::OnButtonPressed() {
    SettingsMenuPushButton::OnButtonPressed();
    if (engine::InputActionAsset* asset = InputService::InputActionAsset.get()) {
        const auto& maps = asset->actionMaps();
        // Maps are picked by position, so their order in the asset decides which two are reset.
        for (std::size_t i = 0; i < maps.size() && i < 2; ++i)
            for (const auto& action : maps[i]->actions()) action->RemoveAllBindingOverrides();
    }
    // Raised after the overrides are gone, so a listener that reads the bindings gets the
    // defaults.
    InputService::KeybindingsChanged();
    AudioService::PlaySound("audio_ui_general_select");
}

}  // namespace game
