#pragma once
// DeductionTopBarButton: the journal's deductions tab. Its exclamation mark is up while some
// shown, unsolved deduction has every one of its words owned; it is worked out when the tab is
// shown and again whenever a deduction is solved or a suspect is named.
#include "engine/data/Fields.h"
#include "game/UI/Scripts/PlayerMenu/Journal/JournalTopBarButton.h"

namespace game {

class DeductionListMenu;

class DeductionTopBarButton : public JournalTopBarButton {
public:
    DeductionListMenu* deductionListMenu = nullptr;

    static void Describe(engine::Fields<DeductionTopBarButton>& f);

    void OnEnable() override;
    void OnDisable() override;
    void CheckDeductionsExclaimation();
};

}  // namespace game
