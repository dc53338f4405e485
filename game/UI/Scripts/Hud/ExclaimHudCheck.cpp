/*
 * Decides whether the marker object is active by joining two tests, one over the suspects and one
 * over the open deductions. Completed deductions and names run the check again through events.
 * Those events are not heard while the component is disabled, so OnEnable works out the state
 * afresh before it subscribes.
 */
#include "game/UI/Scripts/Hud/ExclaimHudCheck.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/Dialogue/CharactersService.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionWordMenu.h"
#include "game/UI/Scripts/DeductionMenu/DeductionListMenu.h"
#include "game/UI/Scripts/SuspectMenu/SuspectNameVerticalList.h"
#include "game/UI/Scripts/SuspectMenu/SuspectService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(ExclaimHudCheck)

void ExclaimHudCheck::Describe(engine::Fields<ExclaimHudCheck>& f) {
    f("deductionListMenu", &ExclaimHudCheck::deductionListMenu);
    f("exclaimation", &ExclaimHudCheck::exclaimation);
}

void ExclaimHudCheck::OnEnable() {
    CheckExclaimation();
    DeductionWordMenu::OnCompleteDeduction.Add(this, &ExclaimHudCheck::CheckExclaimation);
    SuspectNameVerticalList::OnCompleteName.Add(this, &ExclaimHudCheck::CheckExclaimation);
}

void ExclaimHudCheck::OnDisable() {
    DeductionWordMenu::OnCompleteDeduction.Remove(this, &ExclaimHudCheck::CheckExclaimation);
    SuspectNameVerticalList::OnCompleteName.Remove(this, &ExclaimHudCheck::CheckExclaimation);
}

void ExclaimHudCheck::CheckExclaimation() {
    // The suspect test stands first and so runs on every check, along with its clean-up of the
    // store; the deductions are asked only if it fails.
    const bool on = SomeSuspectCanBeNamed() || (deductionListMenu && deductionListMenu->AnyOpenDeductionHasAllWords());
    if (exclaimation) exclaimation->SetActive(on);
}

bool ExclaimHudCheck::SomeSuspectCanBeNamed() {
    std::vector<std::string> unknown;
    bool canName = false;
    for (const auto& [id, record] : SuspectService::suspectCharacters) {
        const DialogueCharacter* character = CharactersService::GetCharacter(id);
        if (!character) {
            // Erasing here would invalidate the iterator of the running loop, so the ids are
            // collected and erased after it. Because of the early break, ids behind the first
            // nameable suspect wait for a later check.
            unknown.push_back(id);
            continue;
        }
        if (SuspectService::CheckForCorrect(character)) continue;
        if (SuspectService::CheckCanComplete(*character)) {
            canName = true;
            break;
        }
    }
    for (const std::string& id : unknown) SuspectService::suspectCharacters.erase(id);
    return canName;
}

}  // namespace game
