/*
 * Sizes a sheet's blank answers, taking a zero or negative count as none, and duplicates them.
 */
#include "game/Gameplay/PlayerSystems/Deductions/DeductionWorkSave.h"

namespace game {

DeductionWorkSave::DeductionWorkSave(int count) : currentWords(count > 0 ? static_cast<std::size_t>(count) : 0) {}

DeductionWorkSave DeductionWorkSave::Copy() const { return *this; }

}  // namespace game
