/*
 * Turns one evidence slot into the contents of the view area. Setup is the single entry: it
 * decides visibility through the canvas group, then hands an unlocked slot to either the item path
 * or the inspection path. Both paths write to the same picture, labels and name box, and nothing
 * is remembered between calls. Each path therefore has to undo what the other one changes: the
 * trait area, the localized overlay, the picture size and the place of the name box.
 */
#include "game/UI/Scripts/EvidenceMenu/EvidenceViewArea.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Gameplay/PlayerSystems/Inventory/PlayerInventory.h"
#include "game/Localization/LocalizableTMPText.h"
#include "game/UI/Scripts/EvidenceMenu/EvidenceButton.h"
#include "game/Utility/LanguageService.h"

namespace game {

namespace {

constexpr float kItemPictureSize = 256.0f;
constexpr float kInspectionPictureSize = 512.0f;
constexpr float kNameBoxY = -207.0f;
// Inspections push the name box 115.7 units to the right of its item place, from -5 to 110.7; its
// height stays at kNameBoxY for both.
constexpr float kItemNameBoxX = -5.0f;
constexpr float kInspectionNameBoxX = 110.7f;

// Switches the whole game object, not just the component, and skips a widget that was not
// assigned.
void SetActive(engine::Component* component, bool on) {
    if (component) component->gameObject()->SetActive(on);
}

}  // namespace

CASEBOOK_REGISTER_COMPONENT(EvidenceViewArea)

void EvidenceViewArea::Describe(engine::Fields<EvidenceViewArea>& f) {
    f("canvasGroup", &EvidenceViewArea::canvasGroup);
    f("itemImage", &EvidenceViewArea::itemImage);
    f("itemImageLocalized", &EvidenceViewArea::itemImageLocalized);
    f("nameLabel", &EvidenceViewArea::nameLabel);
    f("descriptionLabel", &EvidenceViewArea::descriptionLabel);
    f("trait1", &EvidenceViewArea::trait1);
    f("trait2", &EvidenceViewArea::trait2);
    f("trait3", &EvidenceViewArea::trait3);
    f("trait4", &EvidenceViewArea::trait4);
    f("trait1Box", &EvidenceViewArea::trait1Box);
    f("trait2Box", &EvidenceViewArea::trait2Box);
    f("trait3Box", &EvidenceViewArea::trait3Box);
    f("trait4Box", &EvidenceViewArea::trait4Box);
    f("nameBox", &EvidenceViewArea::nameBox);
    f("traitArea", &EvidenceViewArea::traitArea);
    f("color1", &EvidenceViewArea::color1);
    f("color2", &EvidenceViewArea::color2);
}

void EvidenceViewArea::Setup(const EvidenceButton* slot) {
    // Hiding touches only the alpha. The old texts and pictures stay in their widgets until the
    // next unlocked slot overwrites them.
    if (!slot || !slot->Unlocked()) {
        SetAlpha(0.0f);
        return;
    }
    SetAlpha(1.0f);
    // Having an item is not enough for the item path: if the inventory does not report it as held,
    // the slot is shown from its inspection fields instead.
    if (slot->item && PlayerInventory::HasItem(slot->item))
        ShowItem(*slot->item);
    else
        ShowInspection(*slot);
}

void EvidenceViewArea::ShowItem(const InventoryItem& item) {
    SetActive(traitArea, false);
    ShowPicture(item.inventorySprite, kItemPictureSize);
    if (nameLabel) nameLabel->setKey(item.nameKey);
    if (descriptionLabel) descriptionLabel->setKey(item.descriptionKey);
    PlaceNameBox(kItemNameBoxX);
    SetActive(itemImageLocalized, false);
}

void EvidenceViewArea::ShowInspection(const EvidenceButton& slot) {
    SetActive(traitArea, true);
    PlaceNameBox(kInspectionNameBoxX);
    ShowPicture(slot.inspectSprite, kInspectionPictureSize);
    const InspectionImageData* localized = LanguageService::CurrentLanguageImage(slot.inspectSprite);
    // A language entry without a picture counts as no entry, so the overlay is never switched on
    // for it.
    const bool hasLocalized = localized && localized->Image;
    // The overlay lies in its own image, so the base picture stays set. Without a localized
    // picture the overlay keeps its old sprite, which is why the next step must switch it off.
    if (itemImageLocalized && hasLocalized) itemImageLocalized->setSprite(localized->Image);
    SetActive(itemImageLocalized, hasLocalized);
    if (nameLabel) nameLabel->setKey(slot.inspectionName);
    if (descriptionLabel) descriptionLabel->setKey(slot.inspectionDesc);
    ShowTraits(slot);
}

void EvidenceViewArea::ShowPicture(const std::string& sprite, float size) {
    if (!itemImage) return;
    itemImage->setSprite(sprite);
    // The cast fails for a transform that is not a RectTransform; the sprite then changes but the
    // size does not. The size is written on each call because one image serves both the 256 and
    // the 512 picture.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(itemImage->transform())) rect->setSizeDelta({size, size});
}

void EvidenceViewArea::ShowTraits(const EvidenceButton& slot) {
    ShowTrait(trait1, trait1Box, slot.trait1, slot.trait1Yellow);
    ShowTrait(trait2, trait2Box, slot.trait2, slot.trait2Yellow);
    ShowTrait(trait3, trait3Box, slot.trait3, slot.trait3Yellow);
    // Only the fourth trait is optional. An empty key switches its box off and skips the label;
    // the box comes back with the next slot that has a fourth trait. The first three are written
    // even when their keys are empty.
    const bool fourth = !slot.trait4.empty();
    SetActive(trait4Box, fourth);
    if (fourth) ShowTrait(trait4, trait4Box, slot.trait4, slot.trait4Yellow);
}

void EvidenceViewArea::ShowTrait(LocalizableTMPText* label, engine::Image* box, const std::string& key,
                                 bool highlighted) const {
    // Box and text colours are both set for the plain case too, since the same widgets may still
    // carry the highlight of the slot shown before.
    if (box) box->setColor(highlighted ? color2 : color1);
    if (!label) return;
    label->setKey(key);
    label->setColor(highlighted ? engine::Color::Black() : engine::Color::White());
}

void EvidenceViewArea::SetAlpha(float alpha) {
    if (canvasGroup) canvasGroup->setAlpha(alpha);
}

void EvidenceViewArea::PlaceNameBox(float x) {
    if (nameBox) nameBox->setAnchoredPosition({x, kNameBoxY});
}

}  // namespace game
