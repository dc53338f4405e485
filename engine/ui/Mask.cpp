/*
 * Registers the mask component and describes its one flag for data.
 */
#include "engine/ui/Mask.h"

#include "engine/data/TypeRegistry.h"

namespace engine {

CASEBOOK_REGISTER_COMPONENT(Mask)

void Mask::Describe(Fields<Mask>& f) { f("showMaskGraphic", &Mask::showMaskGraphic); }

}  // namespace engine
