/*
 * Makes a condition out of the deduction menu's record of completed deductions.
 */
#include "game/BoolsAndChecks/CheckScripts/CheckCompleteDeduction.h"

#include "engine/data/TypeRegistry.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionWordMenu.h"

namespace game {

// With negate set, the condition holds until the deduction is complete. The pointer is passed on
// without a null test.
bool CheckCompleteDeduction::Output() const { return DeductionWordMenu::IsDeductionComplete(deduction) != negate; }

void CheckCompleteDeduction::Describe(engine::Fields<CheckCompleteDeduction>& f) {
    f("deduction", &CheckCompleteDeduction::deduction);
    f("negate", &CheckCompleteDeduction::negate);
}

CASEBOOK_REGISTER_RECORD(CheckCompleteDeduction)

}  // namespace game
