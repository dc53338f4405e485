/*
 * Passes the map name for the chosen value to InputService::SetActionMap, so the map changes a
 * frame after Start, unless another request replaces it first.
 */
#include "game/InputSystemPlus/Services/SetInputOnStart.h"

#include "engine/data/TypeRegistry.h"
#include "game/InputSystemPlus/Services/InputService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(SetInputOnStart)

void SetInputOnStart::Start() {
    switch (dropdown) {
        case InputType::Gameplay: InputService::SetActionMap("Gameplay"); break;
        case InputType::UI: InputService::SetActionMap("UI"); break;
        case InputType::Empty: InputService::SetActionMap("Empty"); break;
    }
}

}  // namespace game
