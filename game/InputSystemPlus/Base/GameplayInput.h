#pragma once
// GameplayInput: input of the "Gameplay" map. Each button action has a flag that is true from
// its press to its release and six hooks (see InputHooks.h); the two vectors hold the movement
// and direction sticks. This build subscribes "Mouse0" and "Start" only, so the other hooks run
// only when game code calls them and the vectors stay zero.
//
// A fresh EnableInput and every DisableInput (also on an inactive component) clear the vectors
// and the flags.
#include <glm/glm.hpp>

#include "game/InputSystemPlus/Base/BaseInput.h"
#include "game/InputSystemPlus/Base/InputHooks.h"

namespace game {

class GameplayInput : public BaseInput {
public:
    static constexpr const char* kMouse0ActionId = "732ae94e-712d-45db-8c29-42c57c0f74fb";
    static constexpr const char* kStartActionId = "c03345b3-f872-4cd0-8ae3-d04a56141bad";

    bool EnableInput() override;
    void DisableInput() override;
    void AddControls() override;
    void RemoveControls() override;

    virtual void CheckMovement();
    virtual void CheckDirection();

    CASEBOOK_INPUT_ACTION_HOOKS(Interact, _interactDown)
    CASEBOOK_INPUT_ACTION_HOOKS(Evidence, _evidenceDown)
    CASEBOOK_INPUT_ACTION_HOOKS(Inspect, _inspectDown)
    CASEBOOK_INPUT_ACTION_HOOKS(Mouse0, _mouse0Down)
    CASEBOOK_INPUT_ACTION_HOOKS(Mouse1, _mouse1Down)
    CASEBOOK_INPUT_ACTION_HOOKS(Start, _startDown)
    CASEBOOK_INPUT_ACTION_HOOKS(PlayerMenu, _playerMenuDown)
    CASEBOOK_INPUT_ACTION_HOOKS(Decline, _declineDown)
    CASEBOOK_INPUT_ACTION_HOOKS(Hint, _hintDown)

protected:
    glm::vec2 _movementDirection{0.0f};
    glm::vec2 _directionDirection{0.0f};
    bool _interactDown = false;
    bool _evidenceDown = false;
    bool _inspectDown = false;
    bool _mouse0Down = false;
    bool _mouse1Down = false;
    bool _startDown = false;
    bool _playerMenuDown = false;
    bool _declineDown = false;
    bool _hintDown = false;

private:
    void ClearState();
};

}  // namespace game
