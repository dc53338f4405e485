/*
 * Decides what a slot of the evidence page displays each time it is enabled. Ownership is tested
 * first, then the completed inspections, and the result picks the sprite or hides the picture.
 * Nothing here listens for changes, so evidence gained while the slot is visible appears at its
 * next enabling.
 */
#include "game/UI/Scripts/EvidenceMenu/EvidenceButton.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/Gameplay/PlayerSystems/Inventory/PlayerInventory.h"
#include "game/UI/Scripts/InvestigationMenu/InvestigateMenu.h"
#include "game/Utility/LanguageService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(EvidenceButton)

void EvidenceButton::Describe(engine::Fields<EvidenceButton>& f) {
    f.Inherit<BaseButton>();
    f("itemImage", &EvidenceButton::itemImage);
    f("item", &EvidenceButton::item);
    f("inspectionName", &EvidenceButton::inspectionName);
    f("inspectionDesc", &EvidenceButton::inspectionDesc);
    f("trait1", &EvidenceButton::trait1);
    f("trait2", &EvidenceButton::trait2);
    f("trait3", &EvidenceButton::trait3);
    f("trait4", &EvidenceButton::trait4);
    f("trait1Yellow", &EvidenceButton::trait1Yellow);
    f("trait2Yellow", &EvidenceButton::trait2Yellow);
    f("trait3Yellow", &EvidenceButton::trait3Yellow);
    f("trait4Yellow", &EvidenceButton::trait4Yellow);
    f("inspectSprite", &EvidenceButton::inspectSprite);
    f("alternativeInspectSprite", &EvidenceButton::alternativeInspectSprite);
    f("localizedImage", &EvidenceButton::localizedImage);
}

bool EvidenceButton::OwnsItem() const { return item && PlayerInventory::HasItem(item); }

// Either route is enough: a slot whose item is not owned can still unlock through its inspection.
// An empty name is never looked up.
bool EvidenceButton::Unlocked() const {
    if (OwnsItem()) return true;
    return !inspectionName.empty() && InvestigateMenu::IsCompleted(inspectionName);
}

void EvidenceButton::OnEnable() {
    BaseButton::OnEnable();
    if (OwnsItem()) {
        ShowPicture(item->inventorySprite);
    } else if (Unlocked()) {
        // Reached only through a completed inspection, as the owned case was taken above.
        ShowPicture(inspectSprite);
        LocalizeImage();
    } else if (itemImage) {
        // Only the picture is hidden; the slot itself stays active and keeps its place in the
        // grid.
        itemImage->gameObject()->SetActive(false);
    }
}

void EvidenceButton::ShowPicture(const std::string& sprite) {
    if (!itemImage) return;
    itemImage->setSprite(sprite);
    itemImage->gameObject()->SetActive(true);
}

void EvidenceButton::LocalizeImage() {
    if (!localizedImage) return;
    // An entry without an image counts as no entry: the overlay is hidden and its old sprite is
    // left untouched.
    const InspectionImageData* entry = LanguageService::CurrentLanguageImage(inspectSprite);
    const bool shown = entry && entry->Image;
    if (shown) localizedImage->setSprite(entry->Image);
    localizedImage->gameObject()->SetActive(shown);
}

}  // namespace game
