#include "tests/support/GameStatics.h"

#include "game/Saving/SaveHooks.h"
#include "game/Saving/SaveService.h"

namespace testsupport {

void ResetSaveStores() {
    game::SaveService::Reset();
    game::SaveHooks::Reset();
}

}  // namespace testsupport
