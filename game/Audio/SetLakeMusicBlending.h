#pragma once
// SetLakeMusicBlending: the lake music is strongest at this component and gone at the distance of its zero point.
#include "game/Audio/DistanceBlender.h"

namespace game {

class SetLakeMusicBlending : public DistanceBlender {
public:
    static void Describe(engine::Fields<SetLakeMusicBlending>& f) { f.Inherit<DistanceBlender>(); }

protected:
    void Send(float share) const override;
};

}  // namespace game
