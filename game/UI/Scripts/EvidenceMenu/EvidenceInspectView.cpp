/*
 * Closes an enlarged picture by deactivating its root object, whichever input asked for it; the
 * caller sets the image and activates the root.
 */
#include "game/UI/Scripts/EvidenceMenu/EvidenceInspectView.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/InputSystemPlus/UI/Buttons/BaseButton.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(EvidenceInspectView)

void EvidenceInspectView::Describe(engine::Fields<EvidenceInspectView>& f) {
    f.Inherit<MenuInput>();
    f("bgButton", &EvidenceInspectView::bgButton);
    f("image", &EvidenceInspectView::image);
}

void EvidenceInspectView::OnEnable() {
    MenuInput::OnEnable();
    // The event passes the pressed button, so the overload taking a BaseButton is bound. OnDisable
    // must remove the same one, or subscriptions would pile up with each showing.
    if (bgButton) bgButton->OnPressed.Add(this, &EvidenceInspectView::CloseMenu);
}

void EvidenceInspectView::OnDisable() {
    MenuInput::OnDisable();
    if (bgButton) bgButton->OnPressed.Remove(this, &EvidenceInspectView::CloseMenu);
}

void EvidenceInspectView::StartDown() { CloseMenu(); }

void EvidenceInspectView::DeclineDown() { CloseMenu(); }

engine::GameObject* EvidenceInspectView::Root() { return baseObject ? baseObject : gameObject(); }

void EvidenceInspectView::CloseMenu() { Root()->SetActive(false); }

void EvidenceInspectView::CloseMenu(BaseButton*) { CloseMenu(); }

}  // namespace game
