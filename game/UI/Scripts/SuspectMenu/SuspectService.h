#pragma once
// SuspectService: the process-wide suspect store (character Id -> naming state) and the naming
// rules other subsystems ask: met, named right, can be named now.
//
// Records are made on demand by GetSuspect and SetMet, enumerate in the order they were first
// made, and the whole store is replaced by each applied save (a save without one leaves it
// empty). A saved word name the item catalogue lacks reads as not set (NameWord answers none),
// so a save written by another build never shows or judges a word that does not exist.
#include <string>

#include "engine/core/OrderedMap.h"
#include "game/Dialogue/DialogueCharacter.h"
#include "game/UI/Scripts/SuspectMenu/SuspectCharacter.h"

namespace game {

class InventoryItem;

class SuspectService {
public:
    using SuspectStore = engine::OrderedMap<std::string, SuspectCharacter>;

    SuspectService() = delete;

    /// The record under the character's Id, created empty when missing.
    static SuspectCharacter& GetSuspect(const DialogueCharacter& c);
    /// Marks the character met, creating its record when needed.
    static void SetMet(const DialogueCharacter& c);
    /// True only when both correct name words are set and the chosen words are exactly those.
    static bool CheckForCorrect(const DialogueCharacter* c);
    /// True when both correct words are set, the character is met and both words are owned.
    static bool CheckCanComplete(const DialogueCharacter& c);
    /// Whether some stored character, not yet named right, could be named now. Records whose
    /// Id names no character are skipped.
    static bool CanCompleteAnyName();

    /// The catalogue word of a saved word name; none for "" or a name the catalogue lacks.
    static InventoryItem* NameWord(const std::string& wordName);

    /// A deep copy of the store, for the save record.
    static SuspectStore Save();
    /// The saved store becomes the store; none empties it.
    static void Load(const SuspectStore* saved);

    static SuspectStore suspectCharacters;
};

}  // namespace game
