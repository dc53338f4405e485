#include "game/Interaction/InteractObject.h"

namespace game {

bool InteractObject::DisabledInteraction = false;
engine::Event<> InteractObject::OnDisableInteraction;
engine::Event<> InteractObject::OnEnableInteraction;

void InteractObject::DisableInteractions(bool disable) {
    DisabledInteraction = disable;
    if (disable) OnDisableInteraction.Invoke();
    else OnEnableInteraction.Invoke();
}

}  // namespace game
