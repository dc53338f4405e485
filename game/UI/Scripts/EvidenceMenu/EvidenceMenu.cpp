/*
 * Drives a grid of evidence slots and the enlarged view opened from it. Enabling rebuilds the grid
 * and returns to the position saved when the page was last disabled. Moving or hovering updates
 * the enlarge prompt, and hovering also fills the view area. Pressing a button and accepting both
 * end in CheckOpenInspect, which acts on the current slot and finishes with the localized overlay.
 */
#include "game/UI/Scripts/EvidenceMenu/EvidenceMenu.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Audio/AudioService.h"
#include "game/Gameplay/PlayerSystems/Inventory/PlayerInventory.h"
#include "game/Localization/LocalizableTMPText.h"
#include "game/UI/Scripts/EvidenceMenu/EvidenceButton.h"
#include "game/UI/Scripts/EvidenceMenu/EvidenceInspectView.h"
#include "game/UI/Scripts/EvidenceMenu/EvidenceViewArea.h"
#include "game/UI/Scripts/MenuService.h"
#include "game/Utility/LanguageService.h"

namespace game {

namespace {

// The scrolled grid keeps one size whatever the slots' own layout asks for.
constexpr glm::vec2 kContentSize{608.8f, 1659.24f};
constexpr const char* kNavigateSound = "audio_ui_book_navigate";
constexpr const char* kHiddenPromptKey = "PlayerMenu.Select";

// Lets the prompts be left unassigned without a null test at each use.
void SetActive(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

CASEBOOK_REGISTER_COMPONENT(EvidenceMenu)

void EvidenceMenu::Describe(engine::Fields<EvidenceMenu>& f) {
    f.Inherit<BaseScrollGridMenu>();
    f("evidenceInspectView", &EvidenceMenu::evidenceInspectView);
    f("evidenceViewArea", &EvidenceMenu::evidenceViewArea);
    f("localizedDetailedImage", &EvidenceMenu::localizedDetailedImage);
    f("questItems", &EvidenceMenu::questItems);
    f("enlargePrompt", &EvidenceMenu::enlargePrompt);
    f("enlargePrompt2", &EvidenceMenu::enlargePrompt2);
    f("enlargeText", &EvidenceMenu::enlargeText);
}

// --- showing and hiding the page -----------------------------------------------------------------

void EvidenceMenu::OnEnable() {
    _deselectOnDisable = false;
    BaseScrollGridMenu::OnEnable();
    SetupGrid();
    // Applied after SetupGrid so that this size replaces whatever the grid setup left.
    if (content) content->setSizeDelta(kContentSize);
    // This prompt works opposite to the page: hidden while the page is shown and brought back in
    // OnDisable. The slots use enlargePrompt2 instead.
    SetActive(enlargePrompt, false);
}

void EvidenceMenu::OnDisable() {
    // Read before the base class handles the disabling, so nothing done there can change the
    // position to return to.
    _oldPosition = _currentPosition;
    BaseScrollGridMenu::OnDisable();
    // The enlarged view has its own root, so it is closed explicitly along with the page.
    if (evidenceInspectView) evidenceInspectView->Root()->SetActive(false);
    if (localizedDetailedImage) localizedDetailedImage->gameObject()->SetActive(false);
    if (enlargeText) enlargeText->setKey(kHiddenPromptKey);
    SetActive(enlargePrompt, true);
}

void EvidenceMenu::SetupGrid() {
    PreSetupGrid(kSlotCount);
    buttons.clear();
    // Keys are (column, row), the reverse of the loop nesting: the third slot of the second row is
    // {2, 1}. A button that is not an EvidenceButton is stored as null.
    for (std::size_t row = 0; row < buttonRows.size(); ++row)
        for (std::size_t column = 0; column < buttonRows[row].items.size(); ++column)
            buttons[{static_cast<int>(column), static_cast<int>(row)}] =
                dynamic_cast<EvidenceButton*>(buttonRows[row].items[column]);
    PostSetupGrid();
    // UpdatePosition returns at once when the saved position is already current, so the list is
    // moved to the slot by a separate call.
    UpdatePosition(_oldPosition);
    if (const EvidenceButton* slot = CurrentSlot()) CheckToMoveList(*slot);
}

std::vector<const InventoryItem*> EvidenceMenu::GetActiveQuestItems() const {
    std::vector<const InventoryItem*> owned;
    for (const InventoryItem* item : questItems)
        if (PlayerInventory::HasItem(item)) owned.push_back(item);
    return owned;
}

// --- choosing a slot -----------------------------------------------------------------------------

EvidenceButton* EvidenceMenu::CurrentSlot() const {
    // Null both when there is no current button and when it is of another type; callers test for
    // it.
    BaseButton* button = nullptr;
    return GetCurrentButton(button) ? dynamic_cast<EvidenceButton*>(button) : nullptr;
}

// An owned item's slot qualifies too, provided it has an inspectSprite; being unlocked is not
// enough.
bool EvidenceMenu::CanEnlarge(const EvidenceButton* slot) {
    return slot && slot->Unlocked() && slot->HasInspectSprite();
}

void EvidenceMenu::ShowEnlargePrompt(const EvidenceButton* slot) { SetActive(enlargePrompt2, CanEnlarge(slot)); }

void EvidenceMenu::UpdatePosition(glm::ivec2 position) {
    // Without this, setting the same position again would repeat the sound.
    if (position == _currentPosition) return;
    BaseScrollGridMenu::UpdatePosition(position);
    if (!_firstFrame) AudioService::PlaySound(kNavigateSound);
    if (const EvidenceButton* slot = CurrentSlot()) ShowEnlargePrompt(slot);
}

void EvidenceMenu::EnteredButtonFromMouse() {
    BaseScrollGridMenu::EnteredButtonFromMouse();
    AudioService::PlaySound(kNavigateSound);
}

// A button of another type gives a null slot, which is passed on to the view area and turns the
// enlarge prompt off.
void EvidenceMenu::ButtonEntered(BaseButton* button) {
    const auto* slot = dynamic_cast<const EvidenceButton*>(button);
    if (evidenceViewArea) evidenceViewArea->Setup(slot);
    ShowEnlargePrompt(slot);
}

// --- enlarging a picture -------------------------------------------------------------------------

void EvidenceMenu::ButtonPressed(BaseButton* button) {
    BaseScrollGridMenu::ButtonPressed(button);
    CheckOpenInspect();
}

void EvidenceMenu::AcceptDown() {
    BaseScrollGridMenu::AcceptDown();
    CheckOpenInspect();
}

void EvidenceMenu::CheckOpenInspect() {
    const EvidenceButton* slot = CurrentSlot();
    if (!CanEnlarge(slot) || !evidenceInspectView) return;
    // The sprite has to be set before ShowLocalizedDetailedImage runs, because that method reads
    // the name back from this image to find the language's version.
    if (evidenceInspectView->image) evidenceInspectView->image->setSprite(slot->inspectSprite);
    evidenceInspectView->Root()->SetActive(true);
    ShowLocalizedDetailedImage();
}

void EvidenceMenu::ShowLocalizedDetailedImage() {
    if (!localizedDetailedImage) return;
    const engine::Image* shown = evidenceInspectView ? evidenceInspectView->image : nullptr;
    const InspectionImageData* entry =
        shown ? LanguageService::CurrentLanguageImage(shown->spriteName()) : nullptr;
    // Without a version for the current language the overlay is switched off, so one from a
    // previously enlarged picture cannot cover this one.
    const bool localized = entry && entry->Image;
    if (localized) localizedDetailedImage->setSprite(entry->Image);
    localizedDetailedImage->gameObject()->SetActive(localized);
}

void EvidenceMenu::EarlyDeclineDown() { MenuService::CheckToPlayerMenu(); }

}  // namespace game
