/*
 * Fills the side panel from a slot's character and that character's record in SuspectService.
 * Setup first decides whether the panel is visible, then writes attributes, portrait and name.
 * NameText resolves the saved word names through the catalogue before localising them.
 */
#include "game/UI/Scripts/SuspectMenu/SuspectViewArea.h"

#include <array>

#include "engine/data/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "game/Dialogue/DialogueCharacter.h"
#include "game/Gameplay/PlayerSystems/Inventory/InventoryItem.h"
#include "game/Localization/LocalizableTMPText.h"
#include "game/Localization/LocalizationService.h"
#include "game/UI/Scripts/SuspectMenu/SuspectNameVerticalList.h"
#include "game/UI/Scripts/SuspectMenu/SuspectService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(SuspectViewArea)

namespace {

constexpr const char* kUnknown = "???";

std::string Localised(const std::string& key) { return LocalizationService::GetLocalisedText(key).value_or(key); }

}  // namespace

void SuspectViewArea::Describe(engine::Fields<SuspectViewArea>& f) {
    f("canvasGroup", &SuspectViewArea::canvasGroup);
    f("attribute1", &SuspectViewArea::attribute1);
    f("attribute2", &SuspectViewArea::attribute2);
    f("attribute3", &SuspectViewArea::attribute3);
    f("nameLabel", &SuspectViewArea::nameLabel);
    f("portrait", &SuspectViewArea::portrait);
}

void SuspectViewArea::Setup(SuspectNameVerticalList* button) {
    // Remembered even when the panel ends up transparent, so GetCurrentButton can return a slot
    // whose character is not met.
    _currentButton = button;
    const DialogueCharacter* character = button ? button->dialogueCharacter : nullptr;
    const SuspectCharacter* suspect = character ? &SuspectService::GetSuspect(*character) : nullptr;
    const bool shown = suspect && suspect->isMet;
    // Hiding changes only the alpha; the labels and portrait keep their old content until a met
    // character is set up.
    if (canvasGroup) canvasGroup->setAlpha(shown ? 1.0f : 0.0f);
    if (!shown) return;

    const std::array<LocalizableTMPText*, 3> labels{attribute1, attribute2, attribute3};
    const std::array<const std::string*, 3> keys{&character->attribute1, &character->attribute2, &character->attribute3};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // The found list may be shorter than three. With one entry, attributes 2 and 3 read as not
        // found.
        const bool found = i < suspect->foundsAttributes.size() && suspect->foundsAttributes[i];
        if (labels[i]) labels[i]->setKey(found ? *keys[i] : kUnknown);
    }
    if (portrait) portrait->setSprite(character->CostumeOne.Normal);
    if (nameLabel) nameLabel->setText(NameText(*suspect));
}

// With both words the result is the first name, a line break and the last name. With one word it
// is that word alone, whichever it is.
std::string SuspectViewArea::NameText(const SuspectCharacter& suspect) {
    const InventoryItem* first = SuspectService::NameWord(suspect.firstName);
    const InventoryItem* last = SuspectService::NameWord(suspect.lastName);
    if (first && last) return Localised(first->nameKey) + "\n" + Localised(last->nameKey);
    if (first || last) return Localised((first ? first : last)->nameKey);
    return Localised(kUnknown);
}

}  // namespace game
