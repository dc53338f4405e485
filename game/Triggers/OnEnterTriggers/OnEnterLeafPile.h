#pragma once
// OnEnterLeafPile: a heap of leaves that bursts when walked into. The detective's steps sound of
// leaves while it (or the follower) is inside; a bottle rolling in hears of it too.
#include "engine/data/Fields.h"
#include "game/Triggers/OnEnterTriggers/OnEnterTrigger.h"

namespace game {

class OnEnterLeafPile : public OnEnterTrigger {
public:
    static void Describe(engine::Fields<OnEnterLeafPile>& f) { f.Inherit<OnEnterTrigger>(); }

protected:
    bool OnEnter() override;
    void OnExit() override;
};

}  // namespace game
