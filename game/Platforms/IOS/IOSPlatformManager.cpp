/*
 * Registers the component and passes addresses to the engine's opener, unlike the inert base.
 */
#include "game/Platforms/IOS/IOSPlatformManager.h"

#include "engine/data/TypeRegistry.h"
#include "engine/os/AddressOpener.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(IOSPlatformManager)

bool IOSPlatformManager::OpenURL(const std::string& url) { return engine::AddressOpener::Open(url); }

}  // namespace game
