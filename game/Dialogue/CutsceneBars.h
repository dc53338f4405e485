#pragma once
// CutsceneBars: the letterbox bars of camera moves. ShowBars brings both to the screen's edges
// (y 0), HideBars takes them off (the top one up by its height, the bottom one down by its
// height), together in 0.4 s on unscaled time. The first one alive is the Instance; a later copy
// destroys itself.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Fields.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Image;
}

namespace game {

class CutsceneBars : public engine::Behaviour {
public:
    static constexpr float kDuration = 0.4f;
    static engine::Ref<CutsceneBars> Instance;

    engine::Image* topBar = nullptr;
    engine::Image* bottomBar = nullptr;

    static void Describe(engine::Fields<CutsceneBars>& f);
    void Awake() override;

    void ShowBars();
    void HideBars();

private:
    void MoveBars(float topY, float bottomY);

    engine::Sequence _barSequence;
};

}  // namespace game
