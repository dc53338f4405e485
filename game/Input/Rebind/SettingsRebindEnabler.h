#pragma once
// SettingsRebindEnabler: the lock over the key-binding panel. With a gamepad the panel's button is
// switched off and the panel dimmed to hideValue and closed to the pointer; with keyboard and
// mouse it is open. It follows the control scheme while enabled; in this build it takes itself
// away as soon as it is shown, so the panel is never locked.
#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class InputService;

class SettingsRebindEnabler : public engine::Behaviour {
public:
    engine::Behaviour* button = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    float hideValue = 0.6f;

    static void Describe(engine::Fields<SettingsRebindEnabler>& f);

    void OnEnable() override;
    void OnDisable() override;
    void CheckControls();
};

}  // namespace game
