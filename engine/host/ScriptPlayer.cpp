/*
 * Plays the script as a small state machine, called once before each frame. A call first finishes
 * a tap or key left half done, then carries out commands until one sets framesToWait_, and uses up
 * one of those frames. A wait of 3 thus answers true three times before the next command is read.
 */
#include "engine/host/ScriptPlayer.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

/// A wait's frame count; a wait too long to count runs for as long as a count can say, and
/// one that is not a number waits no frame.
int WholeFrames(double frames) {
    // NaN fails every comparison, so the negated test catches it; `frames <= 0.0` would let it
    // reach the cast to int.
    if (!(frames > 0.0)) return 0;
    if (frames >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(frames);
}

}  // namespace

bool ScriptPlayer::PlayUntilAFrameIsDue(ScriptInput& input, double frameTime, bool quitRequested) {
    if (afterFrame_) {
        // Copied out because reset destroys the stored command. This half runs even when a quit
        // was asked for, so the press is still released.
        const ScriptCommand second = *afterFrame_;
        afterFrame_.reset();
        if (second.kind == ScriptCommand::Kind::Release) Press(input, DeviceEventKind::PointerUp, second.x, second.y);
        else input.Key(DeviceEventKind::KeyUp, second.text);
    }
    while (framesToWait_ == 0) {
        if (next_ >= commands_.size() || quitRequested) return false;
        const ScriptCommand& command = commands_[next_++];
        Carry(command, input, frameTime);
        if (command.kind == ScriptCommand::Kind::Quit) return false;
    }
    --framesToWait_;
    return true;
}

void ScriptPlayer::Carry(const ScriptCommand& command, ScriptInput& input, double frameTime) {
    using Kind = ScriptCommand::Kind;
    switch (command.kind) {
        case Kind::WaitFrames: framesToWait_ = WholeFrames(command.amount); break;
        // Rounds up, so 0.11 s at 0.02 s a frame waits 6 frames. The small subtraction absorbs
        // division error: a quotient of 6.0000000001 stays 6 instead of becoming 7.
        case Kind::WaitSeconds: framesToWait_ = WholeFrames(std::ceil(command.amount / frameTime - 1e-6)); break;
        case Kind::Tap:
            Press(input, DeviceEventKind::PointerDown, command.x, command.y);
            afterFrame_ = ScriptCommand{Kind::Release, 0.0, command.x, command.y, {}, command.line};
            // Exactly one frame sees the pointer down before afterFrame_ lifts it.
            framesToWait_ = 1;
            break;
        case Kind::Hold: Press(input, DeviceEventKind::PointerDown, command.x, command.y); break;
        case Kind::Move: Press(input, DeviceEventKind::PointerMove, command.x, command.y); break;
        // Lifts the pointer where the last press or move left it; the command's own x and y are
        // not used.
        case Kind::Release: Press(input, DeviceEventKind::PointerUp, pointerX_, pointerY_); break;
        case Kind::Key:
            input.Key(DeviceEventKind::KeyDown, command.text);
            afterFrame_ = ScriptCommand{Kind::KeyUp, 0.0, 0.0f, 0.0f, command.text, command.line};
            framesToWait_ = 1;
            break;
        case Kind::KeyDown: input.Key(DeviceEventKind::KeyDown, command.text); break;
        case Kind::KeyUp: input.Key(DeviceEventKind::KeyUp, command.text); break;
        case Kind::Screenshot: input.Screenshot(command.text); break;
        case Kind::Quit: input.Quit(); break;
    }
}

void ScriptPlayer::Press(ScriptInput& input, DeviceEventKind kind, float x, float y) {
    input.Pointer(kind, x, y);
    pointerX_ = x;
    pointerY_ = y;
}

}  // namespace engine
