/*
 * Adds the UI map's Start and Mouse0 to the subscriptions of GameplayInput, feeding the same
 * handlers.
 */
#include "game/InputSystemPlus/Base/HybridInput.h"

#include "game/InputSystemPlus/Base/UIInput.h"

namespace game {

void HybridInput::AddControls() {
    GameplayInput::AddControls();
    // Subscribe deduces T from both the object and the handlers; a HybridInput pointer would
    // conflict with the GameplayInput members.
    auto* self = static_cast<GameplayInput*>(this);
    Subscribe(UIInput::kStartActionId, self, &GameplayInput::StartCheckDown, &GameplayInput::StartCheckUp);
    Subscribe(UIInput::kMouse0ActionId, self, &GameplayInput::Mouse0CheckDown, &GameplayInput::Mouse0CheckUp);
}

void HybridInput::RemoveControls() {
    if (!isSubscribed()) return;
    auto* self = static_cast<GameplayInput*>(this);
    Unsubscribe(UIInput::kStartActionId, self, &GameplayInput::StartCheckDown, &GameplayInput::StartCheckUp);
    Unsubscribe(UIInput::kMouse0ActionId, self, &GameplayInput::Mouse0CheckDown, &GameplayInput::Mouse0CheckUp);
    // Last, because it forgets the asset.
    GameplayInput::RemoveControls();
}

}  // namespace game
