/*
 * Routes two actions of the Gameplay map to the hooks and holds their flags. AddControls needs the
 * base to pick the asset first; RemoveControls works in the reverse order. The vectors are read on
 * demand by the two Check methods.
 */
#include "game/InputSystemPlus/Base/GameplayInput.h"

namespace game {

bool GameplayInput::EnableInput() {
    const bool fresh = BaseInput::EnableInput();
    if (fresh) ClearState();
    return fresh;
}

void GameplayInput::DisableInput() {
    // Virtual, so a subclass that subscribed more handlers takes those off too.
    if (IsActiveAndEnabled()) RemoveControls();
    _inputEnabled = false;
    ClearState();
}

void GameplayInput::AddControls() {
    BaseInput::AddControls();
    Subscribe(kMouse0ActionId, this, &GameplayInput::Mouse0CheckDown, &GameplayInput::Mouse0CheckUp);
    Subscribe(kStartActionId, this, &GameplayInput::StartCheckDown, &GameplayInput::StartCheckUp);
}

void GameplayInput::RemoveControls() {
    // Makes a repeated call harmless, such as DisableInput followed by OnDisable.
    if (!isSubscribed()) return;
    Unsubscribe(kMouse0ActionId, this, &GameplayInput::Mouse0CheckDown, &GameplayInput::Mouse0CheckUp);
    Unsubscribe(kStartActionId, this, &GameplayInput::StartCheckDown, &GameplayInput::StartCheckUp);
    // Must come last: it drops the asset that Unsubscribe looks the actions up in.
    BaseInput::RemoveControls();
}

void GameplayInput::CheckMovement() {
    const engine::InputAction* action = SubscribedAction("Gameplay/Movement");
    // A missing action gives zero, so no old direction lingers.
    _movementDirection = action ? action->ReadVector2() : glm::vec2(0.0f);
}

void GameplayInput::CheckDirection() {
    const engine::InputAction* action = SubscribedAction("Gameplay/Direction");
    _directionDirection = action ? action->ReadVector2() : glm::vec2(0.0f);
}

void GameplayInput::ClearState() {
    _movementDirection = _directionDirection = glm::vec2(0.0f);
    _interactDown = _evidenceDown = _inspectDown = _mouse0Down = _mouse1Down = false;
    _startDown = _playerMenuDown = _declineDown = _hintDown = false;
}

}  // namespace game
