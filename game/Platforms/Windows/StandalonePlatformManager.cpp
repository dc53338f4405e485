/*
 * Registers the component type and passes OpenURL to the engine's address opener, whose result
 * goes back unchanged.
 */
#include "game/Platforms/Windows/StandalonePlatformManager.h"

#include "engine/data/TypeRegistry.h"
#include "engine/os/AddressOpener.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(StandalonePlatformManager)

bool StandalonePlatformManager::OpenURL(const std::string& url) { return engine::AddressOpener::Open(url); }

}  // namespace game
