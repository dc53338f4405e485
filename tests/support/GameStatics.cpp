/*
 * Resets the save service and five seam stores one by one, so a further store of this kind needs
 * its own line here, or its values would carry over into the next test.
 */
#include "tests/support/GameStatics.h"

#include "game/Saving/AchievementServiceSeam.h"
#include "game/Saving/AchievementWorldServiceSeam.h"
#include "game/Saving/HintAreaMenuSeam.h"
#include "game/Saving/InterrogateMenuSeam.h"
#include "game/Saving/InvestigateMenuSeam.h"
#include "game/Saving/SaveService.h"

namespace testsupport {

void ResetSaveStores() {
    game::SaveService::Reset();
    game::InvestigateMenuSeam::Reset();
    game::InterrogateMenuSeam::Reset();
    game::HintAreaMenuSeam::Reset();
    game::AchievementServiceSeam::Reset();
    game::AchievementWorldServiceSeam::Reset();
}

}  // namespace testsupport
