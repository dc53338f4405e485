#pragma once
// DialogueHooks: the seam through which the dialogue service reaches two parts of the game that
// are not built yet. Every seam of the game has this one form:
//
// - It stands only while its owning part is missing. Each hook names the part that completes it
//   and the call that replaces it.
// - Only the owning part sets a hook, when it is set up; an unset hook does nothing, so the
//   caller also works where that part does not exist (menus, tests). The hooks are cleared with
//   the game's other static stores at the end of every run.
// - When the owning part lands, its callers call it directly and its hook is deleted; the seam
//   goes with its last hook.
#include <functional>

namespace game {

class DialogueHooks {
public:
    DialogueHooks() = delete;

    /// Stops the detective walking when a conversation starts. Completed by the detective's
    /// player controller: PlayerUnit::Instance->StopPath().
    static std::function<void()> stopPlayerPath;
    /// Moves the camera rig, when there is one, to the final point of its current camera path when
    /// a conversation ends. Completed by the camera rig: CameraFollow::Instance->TeleportToFinalPointOnPath().
    static std::function<void()> teleportCameraToFinalPoint;

    /// Clears every hook.
    static void Reset();
};

}  // namespace game
