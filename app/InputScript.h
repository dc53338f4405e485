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
//   include FILE     plays another script here, FILE relative to the folder of the script that
//                    includes it (a story told in parts); a script that includes itself, at once
//                    or further down, is a bad line
// Screen coordinates are pixels from the bottom-left corner of the screen.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/ScriptCommand.h"

namespace app {

// The headless host plays the commands; this file only reads them.
using ScriptCommand = engine::ScriptCommand;

class InputScript {
public:
    /// Parses a whole script; on a bad line, sets `error` to "line N: ..." and returns none
    /// (a bad line of an included script: "line N: in 'FILE': line M: ..."). Included files are
    /// read relative to `folder`.
    static std::optional<InputScript> Parse(const std::string& text, std::string& error,
                                            const std::filesystem::path& folder = {});
    /// Reads and parses a script file; its includes are read relative to its own folder.
    static std::optional<InputScript> Load(const std::filesystem::path& file, std::string& error);

    const std::vector<ScriptCommand>& commands() const { return commands_; }
    /// The files this script includes itself (not those they include), in their order.
    const std::vector<std::filesystem::path>& includes() const { return includes_; }

private:
    /// `including`: the files whose includes led here, outermost first.
    static std::optional<InputScript> Parse(const std::string& text, std::string& error,
                                            const std::filesystem::path& folder,
                                            std::vector<std::filesystem::path>& including);
    static std::optional<InputScript> Load(const std::filesystem::path& file, std::string& error,
                                           std::vector<std::filesystem::path>& including);
    /// Appends the included file's commands; false with `why` set when it cannot be played.
    bool Include(const std::string& name, const std::filesystem::path& folder,
                 std::vector<std::filesystem::path>& including, std::string& why);

    std::vector<ScriptCommand> commands_;
    std::vector<std::filesystem::path> includes_;
};

}  // namespace app
