#pragma once
// ScaleMainMenuMobile: enlarges its object for the phone's screen when it starts.
#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace game {

class ScaleMainMenuMobile : public engine::Behaviour {
public:
    float mobileScale = 1.3f;

    static void Describe(engine::Fields<ScaleMainMenuMobile>& f) { f("mobileScale", &ScaleMainMenuMobile::mobileScale); }

    void Start() override;
};

}  // namespace game
