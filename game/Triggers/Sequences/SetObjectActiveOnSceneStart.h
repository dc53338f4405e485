#pragma once
// SetObjectActiveOnSceneStart: shows its object when it is created only if its condition differs
// from `negate`; an object left hidden is destroyed when `destroyOnFail` is set. The condition is
// read once: a later change of flags does not show the object again.
#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "game/BoolsAndChecks/StateCheck.h"

namespace game {

class SetObjectActiveOnSceneStart : public engine::Behaviour {
public:
    StateCheck* stateCheck = nullptr;
    bool negate = false;
    bool destroyOnFail = true;

    static void Describe(engine::Fields<SetObjectActiveOnSceneStart>& f) {
        f("stateCheck", &SetObjectActiveOnSceneStart::stateCheck);
        f("negate", &SetObjectActiveOnSceneStart::negate);
        f("destroyOnFail", &SetObjectActiveOnSceneStart::destroyOnFail);
    }

    void Awake() override;
};

}  // namespace game
