#pragma once
// ScriptCommand: one timed input of a headless run (a wait, a tap, a key, a screenshot...), as
// the casebook program reads them from an input script and HeadlessHost plays them.
#include <string>

namespace engine {

struct ScriptCommand {
    enum class Kind { WaitFrames, WaitSeconds, Tap, Hold, Move, Release, Key, KeyDown, KeyUp, Screenshot, Quit };
    Kind kind = Kind::Quit;
    double amount = 0.0;  // frames or seconds of a wait
    float x = 0.0f;       // screen pixels from the bottom-left corner
    float y = 0.0f;
    std::string text;  // key name, or screenshot name
    int line = 0;
};

}  // namespace engine
