/*
 * Makes the component loadable by name and binds its `interactObject` reference to the field of
 * that name in the data.
 */
#include "game/Interaction/InteractObjectClickCollider.h"

#include "engine/data/TypeRegistry.h"
#include "game/Interaction/InteractObject.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(InteractObjectClickCollider)

void InteractObjectClickCollider::Describe(engine::Fields<InteractObjectClickCollider>& f) {
    f("interactObject", &InteractObjectClickCollider::interactObject);
}

}  // namespace game
