/*
 * Filters pointer events by input state, action map and pointer mode, then passes them to the
 * virtual hooks and the events. Enter and exit go through PointerEnterViaMouse and
 * PointerExitViaMouse, presses through Mouse0Down and Mouse0Up. Whether the pointer is over the
 * element is tracked apart from whether the button counts as entered, so an enter that was refused
 * can be made up later.
 */
#include "game/InputSystemPlus/UI/Buttons/BaseButton.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/InputSystemPlus/Services/InputService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(BaseButton)

engine::RectTransform* BaseButton::GetRectTransform() const {
    return rectTransform ? rectTransform : dynamic_cast<engine::RectTransform*>(transform());
}

void BaseButton::OnEnable() { EnableInput(); }

bool BaseButton::EnableInput() {
    const bool fresh = UIInput::EnableInput();
    // Subscribes only when the base reports a fresh enable, so repeated calls don't add the
    // handlers twice.
    if (fresh) {
        InputService::OnMovedMouseLate.Add(this, &BaseButton::CheckIfMouseAlreadyEntered);
        InputService::OnPressedAnyKeyLate.Add(this, &BaseButton::CheckToExitOnSwitchToKeyboard);
    }
    return fresh;
}

void BaseButton::DisableInput() {
    BaseInput::DisableInput();
    _isEntered = false;
    RemoveServiceSubscriptions();
}

void BaseButton::OnDisable() {
    RemoveControls();
    _isMouseEntered = false;
    // Brings back the released look, as a button disabled while held may get no release.
    OnButtonUp();
}

// The service's events are static and outlive the button, so no handler may stay behind.
void BaseButton::OnDestroy() { RemoveServiceSubscriptions(); }

void BaseButton::RemoveServiceSubscriptions() {
    InputService::OnMovedMouseLate.Remove(this, &BaseButton::CheckIfMouseAlreadyEntered);
    InputService::OnPressedAnyKeyLate.Remove(this, &BaseButton::CheckToExitOnSwitchToKeyboard);
}

bool BaseButton::IsCurrentMap(const char* map) { return InputService::CurrentActionMapName() == map; }

void BaseButton::OnPointerEnter(const engine::PointerEventData&) {
    // Recorded before the checks, so CheckIfMouseAlreadyEntered can still enter the button once
    // they pass.
    _isMouseEntered = true;
    if (_inputEnabled && IsCurrentMap("UI")) PointerEnterViaMouse();
}

void BaseButton::OnPointerExit(const engine::PointerEventData&) {
    _isMouseEntered = false;
    if (_inputEnabled && IsCurrentMap("UI")) PointerExitViaMouse();
}

void BaseButton::PointerEnterViaMouse() {
    if (!InputService::IsMousingMenus) return;
    OnPointerEntered();
    OnEntered.Invoke(_index);
}

void BaseButton::PointerExitViaMouse() {
    if (!InputService::IsMousingMenus) return;
    OnPointerExited();
    OnExited.Invoke(_index);
}

void BaseButton::CheckIfMouseAlreadyEntered() {
    if (_isMouseEntered && _inputEnabled && IsCurrentMap("UI")) PointerEnterViaMouse();
}

void BaseButton::OnPointerDown(const engine::PointerEventData&) {
    if (!IsCurrentMap("Empty")) Mouse0Down();
}

void BaseButton::OnPointerUp(const engine::PointerEventData&) {
    if (!IsCurrentMap("Empty")) Mouse0Up();
}

void BaseButton::Mouse0Down() {
    if (_inputEnabled && InputService::IsMousingMenus) OnButtonDown();
}

void BaseButton::Mouse0Up() {
    if (_inputEnabled && InputService::IsMousingMenus) OnButtonPressed();
}

void BaseButton::OnPointerEntered() {
    _isEntered = true;
    // Entering with the pointer already held shows the pressed look but raises no OnPressed.
    if (_mouse0Down) OnButtonDown();
}

void BaseButton::OnPointerExited() {
    // An exit without a counted enter changes nothing here, though PointerExitViaMouse still
    // raises OnExited.
    if (!_isEntered) return;
    _isEntered = false;
    OnButtonUp();
}

void BaseButton::OnButtonPressed() {
    // The look is released first, so listeners of OnPressed already find the button up, even if
    // they disable it.
    OnButtonUp();
    OnPressed.Invoke(this);
}

}  // namespace game
