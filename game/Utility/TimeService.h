#pragma once
// TimeService: the game's clocks and its one pause switch. Pause is the time scale: 0 while
// paused, 1 otherwise; the last SetPause call wins.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace game {

class TimeService : public engine::Behaviour {
public:
    static engine::Ref<TimeService> Instance;
    static engine::Event<bool> OnPause;
    static bool _paused;

    void Awake() override;

    /// Scaled frame time in seconds; 0 while paused.
    static float DeltaTime();
    /// Real frame time in seconds; 0 while paused.
    static float PCDeltaTime();
    static void SetPause(bool on);
};

}  // namespace game
