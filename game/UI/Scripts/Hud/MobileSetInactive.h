#pragma once
// MobileSetInactive: hides its object on the touch build when it starts (what only a keyboard or
// pad needs); with `invert` the object stays shown instead.
#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace game {

class MobileSetInactive : public engine::Behaviour {
public:
    bool invert = false;

    static void Describe(engine::Fields<MobileSetInactive>& f) { f("invert", &MobileSetInactive::invert); }

    void Start() override;
};

}  // namespace game
