#pragma once
// The rule every long-lived service follows when it is created: the first live copy keeps the
// static Instance; a later copy destroys its whole object and does nothing else. A copy whose
// predecessor has been destroyed takes over.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

/// Returns true when `self` became the instance; false when it destroyed itself.
template <class T>
bool ClaimInstance(engine::Ref<T>& instance, T* self) {
    if (instance && instance.get() != self) {
        engine::GameObject::Destroy(self->gameObject());
        return false;
    }
    instance = self;
    return true;
}

}  // namespace game
