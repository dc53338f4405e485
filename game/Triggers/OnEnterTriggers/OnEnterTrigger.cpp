/*
 * Filters collider events and passes the accepted ones to the virtual OnEnter and OnExit. Reacts
 * decides for both directions, then the walker is recorded in _isFreddy, then the hook runs. The
 * result of OnEnter feeds _hasTriggered, which Reacts reads on the next event. Overriding kinds
 * call the base hooks to keep _entered current.
 */
#include "game/Triggers/OnEnterTriggers/OnEnterTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/RunStatics.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/BoolsAndChecks/StateCheck.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(OnEnterTrigger)

SavableRegistry<OnEnterData> OnEnterTrigger::savables;

CASEBOOK_RESET_EACH_RUN([] { OnEnterTrigger::savables.Clear(); })

void OnEnterTrigger::Describe(engine::Fields<OnEnterTrigger>& f) {
    f("On", &OnEnterTrigger::On);
    f("TriggerOnce", &OnEnterTrigger::TriggerOnce);
    f("_hasTriggered", &OnEnterTrigger::_hasTriggered);
    f("UseCheck", &OnEnterTrigger::UseCheck);
    f("stateCheck", &OnEnterTrigger::stateCheck);
    f("negateCheck", &OnEnterTrigger::negateCheck);
    f("FreddyCanEnter", &OnEnterTrigger::FreddyCanEnter);
}

void OnEnterTrigger::Awake() { savables.Register(*this, *this); }

void OnEnterTrigger::OnDestroy() { savables.Unregister(*this); }

void OnEnterTrigger::Load(const OnEnterData& data) {
    // Restores just the two saved values; _entered and _isFreddy keep what they hold.
    On = data.On;
    _hasTriggered = data.HasTriggered;
}

bool OnEnterTrigger::ConditionAllows() const {
    if (!UseCheck) return true;
    // A missing stateCheck counts as a condition that fails, so with negateCheck set the volume
    // reacts: holds is false and the answer true.
    const bool holds = stateCheck && stateCheck->Output();
    return negateCheck ? !holds : holds;
}

bool OnEnterTrigger::Reacts(const engine::Collider& other) const {
    if (!On) return false;
    // The exit asks here too, so a once-only volume that fired on entry ignores the walker leaving
    // unless ResetTrigger or Load clears the flag.
    if (_hasTriggered && TriggerOnce) return false;
    const engine::GameObject& object = *other.gameObject();
    if (!object.CompareTag(kPlayerTag) && !(FreddyCanEnter && object.CompareTag(kFollowerTag))) return false;
    return ConditionAllows();
}

void OnEnterTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!Reacts(other)) return;
    // Set before OnEnter, because overrides ask isFreddy() to choose a sound or a walker.
    _isFreddy = FreddyCanEnter && other.gameObject()->CompareTag(kFollowerTag);
    // A false result leaves the flag alone; it does not clear an earlier firing.
    if (OnEnter()) _hasTriggered = true;
}

void OnEnterTrigger::OnTriggerExit(engine::Collider& other) {
    if (!Reacts(other)) return;
    // Worked out again for the one leaving, since the last to enter may have been the other
    // walker.
    _isFreddy = FreddyCanEnter && other.gameObject()->CompareTag(kFollowerTag);
    OnExit();
}

bool OnEnterTrigger::OnEnter() {
    _entered = true;
    return true;
}

void OnEnterTrigger::OnExit() { _entered = false; }

}  // namespace game
