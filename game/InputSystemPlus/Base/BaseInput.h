#pragma once
// BaseInput: the base of every component that takes input. There is no central dispatcher: a
// component subscribes its own handlers to the actions it needs while its input is enabled.
//
// EnableInput subscribes (AddControls) when the component is active and enabled and marks the
// input enabled; it answers true only for a fresh enable (the input was not enabled before),
// on which subclasses clear their state. DisableInput unsubscribes and marks it disabled.
// Enabling the component subscribes nothing; disabling it unsubscribes but keeps the mark, so
// a component enabled again hears nothing until EnableInput runs again (not a fresh enable).
// Subscribing a handler that is already subscribed keeps one copy: a second EnableInput never
// makes a press run its hooks twice.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/PlayerInput.h"

namespace game {

class BaseInput : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    virtual void AddControls();
    virtual void RemoveControls();
    virtual bool EnableInput();
    virtual void DisableInput();

    bool inputEnabled() const { return _inputEnabled; }
    /// Whether the handlers are subscribed now.
    bool isSubscribed() const { return subscribedTo_ != nullptr; }

protected:
    /// Adds `down` to the start-of-press and `up` to the release callbacks of the action with
    /// this unique id in the subscribed asset; an id the asset lacks logs a warning.
    template <class T>
    void Subscribe(std::string_view actionId, T* self, void (T::*down)(const engine::InputActionCallbackContext&),
                   void (T::*up)(const engine::InputActionCallbackContext&)) {
        engine::InputAction* action = FindSubscribedAction(actionId);
        if (!action) return;
        action->started.Remove(self, down);
        action->started.Add(self, down);
        action->canceled.Remove(self, up);
        action->canceled.Add(self, up);
    }
    template <class T>
    void Unsubscribe(std::string_view actionId, T* self, void (T::*down)(const engine::InputActionCallbackContext&),
                     void (T::*up)(const engine::InputActionCallbackContext&)) {
        engine::InputAction* action = subscribedTo_ ? subscribedTo_->FindActionById(actionId) : nullptr;
        if (!action) return;
        action->started.Remove(self, down);
        action->canceled.Remove(self, up);
    }
    /// The action `actionPath` ("Gameplay/Movement") of the subscribed asset, or none.
    engine::InputAction* SubscribedAction(std::string_view actionPath) const;

    engine::Ref<engine::PlayerInput> _input;
    bool _inputEnabled = false;

private:
    engine::InputAction* FindSubscribedAction(std::string_view actionId) const;

    // The asset the handlers went to; kept apart from _input so they can always be taken off,
    // even when the player-input component is gone.
    engine::InputActionAsset* subscribedTo_ = nullptr;
};

}  // namespace game
