#pragma once
// DebugShowInAppConsole: the hidden developer opener on a button: the sixth click after it was
// enabled opens the in-game log console, when the scene has one.
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace game {

class DebugLogConsole;

class DebugShowInAppConsole : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    int debugCounter = 0;
    DebugLogConsole* debugLogManager = nullptr;

    void Awake() override;
    void OnEnable() override { debugCounter = 0; }
    void OnPointerClick(const engine::PointerEventData& eventData) override;
    void OnClick();
};

}  // namespace game
