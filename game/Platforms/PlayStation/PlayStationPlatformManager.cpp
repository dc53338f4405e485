/*
 * Registers the component type; its own methods are inline in the header.
 */
#include "game/Platforms/PlayStation/PlayStationPlatformManager.h"

#include "engine/data/TypeRegistry.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(PlayStationPlatformManager)

}  // namespace game
