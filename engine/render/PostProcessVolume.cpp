#include "engine/render/PostProcessVolume.h"

#include "engine/data/TypeRegistry.h"

namespace engine {

CASEBOOK_REGISTER_COMPONENT(PostProcessVolume)

void PostProcessVolume::Describe(Fields<PostProcessVolume>& f) { (void)f; }

}  // namespace engine
