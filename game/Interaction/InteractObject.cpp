#include "game/Interaction/InteractObject.h"

#include "engine/core/RunStatics.h"

namespace game {

bool InteractObject::DisabledInteraction = false;
engine::Event<> InteractObject::OnDisableInteraction;
engine::Event<> InteractObject::OnEnableInteraction;

CASEBOOK_RESET_EACH_RUN([] {
    InteractObject::DisabledInteraction = false;
    InteractObject::OnDisableInteraction.Clear();
    InteractObject::OnEnableInteraction.Clear();
})

void InteractObject::DisableInteractions(bool disable) {
    DisabledInteraction = disable;
    if (disable) OnDisableInteraction.Invoke();
    else OnEnableInteraction.Invoke();
}

}  // namespace game
