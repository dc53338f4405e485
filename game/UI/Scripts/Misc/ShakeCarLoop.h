#pragma once
// ShakeCarLoop: the rattle of a driving vehicle: from its start, three soft two-second shakes in
// a row, repeated for as long as it lives, on real time; disabling it stops the rattle for good.
#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/tween/Sequence.h"

namespace game {

class ShakeCarLoop : public engine::Behaviour {
public:
    static constexpr int kShakesPerLoop = 3;
    static constexpr float kShakeSeconds = 2.0f;

    static void Describe(engine::Fields<ShakeCarLoop>&) {}

    void Start() override;
    void OnDisable() override;

private:
    engine::Sequence _sequence;
};

}  // namespace game
