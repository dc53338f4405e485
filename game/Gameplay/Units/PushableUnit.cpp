#include "game/Gameplay/Units/PushableUnit.h"

namespace game {

SavableRegistry<PushableUnitData> PushableUnit::pushableObjs;

}  // namespace game
