#include "game/Videos/EndStatsMenu.h"

#include "engine/core/RunStatics.h"

namespace game {

bool EndStatsMenu::On = false;

CASEBOOK_RESET_EACH_RUN([] { EndStatsMenu::On = false; })

}  // namespace game
