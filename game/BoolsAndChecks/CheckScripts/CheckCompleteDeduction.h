#pragma once
#include "game/BoolsAndChecks/StateCheck.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionSO.h"

namespace game {

/// Whether the deduction is stored as completed, XOR `negate`.
class CheckCompleteDeduction : public StateCheck {
public:
    DeductionSO* deduction = nullptr;
    bool negate = false;

    bool Output() const override;
    static void Describe(engine::Fields<CheckCompleteDeduction>& f);
};

}  // namespace game
