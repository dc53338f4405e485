/*
 * Fills a tutorial label once, at start, with the display text of one binding looked up in the
 * shared action asset.
 */
#include "game/Input/Rebind/TutorialForceMovementBinding.h"

#include "engine/data/TypeRegistry.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/ui/RichText.h"
#include "game/InputSystemPlus/Services/InputService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(TutorialForceMovementBinding)

void TutorialForceMovementBinding::Describe(engine::Fields<TutorialForceMovementBinding>& f) {
    f("action", &TutorialForceMovementBinding::action);
    f("bindingIndex", &TutorialForceMovementBinding::bindingIndex);
    f("label", &TutorialForceMovementBinding::label);
}

void TutorialForceMovementBinding::Start() {
    if (!label) return;
    const engine::InputActionAsset* asset = InputService::InputActionAsset.get();
    // An empty action name is not looked up and ends the same way as a missing asset or an unknown
    // action: found is null.
    const engine::InputAction* found = asset && !action.empty() ? asset->FindAction(action) : nullptr;
    // Setting an empty string clears any text the label already had.
    label->setText(found ? found->GetBindingDisplayString(bindingIndex, nullptr, nullptr, engine::DisplayStringOptions::DontIncludeInteractions)
                         : std::string());
}

}  // namespace game
