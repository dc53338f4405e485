/*
 * Places the journal button, passes a press to the menu service and ties the exclamation check to
 * the HUD's visibility. The OnHideHUD subscription lasts from OnEnable to OnDisable, and the
 * stored reference makes the removal go to the service that was subscribed to.
 */
#include "game/UI/Scripts/Hud/JournalOpenButton.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/Scripts/Hud/ExclaimHudCheck.h"
#include "game/UI/Scripts/Hud/HudElement.h"
#include "game/UI/Scripts/MenuService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(JournalOpenButton)

void JournalOpenButton::Describe(engine::Fields<JournalOpenButton>& f) {
    f.Inherit<HudTouchButton>();
    f("exclaimCheck", &JournalOpenButton::exclaimCheck);
    f("prompt", &JournalOpenButton::prompt);
    f("hudElement", &JournalOpenButton::hudElement);
    f("rectTransform", &JournalOpenButton::rectTransform);
}

void JournalOpenButton::Start() {
    TakeHudPlace({kCorner, kScale, kHidePosition, kShowPosition}, prompt, rectTransform, hudElement);
}

void JournalOpenButton::OnEnable() {
    HudTouchButton::OnEnable();
    _listenedTo = MenuService::Instance;
    if (MenuService* service = _listenedTo.get()) service->OnHideHUD.Add(this, &JournalOpenButton::OnHideHUD);
}

void JournalOpenButton::OnDisable() {
    HudTouchButton::OnDisable();
    if (MenuService* service = _listenedTo.get()) service->OnHideHUD.Remove(this, &JournalOpenButton::OnHideHUD);
    _listenedTo.reset();
}

void JournalOpenButton::OnHideHUD(bool hiding) {
    // Enabling the check again makes it work out the marker anew, so a deduction solved while the
    // HUD was away is counted. Disabling it leaves the marker object as it was last set.
    if (exclaimCheck) exclaimCheck->setEnabled(!hiding);
}

void JournalOpenButton::Press() { MenuService::CheckToPlayerMenu(); }

}  // namespace game
