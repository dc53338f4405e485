#pragma once
// DeductionSheetOpener: the journal's deduction page for as long as the journal itself is not
// part of the game. The menu service opens and closes it as its journal: turning on shows its
// deduction on the sheet (with the title) and hands the sheet the input focus; turning off
// clears the sheet. Its journal button opens it from play and hides with the HUD. The journal
// and the HUD replace both.
#include "engine/data/Fields.h"
#include "game/InputSystemPlus/UI/Menus/MenuInput.h"

namespace game {

class BaseButton;
class DeductionSO;
class DeductionWordMenu;
class LocalizableTMPText;

class DeductionSheetOpener : public MenuInput {
public:
    DeductionWordMenu* sheet = nullptr;
    DeductionSO* deduction = nullptr;
    LocalizableTMPText* title = nullptr;
    BaseButton* journalButton = nullptr;

    static void Describe(engine::Fields<DeductionSheetOpener>& f);

    void Start() override;
    void OnDestroy() override;
    void TurnOn() override;
    void TurnOff() override;

private:
    void OpenFromButton(BaseButton* pressed);
    void HideButtonWithHud(bool hidden);
    void ShowButtonInArea();
};

}  // namespace game
