/*
 * Registers the component and refuses every address by returning false.
 */
#include "game/Platforms/Nintendo/NintendoPlatformManager.h"

#include "engine/data/TypeRegistry.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(NintendoPlatformManager)

bool NintendoPlatformManager::OpenURL(const std::string&) { return false; }

}  // namespace game
