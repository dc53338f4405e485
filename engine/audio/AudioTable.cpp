#include "engine/audio/AudioTable.h"

#include "engine/data/TypeRegistry.h"

namespace engine {
CASEBOOK_REGISTER_RECORD(AudioTable)
}  // namespace engine
