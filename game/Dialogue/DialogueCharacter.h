#pragma once
#include <string>

#include "engine/data/Fields.h"
#include "engine/data/Record.h"
#include "game/Gameplay/PlayerSystems/Inventory/InventoryItem.h"

namespace game {

/// A speaker of the story, identified by its `Id` (compared ignoring case).
class DialogueCharacter : public engine::Record {
public:
    std::string Id;
    InventoryItem* firstNameCorrect = nullptr;  // the clue word of the right first name
    InventoryItem* lastNameCorrect = nullptr;

    static void Describe(engine::Fields<DialogueCharacter>& f);
};

}  // namespace game
