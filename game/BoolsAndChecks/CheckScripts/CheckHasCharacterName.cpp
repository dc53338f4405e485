/*
 * Asks SuspectService afresh at each Output whether the character is named correctly and flips the
 * answer when `negate` is set: correct with `negate` gives false.
 */
#include "game/BoolsAndChecks/CheckScripts/CheckHasCharacterName.h"

#include "engine/data/TypeRegistry.h"
#include "game/UI/Scripts/SuspectMenu/SuspectService.h"

namespace game {

bool CheckHasCharacterName::Output() const { return SuspectService::CheckForCorrect(character) != negate; }

void CheckHasCharacterName::Describe(engine::Fields<CheckHasCharacterName>& f) {
    f("character", &CheckHasCharacterName::character);
    f("negate", &CheckHasCharacterName::negate);
}

CASEBOOK_REGISTER_RECORD(CheckHasCharacterName)

}  // namespace game
