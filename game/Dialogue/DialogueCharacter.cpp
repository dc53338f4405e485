/*
 * Binds the authored fields of a speaker to their data names and derives what a dialogue shows
 * from them: a darker shade and a name. The name is chosen by tests in a fixed order, and the
 * chosen key goes through LocalizationService, with an empty string when no text is found.
 */
#include "game/Dialogue/DialogueCharacter.h"

#include "engine/data/ResourceDatabase.h"
#include "engine/data/TypeRegistry.h"
#include "game/Localization/LocalizationService.h"
#include "game/UI/Scripts/SuspectMenu/SuspectService.h"

namespace game {

void DialogueCharacter::Describe(engine::Fields<DialogueCharacter>& f) {
    f("Id", &DialogueCharacter::Id);
    f("Color", &DialogueCharacter::Color);
    f("CostumeOne", &DialogueCharacter::CostumeOne);
    f("motive", &DialogueCharacter::motive);
    f("quest", &DialogueCharacter::quest);
    f("attribute1", &DialogueCharacter::attribute1);
    f("attribute2", &DialogueCharacter::attribute2);
    f("attribute3", &DialogueCharacter::attribute3);
    f("alwaysShowName", &DialogueCharacter::alwaysShowName);
    f("Costumes", &DialogueCharacter::Costumes);
    f("firstNameCorrect", &DialogueCharacter::firstNameCorrect);
    f("lastNameCorrect", &DialogueCharacter::lastNameCorrect);
    f("fullNameWordItem", &DialogueCharacter::fullNameWordItem);
    f("suspectMenuSprite", &DialogueCharacter::suspectMenuSprite);
    f("InspectionSpriteKey", &DialogueCharacter::InspectionSpriteKey);
}

CASEBOOK_REGISTER_RECORD(DialogueCharacter)

engine::Color DialogueCharacter::GetDarkerColor() const {
    // Scaling the HSV value keeps hue and saturation, which is scaling every channel alike.
    constexpr float kValueScale = 0.525f;
    // Channels (1.0, 0.8, 0.4) become (0.525, 0.42, 0.21). Alpha is fixed at 1, whatever the
    // source colour has.
    return {Color.r * kValueScale, Color.g * kValueScale, Color.b * kValueScale, 1.0f};
}

std::string DialogueCharacter::GetCharacterNameForDialogue() const {
    if (alwaysShowName) return LocalizationService::GetLocalisedText(Id).value_or("");
    if (!SuspectService::CheckForCorrect(this)) return LocalizationService::GetLocalisedText("???").value_or("");
    const auto suspect = SuspectService::suspectCharacters.find(Id);
    if (suspect == SuspectService::suspectCharacters.end() || suspect->second.firstName.empty()) return "";
    // The recorded first name is the resource name of a word item, not display text, so the item
    // is loaded and its nameKey is localised.
    const InventoryItem* word = engine::Resources::Load<InventoryItem>(suspect->second.firstName);
    return word ? LocalizationService::GetLocalisedText(word->nameKey).value_or("") : "";
}

}  // namespace game
