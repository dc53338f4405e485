#include "game/UI/Scripts/SuspectMenu/SuspectService.h"

namespace game {

std::map<std::string, SuspectCharacter> SuspectService::suspectCharacters;

SuspectCharacter& SuspectService::GetSuspect(const DialogueCharacter& c) {
    return suspectCharacters.try_emplace(c.Id, "", "").first->second;
}

bool SuspectService::CheckForCorrect(const DialogueCharacter* c) {
    if (!c) return false;
    const SuspectCharacter& suspect = GetSuspect(*c);
    if (!c->firstNameCorrect || !c->lastNameCorrect) return false;
    return suspect.firstName == c->firstNameCorrect->assetName() && suspect.lastName == c->lastNameCorrect->assetName();
}

}  // namespace game
