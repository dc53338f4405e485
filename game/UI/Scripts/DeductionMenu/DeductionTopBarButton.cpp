/*
 * Works out the tab's exclamation mark by asking the list menu, at each showing and on two events
 * that are listened to only while the tab is enabled.
 */
#include "game/UI/Scripts/DeductionMenu/DeductionTopBarButton.h"

#include "engine/data/TypeRegistry.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionWordMenu.h"
#include "game/UI/Scripts/DeductionMenu/DeductionListMenu.h"
#include "game/UI/Scripts/SuspectMenu/SuspectNameVerticalList.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(DeductionTopBarButton)

void DeductionTopBarButton::Describe(engine::Fields<DeductionTopBarButton>& f) {
    f.Inherit<JournalTopBarButton>();
    f("deductionListMenu", &DeductionTopBarButton::deductionListMenu);
}

void DeductionTopBarButton::OnEnable() {
    JournalTopBarButton::OnEnable();
    // Checked at once, because changes made while the tab was hidden reached no handler.
    CheckDeductionsExclaimation();
    DeductionWordMenu::OnCompleteDeduction.Add(this, &DeductionTopBarButton::CheckDeductionsExclaimation);
    SuspectNameVerticalList::OnCompleteName.Add(this, &DeductionTopBarButton::CheckDeductionsExclaimation);
}

void DeductionTopBarButton::OnDisable() {
    JournalTopBarButton::OnDisable();
    DeductionWordMenu::OnCompleteDeduction.Remove(this, &DeductionTopBarButton::CheckDeductionsExclaimation);
    SuspectNameVerticalList::OnCompleteName.Remove(this, &DeductionTopBarButton::CheckDeductionsExclaimation);
}

void DeductionTopBarButton::CheckDeductionsExclaimation() {
    // Without a list menu the mark is hidden. The answer comes from the menu's deductions and not
    // from its rows, so the list need not have been built.
    SetExclaimationShown(deductionListMenu && deductionListMenu->AnyOpenDeductionHasAllWords());
}

}  // namespace game
