#pragma once
// CharactersService: every speaker of the game, found by id regardless of case, and the costume
// bookkeeping (nothing in the game changes a costume, so every character shows CostumeOne).
//
// `DialogueCharacters` is the authored list; LoadCharacters (run by MainService at start-up,
// and by the lookups while the list is still empty) makes it the `Characters` list and maps
// every lower-cased id to costume 0, logging a repeated id and keeping the first.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/Fields.h"
#include "game/Dialogue/DialogueCharacter.h"

namespace game {

class CharactersService : public engine::Behaviour {
public:
    static engine::Ref<CharactersService> Instance;
    static std::vector<DialogueCharacter*> Characters;
    /// Lower-cased id to costume number; 0 is CostumeOne.
    static std::map<std::string, int> Costumes;
    static engine::Event<const std::string&, int> OnChangeCostume;

    std::vector<DialogueCharacter*> DialogueCharacters;

    static void Describe(engine::Fields<CharactersService>& f);
    void Awake() override;

    static void LoadCharacters();
    /// The character of that id in any case, or none (logged).
    static DialogueCharacter* GetCharacter(const std::string& id);
    static const CharacterEmotions& GetCostume(const DialogueCharacter& character);
    static std::vector<DialogueCharacter*> GetAllCharacters();
    static int GetCostumeIndex(const DialogueCharacter& character);
    static void SetCharacterCostume(const std::string& id, int number);
    static std::map<std::string, int> SaveCostumes();
    static void LoadCostumesFromSave(const std::map<std::string, int>& saved);
    static void RefreshAllCharacters();
};

}  // namespace game
