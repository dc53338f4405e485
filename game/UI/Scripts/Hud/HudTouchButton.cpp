/*
 * Gives HUD buttons their pointer handling and corner placement. A derived class supplies Press,
 * which OnPointerDown calls, and can call TakeHudPlace from its Start to set up its rectangle and
 * its slide.
 */
#include "game/UI/Scripts/Hud/HudTouchButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/Scripts/Hud/HudElement.h"

namespace game {

void HudTouchButton::Describe(engine::Fields<HudTouchButton>& f) { f("image", &HudTouchButton::image); }

void HudTouchButton::OnEnable() {
    GameplayInput::OnEnable();
    EnableInput();
}

void HudTouchButton::OnDisable() {
    GameplayInput::OnDisable();
    DisableInput();
}

void HudTouchButton::OnPointerEnter(const engine::PointerEventData&) { IsMouseEntered = true; }

void HudTouchButton::OnPointerExit(const engine::PointerEventData&) {
    IsMouseEntered = false;
    SetImageColor(kIdleColor);
}

void HudTouchButton::OnPointerDown(const engine::PointerEventData&) {
    // The action runs before the colour is set, so the grey is what remains on the picture
    // afterwards.
    Press();
    IsMouseEntered = false;
    SetImageColor(kPressedColor);
}

void HudTouchButton::TakeHudPlace(const HudPlace& place, engine::GameObject* prompt, engine::RectTransform* rect,
                                  HudElement* slide) {
    if (prompt) prompt->SetActive(false);
    if (rect) {
        // With anchors and pivot on one corner, the slide's positions are offsets from that
        // corner, whatever the parent's size.
        rect->setAnchors(place.corner, place.corner);
        rect->setPivot(place.corner);
        rect->setLocalScale(glm::vec3(place.scale));
    }
    if (slide) {
        // The positions are only stored; the piece moves when HudElement next uses them.
        slide->hidePosition = place.hidePosition;
        slide->showPosition = place.showPosition;
    }
}

void HudTouchButton::SetImageColor(const engine::Color& color) const {
    if (image) image->setColor(color);
}

}  // namespace game
