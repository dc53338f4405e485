#pragma once
// The rule every long-lived service follows when it is created: the first live copy keeps the
// static Instance; a later copy destroys its whole object and does nothing else. A copy whose
// predecessor has been destroyed (in this frame already, or with its scene or its engine) takes
// over. Every service spells its singleton this one way:
//
//   static engine::Ref<AudioService> Instance;        // in the class
//   void AudioService::Awake() {
//       if (!ClaimInstance(Instance, this)) return;   // then its own set-up
//   }
//
// The handle reads as none once the object is gone, so an Instance never outlives its object.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

/// Returns true when `self` became the instance; false when it destroyed itself.
template <class T>
bool ClaimInstance(engine::Ref<T>& instance, T* self) {
    const T* current = instance.get();
    if (engine::IsAlive(current) && current != self) {
        engine::GameObject::Destroy(self->gameObject());
        return false;
    }
    instance = self;
    return true;
}

}  // namespace game
