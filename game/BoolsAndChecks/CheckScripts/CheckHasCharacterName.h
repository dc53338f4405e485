#pragma once
#include "game/BoolsAndChecks/StateCheck.h"
#include "game/Dialogue/DialogueCharacter.h"

namespace game {

/// Whether the character has been named correctly, XOR `negate`.
class CheckHasCharacterName : public StateCheck {
public:
    DialogueCharacter* character = nullptr;
    bool negate = false;

    bool Output() const override;
    static void Describe(engine::Fields<CheckHasCharacterName>& f);
};

}  // namespace game
