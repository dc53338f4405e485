#include "game/Dialogue/DialogueHooks.h"

namespace game {

std::function<void()> DialogueHooks::stopPlayerPath;
std::function<void()> DialogueHooks::teleportCameraToFinalPoint;

void DialogueHooks::Reset() {
    stopPlayerPath = nullptr;
    teleportCameraToFinalPoint = nullptr;
}

}  // namespace game
