#pragma once
// OnEnterBusDoor: the bus's sliding door opens while the detective stands in the volume by it:
// out (z) and up (y) on entering, down and back in on leaving, each with its sound.
#include "engine/core/Transform.h"
#include "engine/data/Fields.h"
#include "engine/tween/Sequence.h"
#include "game/Triggers/OnEnterTriggers/OnEnterTrigger.h"

namespace game {

class OnEnterBusDoor : public OnEnterTrigger {
public:
    engine::Transform* door = nullptr;

    static void Describe(engine::Fields<OnEnterBusDoor>& f) {
        f.Inherit<OnEnterTrigger>();
        f("door", &OnEnterBusDoor::door);
    }

    void OnDisable() override { _openSequence.Kill(); }

protected:
    bool OnEnter() override;
    void OnExit() override;

private:
    engine::Sequence _openSequence;
};

}  // namespace game
