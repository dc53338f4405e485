#pragma once
// DialogueCharacter: a speaker of the story, identified by its `Id` (compared ignoring case),
// with its colour, costumes, the suspect page's data and the correct name words.
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/data/Fields.h"
#include "engine/data/Record.h"
#include "game/Dialogue/CharacterEmotions.h"
#include "game/Gameplay/PlayerSystems/Inventory/InventoryItem.h"

namespace game {

class DialogueCharacter : public engine::Record {
public:
    std::string Id;
    engine::Color Color = engine::Color::White();  // name label and option buttons
    CharacterEmotions CostumeOne;  // the costume shown: nothing changes costumes
    std::string motive;
    std::string quest;
    std::string attribute1;  // text keys of the three attributes of the suspect page
    std::string attribute2;
    std::string attribute3;
    bool alwaysShowName = false;  // else the name shows only once the character is named correctly
    std::vector<CharacterEmotions> Costumes;  // further costumes, numbered from 1
    InventoryItem* firstNameCorrect = nullptr;
    InventoryItem* lastNameCorrect = nullptr;
    InventoryItem* fullNameWordItem = nullptr;  // given when the character is named correctly
    std::string suspectMenuSprite;
    std::string InspectionSpriteKey;  // the inspection that unlocks the enlarged picture

    static void Describe(engine::Fields<DialogueCharacter>& f);

    /// The colour with its brightness (HSV value) at 0.525, opaque: the option buttons' dark shade.
    engine::Color GetDarkerColor() const;
    /// The name a dialogue shows: the text of `Id` when always shown, the first name once the
    /// character is named correctly, else the text of "???".
    std::string GetCharacterNameForDialogue() const;
};

}  // namespace game
