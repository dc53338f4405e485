#pragma once
// OnEnterPauseNPCPath: a volume round a walking character. While the detective stands in it, the
// character holds its path and faces the detective, optionally wobbling on the spot as if it
// walked on.
#include "engine/data/Fields.h"
#include "game/Triggers/OnEnterTriggers/OnEnterTrigger.h"

namespace game {

class NPCUnit;

class OnEnterPauseNPCPath : public OnEnterTrigger {
public:
    NPCUnit* unit = nullptr;
    bool walksOnSpot = false;

    static void Describe(engine::Fields<OnEnterPauseNPCPath>& f) {
        f.Inherit<OnEnterTrigger>();
        f("unit", &OnEnterPauseNPCPath::unit);
        f("walksOnSpot", &OnEnterPauseNPCPath::walksOnSpot);
    }

    void Update() override;

protected:
    bool OnEnter() override;
    void OnExit() override;
};

}  // namespace game
