#pragma once
// ScriptPlayer: plays an input script between frames for either host. Before each frame the host
// asks it to carry out the commands due (a tap presses now and releases before the next frame; a
// wait lets frames pass); it answers whether the script still runs.
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/host/ScriptCommand.h"
#include "engine/host/ScriptInput.h"

namespace engine {

class ScriptPlayer {
public:
    explicit ScriptPlayer(std::vector<ScriptCommand> commands) : commands_(std::move(commands)) {}

    /// Carries out commands until one needs a frame; false once the script has ended (or a quit
    /// was asked for), when no frame is due for it. `frameTime` turns waits in seconds into frames.
    bool PlayUntilAFrameIsDue(ScriptInput& input, double frameTime, bool quitRequested);

private:
    void Carry(const ScriptCommand& command, ScriptInput& input, double frameTime);
    void Press(ScriptInput& input, DeviceEventKind kind, float x, float y);

    std::vector<ScriptCommand> commands_;
    std::size_t next_ = 0;
    int framesToWait_ = 0;
    /// The second half of a tap or a key, given before the frame after its first half.
    std::optional<ScriptCommand> afterFrame_;
    float pointerX_ = 0.0f;
    float pointerY_ = 0.0f;
};

}  // namespace engine
