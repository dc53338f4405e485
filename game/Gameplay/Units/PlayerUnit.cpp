#include "game/Gameplay/Units/PlayerUnit.h"

#include "engine/core/RunStatics.h"
#include "engine/data/TypeRegistry.h"
#include "game/Interaction/InteractionChecker.h"
#include "game/Utility/ServiceSingleton.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(PlayerUnit)

engine::Ref<PlayerUnit> PlayerUnit::Instance;
glm::vec3 PlayerUnit::lastTeleportPosition{0.0f};

CASEBOOK_RESET_EACH_RUN([] { PlayerUnit::lastTeleportPosition = glm::vec3(0.0f); })

void PlayerUnit::Describe(engine::Fields<PlayerUnit>& f) {
    f.Inherit<MovingUnit>();
    f("interactionChecker", &PlayerUnit::interactionChecker);
}

void PlayerUnit::Awake() {
    MovingUnit::Awake();
    if (!interactionChecker) interactionChecker = GetComponent<InteractionChecker>();
    ClaimInstance(Instance, this);
}

void PlayerUnit::TeleportToPosition(const glm::vec3& position, FacingDirection newDirection) {
    if (interactionChecker) interactionChecker->ClearAll();
    MovingUnit::TeleportToPosition(position, newDirection);
}

}  // namespace game
