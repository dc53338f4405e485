#pragma once
// DialogueHooks: how the dialogue service reaches the detective's walk and the camera's dialogue
// path, which are set up elsewhere. Each owner sets its hook when it is set up; an unset hook
// does nothing, so a conversation also plays where that part does not exist (menus, tests).
#include <functional>

namespace game {

class DialogueHooks {
public:
    DialogueHooks() = delete;

    /// Stops the detective walking (nothing when there is no detective).
    static std::function<void()> stopPlayerPath;
    /// Moves the camera rig, when there is one, to the final point of its current camera path.
    static std::function<void()> teleportCameraToFinalPoint;

    /// Clears every hook.
    static void Reset();
};

}  // namespace game
