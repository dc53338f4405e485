#pragma once
// GetScreenShot: a console utility kept for its flag; nothing in this build captures a picture.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class GetScreenShot : public engine::Behaviour {
public:
    bool doScreenshot = false;
    std::optional<std::vector<std::uint8_t>> screenShotBytes;

    bool IsWaiting() const { return doScreenshot; }
    void DoScreenShot() {
        screenShotBytes.reset();
        doScreenshot = true;
    }
};

}  // namespace game
