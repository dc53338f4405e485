#pragma once
// SystemInfo: what the operating system says of the player's setup. The UI culture is read from
// the environment (LC_ALL, then LC_MESSAGES, then LANG): "de_DE.UTF-8" reads as "de-DE"; none,
// "C" and "POSIX" read as "en-US". Screen sizes are the Display's (engine/render/Display.h).
//
// The device facts (model name, platform kind, the screen's dots per inch) are the phone's in
// this touch build. No host reads them from hardware: every run starts with the stand-in phone
// below, and a test or a host sets other facts with SetDevice; they are put back at the end of
// each run. A dpi of 0 means the device does not tell.
#include <string>

#include "engine/core/Application.h"

namespace engine {

struct DeviceFacts {
    std::string model = "Casebook Phone";
    RuntimePlatform platform = RuntimePlatform::Android;
    float dpi = 400.0f;
};

class SystemInfo {
public:
    static std::string uiCultureName();
    static const DeviceFacts& device();
    static void SetDevice(DeviceFacts facts);
};

}  // namespace engine
