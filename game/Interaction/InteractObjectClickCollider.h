#pragma once
// InteractObjectClickCollider: on a solid collider tagged "InteractableObject": a tap on it
// stands for a tap on the small dot of `interactObject`.
#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace game {

class InteractObject;

class InteractObjectClickCollider : public engine::Behaviour {
public:
    static constexpr const char* kTag = "InteractableObject";

    InteractObject* interactObject = nullptr;

    static void Describe(engine::Fields<InteractObjectClickCollider>& f);
};

}  // namespace game
