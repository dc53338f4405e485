#include "game/InputSystemPlus/Services/InputService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/Cursor.h"
#include "engine/tween/Tweens.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(InputService)

namespace {
engine::Ref<InputService> instance;
}

engine::InputActionAsset* InputService::InputActionAsset = nullptr;
bool InputService::IsMousingMenus = false;
engine::Event<> InputService::OnBindingsChanged;
engine::Event<> InputService::OnMovedMouse;
engine::Event<> InputService::OnPressedAnyKey;
engine::Event<> InputService::OnMovedMouseEarly;
engine::Event<> InputService::OnMovedMouseLate;
engine::Event<> InputService::OnPressedAnyKeyLate;
engine::Event<const std::string&> InputService::OnActionMapChanged;

InputService* InputService::Instance() {
    InputService* current = instance.get();
    return current && !current->isDestroying() ? current : nullptr;
}

void InputService::Awake() {
    if (Instance() && Instance() != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    instance.reset(this);
    if (!PlayerInput) PlayerInput = GetComponent<engine::PlayerInput>();
    IsMousingMenus = true;
}

void InputService::Update() {
    const std::string scheme = CurrentScheme();
    if (scheme == _currentControlScheme) return;
    _currentControlScheme = scheme;
    OnControlsChanged.Invoke();
}

std::string InputService::CurrentScheme() const { return PlayerInput ? PlayerInput->currentControlScheme() : ""; }

void InputService::SetActionMap(const std::string& actionMap) {
    InputService* service = Instance();
    if (!service || !service->PlayerInput) {
        engine::Log::Dev("SetActionMap(" + actionMap + "): no input service");
        return;
    }
    service->_stopAutoSwitchTween.Kill();
    service->PlayerInput->neverAutoSwitchControlSchemes = true;
    service->_stopAutoSwitchTween =
        engine::Tweens::DelayedCall(
            engine::Time::deltaTime(), [service, actionMap] { service->ApplyActionMap(actionMap); },
            engine::TweenTime::Unscaled)
            .SetLink(service);
}

void InputService::ApplyActionMap(const std::string& actionMap) {
    _stopAutoSwitchTween = engine::Tween();
    if (PlayerInput) PlayerInput->SwitchCurrentActionMap(actionMap);
    OnActionMapChanged.Invoke(actionMap);
    if (PlayerInput) PlayerInput->neverAutoSwitchControlSchemes = false;
}

bool InputService::IsGamepad() const { return CurrentScheme() == kGamepadScheme; }

void InputService::KeybindingsChanged() { OnBindingsChanged.Invoke(); }

void InputService::SetMouseOff() {
    engine::Cursor::SetVisible(false);
    OnPressedAnyKey.Invoke();
    OnPressedAnyKeyLate.Invoke();
}

void InputService::Rumble(float /*time*/, float /*high*/, float /*low*/) {}

void InputService::KillRumble() {}

}  // namespace game
