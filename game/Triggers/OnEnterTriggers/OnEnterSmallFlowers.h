#pragma once
// OnEnterSmallFlowers: a patch of little flowers (the volume's first child) that squash down as
// they are walked over and spring back up when left.
#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"
#include "game/Triggers/OnEnterTriggers/OnEnterTrigger.h"

namespace game {

class OnEnterSmallFlowers : public OnEnterTrigger {
public:
    static void Describe(engine::Fields<OnEnterSmallFlowers>& f) { f.Inherit<OnEnterTrigger>(); }

protected:
    bool OnEnter() override;
    void OnExit() override;

private:
    void Squeeze(float yScale);

    engine::Tween _squeezSequence;
};

}  // namespace game
