#pragma once
// OnEnterSpinChair: a swivel chair or a carousel that the detective sets spinning by
// walking into it: it turns on by angleToAdd and slows to a stop (out-expo), over 12 s for the
// carousel and 2.2 s for a chair.
#include <glm/glm.hpp>

#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"
#include "game/Triggers/OnEnterTriggers/OnEnterTrigger.h"
#include "engine/core/Transform.h"

namespace game {

class OnEnterSpinChair : public OnEnterTrigger {
public:
    engine::Transform* chair = nullptr;
    glm::vec3 angleToAdd{0.0f};
    bool Carousel = false;
    static void Describe(engine::Fields<OnEnterSpinChair>& f) {
        f.Inherit<OnEnterTrigger>();
        f("chair", &OnEnterSpinChair::chair);
        f("angleToAdd", &OnEnterSpinChair::angleToAdd);
        f("Carousel", &OnEnterSpinChair::Carousel);
    }

protected:
    bool OnEnter() override;

private:
    engine::Tween _spinTween;
};

}  // namespace game
