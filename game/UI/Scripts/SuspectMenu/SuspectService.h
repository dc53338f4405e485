#pragma once
// SuspectService: the process-wide suspect store (character Id -> naming state) and the naming
// rules other subsystems ask.
#include <map>
#include <string>

#include "engine/core/OrderedMap.h"
#include "game/Dialogue/DialogueCharacter.h"
#include "game/UI/Scripts/SuspectMenu/SuspectCharacter.h"

namespace game {

class SuspectService {
public:
    SuspectService() = delete;

    /// The record under the character's Id, created empty when missing.
    static SuspectCharacter& GetSuspect(const DialogueCharacter& c);
    /// True only when both correct name words are set and the chosen words are exactly those.
    static bool CheckForCorrect(const DialogueCharacter* c);

    static engine::OrderedMap<std::string, SuspectCharacter> suspectCharacters;
};

}  // namespace game
