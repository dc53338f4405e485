#pragma once
// PointAtObjectArrow: an arrow that bobs over an object until the detective uses it. It starts
// after WaitTime seconds of real time, or at the next close of the tutorial overlay; it fades in
// and bobs on game time, and goes for good once the object's action runs.
#include "engine/data/Fields.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/InputSystemPlus/Base/GameplayInput.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class InteractObject;

class PointAtObjectArrow : public GameplayInput {
public:
    engine::CanvasGroup* canvasGroup = nullptr;
    bool waitForTime = false;
    InteractObject* interactObject = nullptr;
    float WaitTime = 4.0f;

    static void Describe(engine::Fields<PointAtObjectArrow>& f);

    void Start() override;
    void OnDestroy() override;

    bool IsPointing() const { return _animateSequence.IsActive(); }

private:
    void WaitEnded();
    void ObjectUsed();
    void StopListening();

    engine::Sequence _animateSequence;
    engine::Tween _waitTween;
};

}  // namespace game
