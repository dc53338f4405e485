#pragma once
// IOSPlatformManager: an inert placeholder for a platform this build does not run on.
#include <string>

#include "game/Platforms/InertPlatformManager.h"

namespace game {

class IOSPlatformManager : public InertPlatformManager {
public:
    bool OpenURL(const std::string& url) override;
    void ShowRatingPopup() {}
};

}  // namespace game
