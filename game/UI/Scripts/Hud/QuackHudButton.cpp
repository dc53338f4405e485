/*
 * Start sets one scale on all three axes, and Press looks the player up afresh, so a press with no
 * PlayerUnit instance does nothing.
 */
#include "game/UI/Scripts/Hud/QuackHudButton.h"

#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "game/Gameplay/Units/PlayerUnit.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(QuackHudButton)

void QuackHudButton::Start() { transform()->setLocalScale(glm::vec3(kScale)); }

void QuackHudButton::Press() {
    if (PlayerUnit* detective = PlayerUnit::Instance.get()) detective->Quack();
}

}  // namespace game
