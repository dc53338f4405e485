#pragma once
// MovingUnit (the part the area change needs): a unit's facing, its movement switch and the
// teleport. Walking, paths, the wobble and the footsteps join this class with the unit movement
// proper; until then a teleport places the unit's transform.
#include <glm/vec3.hpp>

#include "game/Gameplay/Units/BaseUnit.h"

namespace game {

class MovingUnit : public BaseUnit {
public:
    enum class FacingDirection { Right = 0, Left = 1, None = 2 };

    /// The unit does not move at all.
    bool DisableMovement = false;
    FacingDirection currentDirection = FacingDirection::Right;

    FacingDirection LastFacingDirection() const { return _lastFacingDirection; }
    void SetLastFacingDirection(FacingDirection direction) { _lastFacingDirection = direction; }

    /// Places the unit at `position`; a facing of None keeps the current one.
    virtual void TeleportToPosition(const glm::vec3& position, FacingDirection newDirection);
    void SetFacingDirection(FacingDirection direction);

private:
    FacingDirection _lastFacingDirection = FacingDirection::Right;
};

}  // namespace game
