/*
 * Passes the character to SuspectService from both the normal run and the early finish, so either
 * way gives the same result; with no character set it does nothing.
 */
#include "game/UI/Scripts/Interrogate/SetMetCommand.h"

#include "engine/data/TypeRegistry.h"
#include "game/Dialogue/DialogueCharacter.h"
#include "game/UI/Scripts/SuspectMenu/SuspectService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(SetMetCommand)

void SetMetCommand::Describe(engine::Fields<SetMetCommand>& f) {
    f("character", &SetMetCommand::character);
}

void SetMetCommand::Execute() { MarkMet(); }

void SetMetCommand::FinishEarly() { MarkMet(); }

void SetMetCommand::MarkMet() const {
    if (character) SuspectService::SetMet(*character);
}

}  // namespace game
