/*
 * Steps a settings value from two sources: taps, which arrive through the arrows' OnPressed, and
 * keys, which arrive as a wanted position in UpdatePosition. Both call ChangeValue and then
 * CheckArrows, which reads the new position back from the list button below it.
 */
#include "game/UI/Scripts/SettingsMenu/SettingsMenuArrowListButton.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/UI/Scripts/SettingsMenu/SettingsMenuArrowButton.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(SettingsMenuArrowListButton)

void SettingsMenuArrowListButton::Describe(engine::Fields<SettingsMenuArrowListButton>& f) {
    f.Inherit<SettingsMenuListButton>();
    f("leftArrow", &SettingsMenuArrowListButton::leftArrow);
    f("rightArrow", &SettingsMenuArrowListButton::rightArrow);
}

void SettingsMenuArrowListButton::OnEnable() {
    SettingsMenuListButton::OnEnable();
    if (leftArrow) {
        // Removing first keeps a single subscription, so that one tap is one step.
        leftArrow->OnPressed.Remove(this, &SettingsMenuArrowListButton::LeftPressed);
        leftArrow->OnPressed.Add(this, &SettingsMenuArrowListButton::LeftPressed);
    }
    if (rightArrow) {
        rightArrow->OnPressed.Remove(this, &SettingsMenuArrowListButton::RightPressed);
        rightArrow->OnPressed.Add(this, &SettingsMenuArrowListButton::RightPressed);
    }
}

void SettingsMenuArrowListButton::OnDisable() {
    SettingsMenuListButton::OnDisable();
    if (leftArrow) leftArrow->OnPressed.Remove(this, &SettingsMenuArrowListButton::LeftPressed);
    if (rightArrow) rightArrow->OnPressed.Remove(this, &SettingsMenuArrowListButton::RightPressed);
}

void SettingsMenuArrowListButton::LeftPressed(BaseButton*) {
    ChangeValue(-1);
    CheckArrows();
}

void SettingsMenuArrowListButton::RightPressed(BaseButton*) {
    ChangeValue(+1);
    CheckArrows();
}

void SettingsMenuArrowListButton::CheckArrows() {
    // With three values, position 0 hides the left arrow and position 2 the right one, as 2 + 1
    // equals the length. With a single value both are hidden.
    if (leftArrow) leftArrow->gameObject()->SetActive(Position() != 0);
    if (rightArrow) rightArrow->gameObject()->SetActive(Position() + 1 != Length());
}

void SettingsMenuArrowListButton::UpdatePosition(glm::ivec2 position) {
    // Only the direction of x counts, not the distance: at 2 with x at 0 the value goes down one
    // step to 1, and the test for going up then fails.
    if (position.x < Position()) {
        ChangeValue(-1);
        CheckArrows();
        if (leftArrow) leftArrow->KeyPressedAnimation();
    }
    if (Position() < position.x) {
        // Started before CheckArrows, which may hide this arrow at the last value; the arrow's own
        // OnDisable then ends the bounce at scale 1.
        if (rightArrow) rightArrow->KeyPressedAnimation();
        ChangeValue(+1);
        CheckArrows();
    }
}

}  // namespace game
