/*
 * Fills a grid of character slots each time the page is enabled and steers which slot is open for
 * naming. SetupGrid rebuilds the cell-to-slot map, and the cursor and pointer handlers look cells
 * up in it, so a hidden slot counts as no slot. Two cells are tracked: _currentPosition for the
 * cursor and _currentSelectedMousePosition for the slot last chosen with the pointer. A press goes
 * to the base class, then tries the enlarged picture, and only then deals with opening and closing
 * slots. OnDisable keeps the cursor's cell so that the next showing can start there.
 */
#include "game/UI/Scripts/SuspectMenu/SuspectScrollGrid.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/Audio/AudioService.h"
#include "game/Dialogue/CharactersService.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "game/InputSystemPlus/UI/Buttons/BaseButton.h"
#include "game/UI/Scripts/DeductionMenu/DeductionWordPopupMenu.h"
#include "game/UI/Scripts/EvidenceMenu/EvidenceInspectView.h"
#include "game/UI/Scripts/InvestigationMenu/InvestigateMenu.h"
#include "game/UI/Scripts/MenuService.h"
#include "game/UI/Scripts/SuspectMenu/SuspectNameVerticalList.h"
#include "game/UI/Scripts/SuspectMenu/SuspectService.h"
#include "game/UI/Scripts/SuspectMenu/SuspectViewArea.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(SuspectScrollGrid)

namespace {
// Stands for no chosen cell. Real cells count from zero in both directions, so it never matches a
// key in slots.
constexpr glm::ivec2 kNoCell{-1, -1};
}  // namespace

// The slots map is not listed because SetupGrid rebuilds it at each enable.
void SuspectScrollGrid::Describe(engine::Fields<SuspectScrollGrid>& f) {
    f.Inherit<BaseScrollGridMenu>();
    f("wordPopupMenu", &SuspectScrollGrid::wordPopupMenu);
    f("suspectViewArea", &SuspectScrollGrid::suspectViewArea);
    f("gridCount", &SuspectScrollGrid::gridCount);
    f("selectPrompt", &SuspectScrollGrid::selectPrompt);
    f("enlargePrompt", &SuspectScrollGrid::enlargePrompt);
    f("evidenceInspectView", &SuspectScrollGrid::evidenceInspectView);
}

// Slots 5, 6, 7 and 8 give 5, -1, 6 and 8: only the hidden slot and the one after it differ from
// their own number.
int SuspectScrollGrid::CharacterIndexOfSlot(int n) {
    if (n == kHiddenSlot) return -1;
    return n == kMovedSlot ? kHiddenSlot : n;
}

SuspectNameVerticalList* SuspectScrollGrid::SlotOf(const BaseButton* button) {
    return button ? button->gameObject()->GetComponent<SuspectNameVerticalList>() : nullptr;
}

// A lookup must not add entries: DisableEverySlot calls through each stored pointer, and
// MovingFromListMenu takes a key's presence as proof of a usable slot.
SuspectNameVerticalList* SuspectScrollGrid::SlotAt(glm::ivec2 cell) const {
    const auto found = slots.find(cell);
    return found == slots.end() ? nullptr : found->second;
}

// --- set-up --------------------------------------------------------------------------------------

void SuspectScrollGrid::SetupGrid() {
    _deselectOnDisable = false;
    _isDeductionListMenu = true;
    PreSetupGrid(gridCount);
    // Emptied before the refill, so a cell whose slot is hidden this time does not keep its entry
    // from the last showing.
    slots = {};
    FillSlots();
    PostSetupGrid();
    // Returns the cursor to the cell saved by OnDisable, or to {0, 0} on the first showing.
    // Nothing happens if the cursor is already there.
    UpdatePosition(_oldPosition);
}

void SuspectScrollGrid::FillSlots() {
    const std::vector<DialogueCharacter*> none;
    // Without a characters service the empty list is used, which hides every slot.
    const std::vector<DialogueCharacter*>& characters = CharactersService::Instance ? CharactersService::Instance->DialogueCharacters : none;
    int n = 0;
    int beyondTheList = 0;
    for (std::size_t y = 0; y < buttonRows.size(); ++y) {
        // The slot number n runs on across rows and also counts null buttons, so a gap in the grid
        // does not shift the characters after it.
        for (std::size_t x = 0; x < buttonRows[y].items.size(); ++x, ++n) {
            BaseButton* button = buttonRows[y].items[x];
            if (!button) continue;
            const int index = CharacterIndexOfSlot(n);
            const bool inList = index >= 0 && index < static_cast<int>(characters.size()) && characters[static_cast<std::size_t>(index)];
            // With 10 characters and 12 slots, slots 10 and 11 are counted. Slot 6 is not, since
            // its index is -1, but a null entry in the list is.
            if (index >= 0 && !inList) ++beyondTheList;
            SuspectNameVerticalList* slot = SlotOf(button);
            button->gameObject()->SetActive(inList && slot);
            if (!inList || !slot) continue;
            // OnDisable does not drop this listener and the grid is refilled at each enable, so
            // removing it first keeps one MovingFromListMenu call per event.
            slot->OnCloseByMove.Remove(this, &SuspectScrollGrid::MovingFromListMenu);
            slot->OnCloseByMove.Add(this, &SuspectScrollGrid::MovingFromListMenu);
            slot->Setup(wordPopupMenu, characters[static_cast<std::size_t>(index)]);
            // The key is column first, then row, which is why a step to the right adds 1 to x in
            // MovingFromListMenu.
            slots[glm::ivec2(static_cast<int>(x), static_cast<int>(y))] = slot;
        }
    }
    // More slots than characters would show empty slots that cannot be used: they stay hidden.
    if (beyondTheList > 0)
        engine::Log::Warning("suspect page '" + name() + "': " + std::to_string(beyondTheList) +
                             " slot(s) have no character in the list and stay hidden");
}

// --- opening and closing slots -------------------------------------------------------------------

bool SuspectScrollGrid::PickerIsOpen() const {
    if (!wordPopupMenu) return false;
    const engine::GameObject* root = wordPopupMenu->baseObject ? wordPopupMenu->baseObject : wordPopupMenu->gameObject();
    return root->activeInHierarchy();
}

void SuspectScrollGrid::DisableEverySlot() {
    for (auto& [cell, slot] : slots) slot->setEnabled(false);
}

// Does nothing for a button without a slot or character, while the word picker is open, for a
// character already named right, or for one not yet met.
void SuspectScrollGrid::OpenSubMenu(BaseButton* button, bool playSound) {
    SuspectNameVerticalList* slot = SlotOf(button);
    if (!slot || !slot->dialogueCharacter || PickerIsOpen()) return;
    if (SuspectService::CheckForCorrect(slot->dialogueCharacter)) return;
    if (!SuspectService::GetSuspect(*slot->dialogueCharacter).isMet) return;
    // The other slots are closed only when this one was closed, so entering a slot that is already
    // open does not switch it off and on again.
    if (!slot->enabled()) DisableEverySlot();
    slot->setEnabled(true);
    if (playSound) AudioService::PlaySound("audio_ui_book_select");
}

// From {2, 1}, moving right goes to {3, 1}. There is no wrapping: if that cell is not in slots,
// the cursor stays where it is.
void SuspectScrollGrid::MovingFromListMenu(bool right) {
    if (InputService::Instance && InputService::Instance->IsGamepad()) return;
    // Forgets the pointer's choice even when there is no neighbour, because ButtonPressed ignores
    // a press on the cell recorded here.
    _currentSelectedMousePosition = kNoCell;
    const glm::ivec2 neighbour = _currentPosition + glm::ivec2(right ? 1 : -1, 0);
    if (slots.contains(neighbour)) UpdatePosition(neighbour);
}

// The cursor moves first because parts of ButtonPressed, the enlarged picture among them, work
// from _currentPosition and not from the button passed in.
void SuspectScrollGrid::SetButtonTutorial(BaseButton* button) {
    UpdatePosition({0, 0});
    ButtonPressed(button);
}

// --- the pointer and the cursor ------------------------------------------------------------------

bool SuspectScrollGrid::CanEnlarge(const SuspectNameVerticalList* slot) {
    if (!slot || !slot->dialogueCharacter || !SuspectService::CheckForCorrect(slot->dialogueCharacter)) return false;
    return InvestigateMenu::IsCompleted(slot->dialogueCharacter->InspectionSpriteKey);
}

bool SuspectScrollGrid::OpenEnlargedPicture() {
    const SuspectNameVerticalList* slot = SlotAt(_currentPosition);
    if (!evidenceInspectView || !CanEnlarge(slot)) return false;
    // A character without a detailed picture has nothing to enlarge: no empty view is shown.
    const std::string& detailed = slot->dialogueCharacter->CostumeOne.Detailed;
    if (detailed.empty()) return false;
    // The sprite is set before the view is shown, so the view does not open on the previous
    // character's picture.
    if (evidenceInspectView->image) evidenceInspectView->image->setSprite(std::string_view(detailed));
    evidenceInspectView->Root()->SetActive(true);
    return true;
}

void SuspectScrollGrid::HideEnlargedPicture() {
    if (evidenceInspectView) evidenceInspectView->Root()->SetActive(false);
}

void SuspectScrollGrid::ButtonPressed(BaseButton* button) {
    BaseScrollGridMenu::ButtonPressed(button);
    OpenEnlargedPicture();
    // A press on the slot the pointer already chose ends here, as does one while _wordSelected is
    // set. The enlarged picture comes before this check, so pressing the same slot again can still
    // open it.
    if (button == ButtonAt(_currentSelectedMousePosition) || _wordSelected) return;
    if (SuspectNameVerticalList* chosen = SlotAt(_currentSelectedMousePosition); chosen && chosen->enabled())
        chosen->CloseMenu(true);
    // Without the mouse, the press itself opens the slot. With it, ButtonEntered has already tried
    // to open the slot, so the press only records the choice.
    if (!InputService::IsMousingMenus) {
        OpenSubMenu(button, true);
        return;
    }
    const glm::ivec2 previous = _currentSelectedMousePosition;
    _currentSelectedMousePosition = _currentPosition;
    const SuspectNameVerticalList* slot = SlotAt(_currentPosition);
    const bool met = slot && slot->dialogueCharacter && SuspectService::GetSuspect(*slot->dialogueCharacter).isMet;
    // Going from {1, 0} to a met character at {2, 0} disables the slot at {1, 0}. On a first
    // choice previous is kNoCell and there is nothing to disable.
    if (met && previous != kNoCell && previous != _currentPosition)
        if (SuspectNameVerticalList* other = SlotAt(previous)) other->setEnabled(false);
}

// The two prompts are never on together: enlarging needs the right name, selecting needs it
// missing. With no slot both go off, as CheckForCorrect answers false for a null character.
void SuspectScrollGrid::ShowPrompts(const SuspectNameVerticalList* slot) {
    const DialogueCharacter* character = slot ? slot->dialogueCharacter : nullptr;
    const bool named = SuspectService::CheckForCorrect(character);
    const bool met = character && SuspectService::GetSuspect(*character).isMet;
    if (enlargePrompt) enlargePrompt->SetActive(named && CanEnlarge(slot));
    if (selectPrompt) selectPrompt->SetActive(!named && met);
}

void SuspectScrollGrid::ButtonEntered(BaseButton* button) {
    BaseScrollGridMenu::ButtonEntered(button);
    ShowPrompts(SlotOf(button));
    if (suspectViewArea) suspectViewArea->Setup(_currentPosition == kNoCell ? nullptr : SlotAt(_currentPosition));
    // In mouse use, entering is enough to open the slot, without the select sound. Otherwise
    // opening waits for ButtonPressed.
    if (InputService::IsMousingMenus) OpenSubMenu(button, false);
}

void SuspectScrollGrid::ExitButtonFromMouse(glm::ivec2 position) {
    // With the picker open the slot stays enabled, so the pointer can leave its button for the
    // picker without closing it.
    if (PickerIsOpen()) return;
    if (SuspectNameVerticalList* slot = SlotAt(position)) slot->setEnabled(false);
}

void SuspectScrollGrid::UpdatePosition(glm::ivec2 position) {
    // Skipping an unchanged cell also avoids repeating the navigation sound. Moves made while
    // _firstFrame is set are silent.
    if (position == _currentPosition) return;
    BaseScrollGridMenu::UpdatePosition(position);
    if (!_firstFrame) AudioService::PlaySound("audio_ui_book_navigate");
}

void SuspectScrollGrid::EnteredButtonFromMouse() {
    BaseScrollGridMenu::EnteredButtonFromMouse();
    AudioService::PlaySound("audio_ui_book_navigate");
}

void SuspectScrollGrid::EarlyDeclineDown() {
    BaseScrollGridMenu::EarlyDeclineDown();
    MenuService::CheckToPlayerMenu();
}

// --- a word chosen in a slot ---------------------------------------------------------------------

void SuspectScrollGrid::WordSelected(const InventoryItem*) {
    _wordSelected = true;
    // The choice's own tap must not reach the grid as a press: the flag lasts two frames. Then
    // the file card shows the names just chosen: a finger that went straight to a name chose no
    // slot, so the card follows the slot under the cursor then.
    _wordSelectedCall.Kill();
    // At 60 frames a second the delay is about 0.033 seconds. It runs on unscaled time, so slowing
    // or pausing game time does not stretch it.
    _wordSelectedCall = engine::Tweens::DelayedCall(
        2.0f * engine::Time::unscaledDeltaTime(),
        [this] {
            _wordSelected = false;
            // The test on y recognises kNoCell, whose y is -1.
            const bool pointerChose = InputService::IsMousingMenus && _currentSelectedMousePosition.y >= 0;
            const glm::ivec2 at = pointerChose ? _currentSelectedMousePosition : _currentPosition;
            if (at.y >= 0 && suspectViewArea) suspectViewArea->Setup(SlotAt(at));
        },
        engine::TweenTime::Unscaled);
    // The callback uses this component, so the call is linked to it.
    _wordSelectedCall.SetLink(this);
}

// --- showing and hiding the page -----------------------------------------------------------------

void SuspectScrollGrid::OnEnable() {
    BaseScrollGridMenu::OnEnable();
    SetupGrid();
    if (wordPopupMenu) {
        wordPopupMenu->OnWordSelected.Remove(this, &SuspectScrollGrid::WordSelected);
        wordPopupMenu->OnWordSelected.Add(this, &SuspectScrollGrid::WordSelected);
    }
}

void SuspectScrollGrid::OnDisable() {
    // Saved before the base class handles the disable, then read by SetupGrid at the next enable.
    _oldPosition = _currentPosition;
    // Puts the prompts back to their resting state, select on and enlarge off, until ButtonEntered
    // sets them for a slot.
    if (selectPrompt) selectPrompt->SetActive(true);
    if (enlargePrompt) enlargePrompt->SetActive(false);
    BaseScrollGridMenu::OnDisable();
    if (wordPopupMenu) wordPopupMenu->OnWordSelected.Remove(this, &SuspectScrollGrid::WordSelected);
    _wordSelectedCall.Kill();
    HideEnlargedPicture();
}

}  // namespace game
