#include "game/UI/Scripts/SuspectMenu/SuspectService.h"

#include "engine/core/RunStatics.h"

namespace game {

engine::OrderedMap<std::string, SuspectCharacter> SuspectService::suspectCharacters;

CASEBOOK_RESET_EACH_RUN([] { SuspectService::suspectCharacters.clear(); })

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
