/*
 * Registers the sound record type with the engine's type registry.
 */
#include "game/Audio/AudioClipSO.h"

#include "engine/data/TypeRegistry.h"

namespace game {
CASEBOOK_REGISTER_RECORD(AudioClipSO)
}  // namespace game
