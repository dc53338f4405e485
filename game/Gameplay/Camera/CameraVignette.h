#pragma once
// CameraVignette: sets the vignette from the screen's shape when it starts, so a wide screen
// gets a lighter vignette: 0.245 / (aspect / 1.77).
#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/render/PostProcessVolume.h"

namespace game {

class CameraVignette : public engine::Behaviour {
public:
    engine::PostProcessVolume* volume = nullptr;

    static void Describe(engine::Fields<CameraVignette>& f) { f("volume", &CameraVignette::volume); }

    void Awake() override;
    void Start() override;

    static float IntensityFor(float screenWidth, float screenHeight);
};

}  // namespace game
