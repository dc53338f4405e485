/*
 * Holds the shared input state and events that other components reach through statics. Update
 * polls the control scheme and raises OnControlsChanged when it differs from the stored one. A map
 * change goes through SetActionMap, which schedules ApplyActionMap; that switches the map and then
 * tells the listeners.
 */
#include "game/InputSystemPlus/Services/InputService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RunStatics.h"
#include "engine/core/Time.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/Cursor.h"
#include "engine/input/InputActionMap.h"
#include "engine/tween/Tweens.h"
#include "game/Utility/ServiceSingleton.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(InputService)

engine::Ref<InputService> InputService::Instance;
engine::Ref<engine::InputActionAsset> InputService::InputActionAsset;
bool InputService::IsMousingMenus = false;
engine::Event<> InputService::OnBindingsChanged;
engine::Event<> InputService::OnMovedMouse;
engine::Event<> InputService::OnPressedAnyKey;
engine::Event<> InputService::OnMovedMouseEarly;
engine::Event<> InputService::OnMovedMouseLate;
engine::Event<> InputService::OnPressedAnyKeyLate;
engine::Event<const std::string&> InputService::OnActionMapChanged;

// Statics outlive a run, so the asset and the handlers left by the previous run's objects are
// dropped here.
CASEBOOK_RESET_EACH_RUN([] {
    InputService::InputActionAsset.reset();
    InputService::IsMousingMenus = false;
    for (engine::Event<>* event : {&InputService::OnBindingsChanged, &InputService::OnMovedMouse,
                                   &InputService::OnPressedAnyKey, &InputService::OnMovedMouseEarly,
                                   &InputService::OnMovedMouseLate, &InputService::OnPressedAnyKeyLate})
        event->Clear();
    InputService::OnActionMapChanged.Clear();
})

void InputService::Awake() {
    if (!ClaimInstance(Instance, this)) return;
    // A player input that is already assigned wins over the one on the same object.
    if (!PlayerInput) PlayerInput = GetComponent<engine::PlayerInput>();
    IsMousingMenus = true;
}

void InputService::Update() {
    const std::string scheme = CurrentScheme();
    if (scheme == _currentControlScheme) return;
    // Stored before the event is raised, so one change is announced once.
    _currentControlScheme = scheme;
    OnControlsChanged.Invoke();
}

std::string InputService::CurrentScheme() const { return PlayerInput ? PlayerInput->currentControlScheme() : ""; }

void InputService::SetActionMap(const std::string& actionMap) {
    InputService* service = Instance.get();
    if (!service || !service->PlayerInput) {
        engine::Log::Dev("SetActionMap(" + actionMap + "): no input service");
        return;
    }
    // A newer request replaces a pending one: asking for "UI" and then "Gameplay" before the delay
    // ends applies only "Gameplay".
    service->_stopAutoSwitchTween.Kill();
    // Automatic scheme switching is held off from the request until ApplyActionMap has run.
    service->PlayerInput->neverAutoSwitchControlSchemes = true;
    // Waits the length of one frame, about 0.017 s at 60 frames per second. The link ties the call
    // to the service, whose raw pointer the lambda holds.
    service->_stopAutoSwitchTween =
        engine::Tweens::DelayedCall(
            engine::Time::deltaTime(), [service, actionMap] { service->ApplyActionMap(actionMap); },
            engine::TweenTime::Unscaled)
            .SetLink(service);
}

std::string InputService::CurrentActionMapName() {
    const InputService* service = Instance.get();
    const engine::InputActionMap* map =
        service && service->PlayerInput ? service->PlayerInput->currentActionMap() : nullptr;
    return map ? map->name() : std::string();
}

void InputService::ApplyActionMap(const std::string& actionMap) {
    // The running call lets go of its own handle first, so a listener below that calls
    // SetActionMap does not kill the call it runs in.
    _stopAutoSwitchTween = engine::Tween();
    if (PlayerInput) PlayerInput->SwitchCurrentActionMap(actionMap);
    // Raised after the switch, so listeners run once the new map has been requested from the
    // player input.
    OnActionMapChanged.Invoke(actionMap);
    if (PlayerInput) PlayerInput->neverAutoSwitchControlSchemes = false;
}

bool InputService::IsGamepad() const { return CurrentScheme() == kGamepadScheme; }

void InputService::KeybindingsChanged() { OnBindingsChanged.Invoke(); }

void InputService::SetMouseOff() {
    engine::Cursor::SetVisible(false);
    OnPressedAnyKey.Invoke();
    // A separate event, so its handlers run after those of OnPressedAnyKey, whatever the order of
    // subscription.
    OnPressedAnyKeyLate.Invoke();
}

// Does nothing with its values, so callers need no check for a pad.
void InputService::Rumble(float /*time*/, float /*high*/, float /*low*/) {}

void InputService::KillRumble() {}

}  // namespace game
