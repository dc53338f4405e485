#pragma once
// OutsideAudioBlender: blends the outdoor ambience by the detective's distance: 0 at the blender, 1 at
// the distance of its zero point and beyond.
#include "game/Audio/DistanceBlender.h"

namespace game {

class OutsideAudioBlender : public DistanceBlender {
public:
    static void Describe(engine::Fields<OutsideAudioBlender>& f) { f.Inherit<DistanceBlender>(); }

protected:
    void Send(float share) const override;
};

}  // namespace game
