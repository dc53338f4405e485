/*
 * Asks for the condition once, at Start, so a condition that comes true later does not open the
 * door until Start runs on a new instance.
 */
#include "game/BoolsAndChecks/CheckDoorUnlockOnStart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "game/BoolsAndChecks/BoolService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(CheckDoorUnlockOnStart)

void CheckDoorUnlockOnStart::Start() {
    if (!BoolService::CheckCondition(check ? check->assetName() : std::string())) return;
    // A missing door is reported only when the condition holds.
    if (!door) {
        engine::Log::Error("CheckDoorUnlockOnStart on " + gameObject()->path() + " has no door to unlock");
        return;
    }
    door->Locked = false;
}

}  // namespace game
