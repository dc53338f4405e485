#include "game/Gameplay/PlayerSystems/Deductions/DeductionSO.h"

#include "engine/data/TypeRegistry.h"

namespace game {

void DeductionSO::Describe(engine::Fields<DeductionSO>& f) {
    f("NameKey", &DeductionSO::NameKey);
    f("TextKey", &DeductionSO::TextKey);
}

CASEBOOK_REGISTER_RECORD(DeductionSO)

}  // namespace game
