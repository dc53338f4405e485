#pragma once
// SettingsMenuSliderListButton: a settings row with a knob on a track of ten steps, the shape the
// three volume rows share. Each time it is enabled it reads its volume again (volume - 1 is the
// step, clamped to 0 ... 9) and puts the knob there at once. Left and right step it by one with
// the slider sound, bouncing the knob as it slides there; dragging the knob sets the step every
// frame of the drag. Every change writes the volume (step + 1) at once; the concrete rows say
// which volume they stand for.
#include "game/UI/Scripts/SettingsMenu/SettingsMenuListButton.h"

namespace game {

class SettingsMenuSliderButton;

class SettingsMenuSliderListButton : public SettingsMenuListButton {
public:
    SettingsMenuSliderButton* knob = nullptr;

    static void Describe(engine::Fields<SettingsMenuSliderListButton>& f);

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerExited() override;
    void ChangeValue(int change) override;
    void UpdatePosition(glm::ivec2 position) override;
    /// The knob was dragged over step `position`.
    virtual void UpdatePosition(int position);

    int GetValue() const { return Position() + 1; }

protected:
    virtual int ReadVolume() const = 0;
    virtual void WriteVolume(int volume) = 0;

private:
    void StepKnob(int change, int target);
    void DraggedTo(int step);
};

}  // namespace game
