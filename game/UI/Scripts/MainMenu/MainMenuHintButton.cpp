/*
 * Closes the pause menu first and then starts one of two conversations, chosen by a story flag
 * read at the moment of the press.
 */
#include "game/UI/Scripts/MainMenu/MainMenuHintButton.h"

#include "engine/data/TypeRegistry.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/Dialogue/DialogueService.h"
#include "game/UI/Scripts/MenuService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(MainMenuHintButton)

void MainMenuHintButton::Describe(engine::Fields<MainMenuHintButton>& f) { f.Inherit<MainMenuButton>(); }

void MainMenuHintButton::OnButtonPressed() {
    MainMenuButton::OnButtonPressed();
    MenuService::CheckToPause();
    DialogueService* dialogue = DialogueService::Instance.get();
    // Without a dialogue service the press still closes the menu.
    if (!dialogue) return;
    dialogue->PlayConversation(BoolService::CheckBool("b_act2_start") ? "ACT2_hints_monologue" : "ACT1_hints_monologue");
}

}  // namespace game
