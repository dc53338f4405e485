#include "game/Triggers/OnEnterTriggers/OnEnterTrigger.h"

#include "engine/core/RunStatics.h"

namespace game {

SavableRegistry<OnEnterData> OnEnterTrigger::savables;

CASEBOOK_RESET_EACH_RUN([] { OnEnterTrigger::savables.Clear(); })

}  // namespace game
