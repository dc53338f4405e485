#pragma once
// OnEnterNewtonsCradle: a desk toy of five hanging balls set clacking by the detective walking past:
// eight half-swings, one every 0.5 s, the outer balls swinging out less each time (40 degrees
// down to 5).
#include <glm/glm.hpp>

#include "engine/data/Fields.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/Triggers/OnEnterTriggers/OnEnterTrigger.h"
#include "engine/core/Transform.h"

namespace game {

class OnEnterNewtonsCradle : public OnEnterTrigger {
public:
    engine::Transform* ball1 = nullptr;
    engine::Transform* ball2 = nullptr;
    engine::Transform* ball3 = nullptr;
    engine::Transform* ball4 = nullptr;
    engine::Transform* ball5 = nullptr;
    static void Describe(engine::Fields<OnEnterNewtonsCradle>& f) {
        f.Inherit<OnEnterTrigger>();
        f("ball1", &OnEnterNewtonsCradle::ball1);
        f("ball2", &OnEnterNewtonsCradle::ball2);
        f("ball3", &OnEnterNewtonsCradle::ball3);
        f("ball4", &OnEnterNewtonsCradle::ball4);
        f("ball5", &OnEnterNewtonsCradle::ball5);
    }

protected:
    bool OnEnter() override;

private:
    void AppendHalfSwing(engine::Sequence& sequence, int index);

    engine::Tween _swingSequence;
};

}  // namespace game
