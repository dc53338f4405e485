#pragma once
// MobileHudScaler: gives a HUD piece its touch-layout size (the same scale on every axis) when it
// starts.
#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace game {

class MobileHudScaler : public engine::Behaviour {
public:
    float newScale = 1.0f;

    static void Describe(engine::Fields<MobileHudScaler>& f) { f("newScale", &MobileHudScaler::newScale); }

    void Start() override;
};

}  // namespace game
