#include "game/Gameplay/Units/CrocUnit.h"

#include "engine/data/TypeRegistry.h"
#include "game/Utility/ServiceSingleton.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(CrocUnit)

engine::Ref<CrocUnit> CrocUnit::Instance;

void CrocUnit::Awake() { ClaimInstance(Instance, this); }

}  // namespace game
