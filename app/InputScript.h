#pragma once
// InputScript: the timed inputs of a headless run, one command per line ('#' starts a comment):
//
//   wait 30          steps 30 frames          wait 1.5s   steps frames for 1.5 s of real time
//                    (a whole, finite number that fits a run: "wait 1.5x" or "wait inf" is a bad line)
//   tap X Y          presses at (X, Y), steps one frame, releases there
//   hold X Y         presses at (X, Y) and keeps the pointer down
//   move X Y         moves the held pointer
//   release          lifts the pointer where it is
//   key NAME         presses and releases a key over two frames (keydown / keyup NAME for each half);
//                    NAME must be a key of the keyboard ("Escape", "Space", "Return", "E", "F1")
//   screenshot NAME  writes NAME.png into the screenshot folder
//   quit             ends the run
// Screen coordinates are pixels from the bottom-left corner of the screen.
#include <optional>
#include <string>
#include <vector>

#include "engine/host/ScriptCommand.h"

namespace app {

// The headless host plays the commands; this file only reads them.
using ScriptCommand = engine::ScriptCommand;

class InputScript {
public:
    /// Parses a whole script; on a bad line, sets `error` to "line N: ..." and returns none.
    static std::optional<InputScript> Parse(const std::string& text, std::string& error);

    const std::vector<ScriptCommand>& commands() const { return commands_; }

private:
    std::vector<ScriptCommand> commands_;
};

}  // namespace app
