/*
 * Ties an input component to the action asset that its handlers go to. AddControls takes the asset
 * from the input service, subclasses look their actions up in it, and RemoveControls forgets it,
 * so a null subscribedTo_ means not subscribed.
 */
#include "game/InputSystemPlus/Base/BaseInput.h"

#include <string>

#include "engine/core/Log.h"
#include "game/InputSystemPlus/Services/InputService.h"

namespace game {

void BaseInput::OnEnable() {}

// The call is virtual: a subclass takes its handlers off before the base drops the asset.
void BaseInput::OnDisable() { RemoveControls(); }

void BaseInput::AddControls() {
    const InputService* service = InputService::Instance.get();
    _input = service ? service->PlayerInput : nullptr;
    subscribedTo_ = _input ? _input->actions : nullptr;
    if (!subscribedTo_) engine::Log::Dev("input of '" + name() + "': no input service with actions to subscribe to");
}

void BaseInput::RemoveControls() {
    _input.reset();
    subscribedTo_ = nullptr;
}

bool BaseInput::EnableInput() {
    if (IsActiveAndEnabled()) AddControls();
    // Read before the mark is set, so of two calls in a row the first answers true and the second
    // false.
    const bool fresh = !_inputEnabled;
    _inputEnabled = true;
    return fresh;
}

void BaseInput::DisableInput() {
    if (IsActiveAndEnabled()) RemoveControls();
    _inputEnabled = false;
}

engine::InputAction* BaseInput::FindSubscribedAction(std::string_view actionId) const {
    if (!subscribedTo_) return nullptr;
    engine::InputAction* action = subscribedTo_->FindActionById(actionId);
    if (!action)
        engine::Log::Warning("input of '" + name() + "': the actions have no action with id '" + std::string(actionId) +
                             "'");
    return action;
}

engine::InputAction* BaseInput::SubscribedAction(std::string_view actionPath) const {
    return subscribedTo_ ? subscribedTo_->FindAction(actionPath) : nullptr;
}

}  // namespace game
