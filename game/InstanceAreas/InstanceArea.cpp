/*
 * Registers the area record and binds its scene name, music type and outdoor flag to named fields.
 */
#include "game/InstanceAreas/InstanceArea.h"

#include "engine/data/TypeRegistry.h"

namespace game {

CASEBOOK_REGISTER_RECORD(InstanceArea)

void InstanceArea::Describe(engine::Fields<InstanceArea>& f) {
    f("sceneName", &InstanceArea::sceneName);
    f("musicType", &InstanceArea::musicType);
    f("Outside", &InstanceArea::Outside);
}

}  // namespace game
