#pragma once
// AudioListener: where the game is heard from. Each LateUpdate (frame step 8, after everything
// has moved) it tells the audio model its object's position; 3D events pan and fall off from it.
// Without a listener the game is heard from the origin.
#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Behaviour {
public:
    void LateUpdate() override;
};

}  // namespace engine
