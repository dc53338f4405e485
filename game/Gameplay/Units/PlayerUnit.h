#pragma once
// PlayerUnit (the part the area change and the scripted sequences need): the one detective, its
// interaction checker and its teleport, which empties the interaction queue. The controls, the
// quack, tap-to-walk and the talk turns join this class with the player controller proper.
#include "engine/core/Ref.h"
#include "engine/data/Fields.h"
#include "game/Gameplay/Units/MovingUnit.h"

namespace game {

class InteractionChecker;

class PlayerUnit : public MovingUnit {
public:
    static engine::Ref<PlayerUnit> Instance;
    /// Where the detective stood when the pause menu last opened.
    static glm::vec3 lastTeleportPosition;

    InteractionChecker* interactionChecker = nullptr;

    static void Describe(engine::Fields<PlayerUnit>& f);

    /// The first detective wins; a later copy destroys its own object.
    void Awake() override;
    void TeleportToPosition(const glm::vec3& position, FacingDirection newDirection) override;
};

}  // namespace game
