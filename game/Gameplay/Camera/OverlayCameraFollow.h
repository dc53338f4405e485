#pragma once
// OverlayCameraFollow: keeps an overlay (a camera or effect drawn over the world) on the camera
// rig, after all per-frame work; at the world's origin when there is no rig.
#include "engine/core/Component.h"

namespace game {

class OverlayCameraFollow : public engine::Behaviour {
public:
    void LateUpdate() override;
};

}  // namespace game
