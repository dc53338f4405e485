/*
 * Copies the target's world position in LateUpdate, so movement made during the frame's updates is
 * already included; without a target the object stays put.
 */
#include "game/UI/Scripts/InvestigationMenu/InspectCopyPosition.h"

#include "engine/data/TypeRegistry.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(InspectCopyPosition)

void InspectCopyPosition::Describe(engine::Fields<InspectCopyPosition>& f) { f("toCopy", &InspectCopyPosition::toCopy); }

void InspectCopyPosition::LateUpdate() {
    if (toCopy) transform()->setPosition(toCopy->position());
}

}  // namespace game
