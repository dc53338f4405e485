/*
 * Applies its condition once, in Awake, to show or hide its own object; with no condition it logs
 * an error and leaves the object as it was, neither hidden nor destroyed.
 */
#include "game/Triggers/Sequences/SetObjectActiveOnSceneStart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(SetObjectActiveOnSceneStart)

void SetObjectActiveOnSceneStart::Awake() {
    if (!stateCheck) {
        engine::Log::Error("SetObjectActiveOnSceneStart on " + gameObject()->path() + " has no condition");
        return;
    }
    const bool show = stateCheck->Output() != negate;
    gameObject()->SetActive(show);
    if (!show && destroyOnFail) engine::GameObject::Destroy(gameObject());
}

}  // namespace game
