/*
 * Counts clicks and, on the sixth, shows the log console that Awake looked up.
 */
#include "game/Utility/DebugShowInAppConsole.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/Utility/DevConsole/DebugLogConsole.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(DebugShowInAppConsole)

void DebugShowInAppConsole::Awake() { debugLogManager = engine::GameObject::FindObjectOfType<DebugLogConsole>(true); }

void DebugShowInAppConsole::OnPointerClick(const engine::PointerEventData&) { OnClick(); }

void DebugShowInAppConsole::OnClick() {
    // The test reads the count before it is raised: five clicks take it from 0 to 5, and the sixth
    // finds 5.
    const bool sixthClick = debugCounter == 5;
    ++debugCounter;
    if (!sixthClick || !debugLogManager) return;
    debugLogManager->EnablePopup();
    debugLogManager->SetPopupAlwaysVisible(true);
    debugLogManager->ShowLogWindow();
    debugCounter = 0;
}

}  // namespace game
