/*
 * Decides on enable which of two exclamation marks to show beside one character's name buttons,
 * then waits for the OnCompleteName event to clear them. The marks are not recalculated in
 * between, so a word gained while this is enabled counts from the next enable.
 */
#include "game/UI/Scripts/SuspectMenu/SuspectTutorialExclaimCheck.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/Gameplay/PlayerSystems/Inventory/PlayerInventory.h"
#include "game/UI/Scripts/SuspectMenu/SuspectNameVerticalList.h"
#include "game/UI/Scripts/SuspectMenu/SuspectService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(SuspectTutorialExclaimCheck)

void SuspectTutorialExclaimCheck::Describe(engine::Fields<SuspectTutorialExclaimCheck>& f) {
    f("dialogueCharacterVelt2", &SuspectTutorialExclaimCheck::dialogueCharacterVelt2);
    f("exclaimationFirst", &SuspectTutorialExclaimCheck::exclaimationFirst);
    f("exclaimationLast", &SuspectTutorialExclaimCheck::exclaimationLast);
}

void SuspectTutorialExclaimCheck::OnEnable() {
    if (!dialogueCharacterVelt2) return;
    // Looked up at each enable: an applied save replaces the whole store, records included.
    const SuspectCharacter& suspect = SuspectService::GetSuspect(*dialogueCharacterVelt2);
    // Once the character is named there is nothing left to teach, so no listener is added.
    if (suspect.isMet && SuspectService::CheckForCorrect(dialogueCharacterVelt2)) return;
    SuspectNameVerticalList::OnCompleteName.Remove(this, &SuspectTutorialExclaimCheck::CompletedName);
    SuspectNameVerticalList::OnCompleteName.Add(this, &SuspectTutorialExclaimCheck::CompletedName);
    if (!suspect.isMet) {
        ShowMarks(false, false);
        return;
    }
    // Each mark follows its own word: owning only the first name's word lights the first mark
    // alone.
    ShowMarks(PlayerInventory::HasItem(dialogueCharacterVelt2->firstNameCorrect),
              PlayerInventory::HasItem(dialogueCharacterVelt2->lastNameCorrect));
}

void SuspectTutorialExclaimCheck::OnDisable() { CompletedName(); }

// The event does not say who was named, so any completed name ends the hint. OnDisable reuses this
// to unsubscribe and clear the marks.
void SuspectTutorialExclaimCheck::CompletedName() {
    SuspectNameVerticalList::OnCompleteName.Remove(this, &SuspectTutorialExclaimCheck::CompletedName);
    ShowMarks(false, false);
}

void SuspectTutorialExclaimCheck::ShowMarks(bool first, bool last) {
    if (exclaimationFirst) exclaimationFirst->SetActive(first);
    if (exclaimationLast) exclaimationLast->SetActive(last);
}

}  // namespace game
