#pragma once
// HybridInput: a GameplayInput that also hears "Start" and "Mouse0" of the "UI" map, through
// the same Gameplay hooks, so it receives both actions whichever of the two maps is current.
#include "game/InputSystemPlus/Base/GameplayInput.h"

namespace game {

class HybridInput : public GameplayInput {
public:
    void AddControls() override;
    void RemoveControls() override;
};

}  // namespace game
