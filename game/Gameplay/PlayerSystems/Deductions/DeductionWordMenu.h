#pragma once
// DeductionWordMenu: the deduction sheet. Its static answer store `currentAnswers` (deduction
// asset name -> saved work) lives for the whole process and is replaced when a save is applied.
#include <map>
#include <string>

#include "engine/core/OrderedMap.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionSO.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionWorkSave.h"

namespace game {

class DeductionWordMenu {
public:
    /// The stored completion; false when the deduction has no saved work.
    static bool IsDeductionComplete(const DeductionSO* deduction);

    static engine::OrderedMap<std::string, DeductionWorkSave> currentAnswers;
};

}  // namespace game
