/*
 * Defines the two static hooks, which start out empty, and registers Reset to clear them with each
 * run.
 */
#include "game/Dialogue/DialogueHooks.h"

#include "engine/core/RunStatics.h"

namespace game {

std::function<void()> DialogueHooks::stopPlayerPath;
std::function<void()> DialogueHooks::teleportCameraToFinalPoint;

CASEBOOK_RESET_EACH_RUN([] { DialogueHooks::Reset(); })

void DialogueHooks::Reset() {
    stopPlayerPath = nullptr;
    teleportCameraToFinalPoint = nullptr;
}

}  // namespace game
