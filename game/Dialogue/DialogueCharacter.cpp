#include "game/Dialogue/DialogueCharacter.h"

#include "engine/data/TypeRegistry.h"

namespace game {

void DialogueCharacter::Describe(engine::Fields<DialogueCharacter>& f) {
    f("Id", &DialogueCharacter::Id);
    f("firstNameCorrect", &DialogueCharacter::firstNameCorrect);
    f("lastNameCorrect", &DialogueCharacter::lastNameCorrect);
}

CASEBOOK_REGISTER_RECORD(DialogueCharacter)

}  // namespace game
