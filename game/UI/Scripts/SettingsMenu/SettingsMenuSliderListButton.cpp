/*
 * Keeps three things in step for a volume row: the position in the row's menu, the knob and the
 * stored volume. Key moves arrive through the ivec2 overload, drags and enabling through the int
 * overload, and both end in WriteVolume with the value the row then holds.
 */
#include "game/UI/Scripts/SettingsMenu/SettingsMenuSliderListButton.h"

#include "game/Audio/AudioService.h"
#include "game/UI/Scripts/SettingsMenu/SettingsMenuSliderButton.h"
#include "game/UI/Scripts/SettingsMenu/SettingsSubMenu.h"

namespace game {

void SettingsMenuSliderListButton::Describe(engine::Fields<SettingsMenuSliderListButton>& f) {
    f.Inherit<SettingsMenuListButton>();
    f("knob", &SettingsMenuSliderListButton::knob);
}

void SettingsMenuSliderListButton::OnEnable() {
    SettingsMenuListButton::OnEnable();
    // The length must be set before the position, because SetXPosition clamps to it.
    if (menu) menu->Setup(SettingsMenuSliderButton::kSteps);
    if (knob) {
        // Removing first keeps a repeated enable from subscribing twice, which would handle each
        // drag step twice.
        knob->OnDragged.Remove(this, &SettingsMenuSliderListButton::DraggedTo);
        knob->OnDragged.Add(this, &SettingsMenuSliderListButton::DraggedTo);
    }
    UpdatePosition(ReadVolume() - 1);
    if (knob) knob->SetKnobPosition(Position(), true);
}

void SettingsMenuSliderListButton::OnDisable() {
    SettingsMenuListButton::OnDisable();
    if (knob) knob->OnDragged.Remove(this, &SettingsMenuSliderListButton::DraggedTo);
}

void SettingsMenuSliderListButton::OnPointerExited() {
    if (knob) knob->StopDragging();
    SettingsMenuListButton::OnPointerExited();
}

// Steps silently: the slider row plays its own sound.
void SettingsMenuSliderListButton::ChangeValue(int change) {
    if (menu) menu->UpdateXPosition(change);
}

void SettingsMenuSliderListButton::UpdatePosition(glm::ivec2 position) {
    AudioService::PlaySound("audio_ui_general_move_slider");
    // The menu raises its event before storing the move, so this is still the old step: going from
    // 5 to 4 steps by -1 and writes volume 5.
    const int old = Position();
    if (position.x < old) StepKnob(-1, position.x);
    if (old < position.x) StepKnob(+1, position.x);
    WriteVolume(GetValue());
}

void SettingsMenuSliderListButton::StepKnob(int change, int target) {
    if (knob) knob->KeyPressedAnimation();
    ChangeValue(change);
    if (knob) knob->SetKnobPosition(target, false);
}

void SettingsMenuSliderListButton::UpdatePosition(int position) {
    if (menu) menu->SetXPosition(position);
    WriteVolume(GetValue());
}

void SettingsMenuSliderListButton::DraggedTo(int step) { UpdatePosition(step); }

}  // namespace game
