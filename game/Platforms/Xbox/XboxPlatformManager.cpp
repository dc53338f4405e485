#include "game/Platforms/Xbox/XboxPlatformManager.h"

#include "engine/data/TypeRegistry.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(XboxPlatformManager)

bool XboxPlatformManager::OpenURL(const std::string&) { return true; }

}  // namespace game
