#pragma once
// CrocUnit (the part the area change needs): the crocodile follower, the one Instance the area
// change places beside the detective. Following, idling and the startle join this class (and
// the follower base between it and NPCUnit) with the characters in the world proper.
#include "engine/core/Ref.h"
#include "game/Gameplay/Units/NPCUnit.h"

namespace game {

class CrocUnit : public NPCUnit {
public:
    static engine::Ref<CrocUnit> Instance;

    /// The first follower wins; a later copy destroys its own object.
    void Awake() override;
};

}  // namespace game
