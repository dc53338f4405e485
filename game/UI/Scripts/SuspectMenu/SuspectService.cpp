/*
 * Keeps each character's chosen name words and met state in one static store, and judges them
 * against the correct words held by the character. The checks read records through GetSuspect, so
 * merely asking about a character can add an empty one. Save and Load copy each record with Copy.
 */
#include "game/UI/Scripts/SuspectMenu/SuspectService.h"

#include "engine/core/RunStatics.h"
#include "game/Dialogue/CharactersService.h"
#include "game/Gameplay/PlayerSystems/Inventory/PlayerInventory.h"

namespace game {

SuspectService::SuspectStore SuspectService::suspectCharacters;

// The store is static and would otherwise carry its records from one run into the next.
CASEBOOK_RESET_EACH_RUN([] { SuspectService::suspectCharacters.clear(); })

namespace {

bool HasBothCorrectWords(const DialogueCharacter& c) { return c.firstNameCorrect && c.lastNameCorrect; }

}  // namespace

SuspectCharacter& SuspectService::GetSuspect(const DialogueCharacter& c) {
    // An existing record is left untouched; the two empty names are used only for a new Id. Do not
    // hold the reference across Load, which clears the store.
    return suspectCharacters.try_emplace(c.Id, "", "").first->second;
}

void SuspectService::SetMet(const DialogueCharacter& c) { GetSuspect(c).isMet = true; }

bool SuspectService::CheckForCorrect(const DialogueCharacter* c) {
    if (!c) return false;
    const SuspectCharacter& suspect = GetSuspect(*c);
    if (!HasBothCorrectWords(*c)) return false;
    // Names are compared by asset name, and both must match: a right first name with an empty last
    // name is not correct.
    return suspect.firstName == c->firstNameCorrect->assetName() && suspect.lastName == c->lastNameCorrect->assetName();
}

bool SuspectService::CheckCanComplete(const DialogueCharacter& c) {
    if (!HasBothCorrectWords(c) || !GetSuspect(c).isMet) return false;
    return PlayerInventory::HasItem(c.firstNameCorrect) && PlayerInventory::HasItem(c.lastNameCorrect);
}

bool SuspectService::CanCompleteAnyName() {
    // Walk a copy of the ids: the checks below create records of their own.
    std::vector<std::string> ids;
    for (const auto& [id, suspect] : suspectCharacters) ids.push_back(id);
    for (const std::string& id : ids) {
        const DialogueCharacter* character = CharactersService::GetCharacter(id);
        if (!character || CheckForCorrect(character)) continue;
        if (CheckCanComplete(*character)) return true;
    }
    return false;
}

InventoryItem* SuspectService::NameWord(const std::string& wordName) {
    return wordName.empty() ? nullptr : PlayerInventory::GetItem(wordName);
}

SuspectService::SuspectStore SuspectService::Save() {
    SuspectStore copy;
    for (const auto& [id, suspect] : suspectCharacters) copy.emplace(id, suspect.Copy());
    return copy;
}

void SuspectService::Load(const SuspectStore* saved) {
    // Cleared before the copy, so saved must not point at suspectCharacters itself.
    suspectCharacters.clear();
    if (!saved) return;
    for (const auto& [id, suspect] : *saved) suspectCharacters.emplace(id, suspect.Copy());
}

}  // namespace game
