#pragma once
// CanvasFinder: the services scene's holder of the interface camera and the two dialogue
// presenters, so that services created before any area can find them.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Fields.h"
#include "engine/render/Camera.h"
#include "game/Dialogue/BaseDialogue.h"

namespace game {

class CanvasFinder : public engine::Behaviour {
public:
    static engine::Ref<CanvasFinder> Instance;

    /// Draws the user interface above the world; the gameplay camera stacks it.
    engine::Ref<engine::Camera> uiOverlayCamera;
    /// The cutscene box.
    engine::Ref<BaseDialogue> cutscene;
    /// The speech bubble.
    engine::Ref<BaseDialogue> speech;

    static void Describe(engine::Fields<CanvasFinder>& f);
    void Awake() override;
};

}  // namespace game
