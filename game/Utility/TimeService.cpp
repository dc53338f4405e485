/*
 * Reads the engine's frame time and switches pause, keeping the flag, the engine's time scale and
 * the OnPause listeners in step.
 */
#include "game/Utility/TimeService.h"

#include "engine/core/RunStatics.h"
#include "engine/core/Time.h"
#include "engine/data/TypeRegistry.h"
#include "game/Utility/ServiceSingleton.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(TimeService)

engine::Ref<TimeService> TimeService::Instance;
engine::Event<bool> TimeService::OnPause;
bool TimeService::_paused = false;

// Statics outlive a run, so a run that ended paused would otherwise leave the next one flagged as
// paused.
CASEBOOK_RESET_EACH_RUN([] {
    TimeService::OnPause.Clear();
    TimeService::_paused = false;
})

void TimeService::Awake() { ClaimInstance(Instance, this); }

float TimeService::DeltaTime() { return engine::Time::deltaTime(); }

float TimeService::PCDeltaTime() {
    const float scaled = engine::Time::deltaTime();
    if (_paused) return scaled;
    // Dividing undoes the scale: 0.008 s at scale 0.5 gives 0.016 s. A zero scale set without
    // SetPause would divide by zero, hence the early return.
    const float scale = engine::Time::timeScale();
    if (scale == 0.0f) return 0.0f;
    return scaled / scale;
}

void TimeService::SetPause(bool on) {
    // Flag and scale change before the event, so listeners already see the new state.
    _paused = on;
    engine::Time::setTimeScale(on ? 0.0f : 1.0f);
    if (OnPause.HasSubscribers()) OnPause.Invoke(on);
}

}  // namespace game
