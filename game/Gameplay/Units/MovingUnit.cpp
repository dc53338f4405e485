#include "game/Gameplay/Units/MovingUnit.h"

#include "engine/core/Transform.h"

namespace game {

void MovingUnit::TeleportToPosition(const glm::vec3& position, FacingDirection newDirection) {
    transform()->setPosition(position);
    SetFacingDirection(newDirection);
    SetLastFacingDirection(newDirection);
}

void MovingUnit::SetFacingDirection(FacingDirection direction) {
    if (direction != FacingDirection::None) currentDirection = direction;
}

}  // namespace game
