#include "game/Platforms/PlayStation/PlayStationPlatformManager.h"

#include "engine/data/TypeRegistry.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(PlayStationPlatformManager)

bool PlayStationPlatformManager::OpenURL(const std::string&) { return true; }

}  // namespace game
