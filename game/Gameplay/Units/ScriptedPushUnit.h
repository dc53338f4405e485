#pragma once
// ScriptedPushUnit: a bin or a pen holder that topples in a short authored fall when the
// detective walks into its volume (OnEnterPushable): it slides and turns to its end pose in
// 0.3 s, then knocks the bodies it held loose (an explosion push each, wide when they lie
// outside the bin). A bin that falls anywhere but the detective's apartment raises
// OnPushedOver. Disabling the unit mid-fall finishes the fall at once.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/tween/Sequence.h"
#include "game/Gameplay/Units/PushableUnit.h"

namespace game {

class ScriptedPushUnit : public PushableUnit {
public:
    static engine::Event<> OnPushedOver;

    static void Describe(engine::Fields<ScriptedPushUnit>& f);

    glm::vec3 endPosition{0.0f};
    glm::vec3 endRotation{0.0f};
    std::vector<engine::Rigidbody*> rigidbodiesOnComplete;
    bool isBin = true;
    bool outsideBin = false;

    void OnDisable() override;
    void PushAnimation();

private:
    void KnockLoose();

    engine::Sequence _pushSequence;
};

}  // namespace game
