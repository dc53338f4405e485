#pragma once
// PaintingSavable: a painting on a hinge that swings aside to show what hangs behind it; once the
// story says so (isMovedCheck) it is found swung aside when the area loads. With a safe behind it,
// the safe's dial spins a full turn first and the swing waits for it.
#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/tween/Sequence.h"
#include "engine/core/Transform.h"
#include "game/BoolsAndChecks/StateCheck.h"

namespace game {

class PaintingSavable : public engine::Behaviour {
public:
    static void Describe(engine::Fields<PaintingSavable>& f) {
        f("isMovedCheck", &PaintingSavable::isMovedCheck);
        f("yRotation", &PaintingSavable::yRotation);
        f("rotateLock", &PaintingSavable::rotateLock);
    }

    StateCheck* isMovedCheck = nullptr;
    float yRotation = 125.0f;
    engine::Transform* rotateLock = nullptr;

    void Start() override;
    void OnDisable() override;
    void SwingPainting();

private:
    engine::Sequence _swingSequence;
};

}  // namespace game
