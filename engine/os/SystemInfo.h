#pragma once
// SystemInfo: what the operating system says of the player's setup. The UI culture is read from
// the environment (LC_ALL, then LC_MESSAGES, then LANG): "de_DE.UTF-8" reads as "de-DE"; none,
// "C" and "POSIX" read as "en-US". Screen facts are the Display's (engine/render/Display.h).
#include <string>

namespace engine {

class SystemInfo {
public:
    static std::string uiCultureName();
};

}  // namespace engine
