#include "game/Triggers/OnEnterTriggers/OnEnterTrigger.h"

namespace game {

SavableRegistry<OnEnterData> OnEnterTrigger::savables;

}  // namespace game
