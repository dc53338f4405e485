#include "game/Gameplay/PlayerSystems/Deductions/DeductionWordMenu.h"

#include "engine/core/RunStatics.h"

namespace game {

engine::OrderedMap<std::string, DeductionWorkSave> DeductionWordMenu::currentAnswers;

CASEBOOK_RESET_EACH_RUN([] { DeductionWordMenu::currentAnswers.clear(); })

bool DeductionWordMenu::IsDeductionComplete(const DeductionSO* deduction) {
    if (!deduction) return false;
    const auto entry = currentAnswers.find(deduction->assetName());
    return entry != currentAnswers.end() && entry->second.Completed;
}

}  // namespace game
