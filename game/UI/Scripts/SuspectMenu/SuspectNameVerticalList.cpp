/*
 * Handles the naming of one character: Setup fills the slot from the saved record, ButtonPressed
 * notes which name is wanted and opens the picker, and WordSelected writes the choice and judges
 * the pair. The picker is shared, so a slot subscribes to OnWordSelected in EnableInput and lets
 * go in DisableInput and CloseMenu. _currentWordIndex carries the pressed row from the press to
 * the choice. The private helpers for faces, names and results rely on Setup having stored a
 * character, as they use dialogueCharacter without a check.
 */
#include "game/UI/Scripts/SuspectMenu/SuspectNameVerticalList.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RunStatics.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Audio/AudioService.h"
#include "game/Dialogue/DialogueCharacter.h"
#include "game/Gameplay/PlayerSystems/Inventory/PlayerInventory.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "game/UI/Scripts/DeductionMenu/DeductionWordButton.h"
#include "game/UI/Scripts/DeductionMenu/DeductionWordPopupMenu.h"
#include "game/UI/Scripts/InvestigationMenu/InvestigateStarEffect.h"
#include "game/UI/Scripts/SuspectMenu/SuspectFilledAnimation.h"
#include "game/UI/Scripts/SuspectMenu/SuspectService.h"
#include "game/UI/Scripts/SuspectMenu/SuspectTutorialExclaimCheck.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(SuspectNameVerticalList)

engine::Event<> SuspectNameVerticalList::OnCompleteName;

// The event is static and outlives the slots, so listeners left from one run are cleared before
// they can reach the next.
CASEBOOK_RESET_EACH_RUN([] { SuspectNameVerticalList::OnCompleteName.Clear(); })

namespace {
// The picker's panel sits up and to the right of the name it fills.
constexpr glm::vec2 kPickerShift{100.0f, 50.0f};
constexpr engine::Color kWrongFlash{1.0f, 0.0f, 0.0f, 1.0f};

using Result = DeductionWordButton::ResultType;
}  // namespace

void SuspectNameVerticalList::Describe(engine::Fields<SuspectNameVerticalList>& f) {
    f.Inherit<VerticalListMenu>();
    f("wordSelectMenu", &SuspectNameVerticalList::wordSelectMenu);
    f("portrait", &SuspectNameVerticalList::portrait);
    f("questionMark", &SuspectNameVerticalList::questionMark);
    f("tickAnimator", &SuspectNameVerticalList::tickAnimator);
    f("crossAnimator", &SuspectNameVerticalList::crossAnimator);
    f("stars", &SuspectNameVerticalList::stars);
}

// Gives null when the row's button is of another type as well as when there is none, so callers
// check the result.
DeductionWordButton* SuspectNameVerticalList::NameButton(int row) const {
    return dynamic_cast<DeductionWordButton*>(ButtonAt(row));
}

// --- set-up --------------------------------------------------------------------------------------

void SuspectNameVerticalList::Setup(DeductionWordPopupMenu* popUpMenu, const DialogueCharacter* character) {
    // A picker already set, from the scene or an earlier Setup, wins over the one passed in.
    if (!wordSelectMenu) wordSelectMenu = popUpMenu;
    dialogueCharacter = character;
    if (auto* check = gameObject()->GetComponent<SuspectTutorialExclaimCheck>())
        check->setEnabled(character && character->assetName() == kCrocodile);
    // Without a character the portrait and names stay as they were, and WordSelected ignores
    // choices.
    if (!character) return;
    ShowFace(SuspectService::GetSuspect(*character).isMet);
    ShowNames();
}

void SuspectNameVerticalList::ShowFace(bool met) {
    if (portrait) {
        portrait->gameObject()->SetActive(met);
        if (met) portrait->setSprite(dialogueCharacter->suspectMenuSprite);
    }
    if (questionMark) questionMark->SetActive(!met);
}

void SuspectNameVerticalList::ShowNames() {
    DeductionWordButton* first = NameButton(0);
    DeductionWordButton* last = NameButton(1);
    if (!first || !last) return;
    // A solved name is shown from the character's own correct words; otherwise the saved names are
    // looked up, and one that is unknown leaves its slot empty.
    if (SuspectService::CheckForCorrect(dialogueCharacter)) {
        first->SetComplete(true);
        last->SetComplete(true);
        first->SetWord(dialogueCharacter->firstNameCorrect, false);
        last->SetWord(dialogueCharacter->lastNameCorrect, false);
        return;
    }
    const SuspectCharacter& suspect = SuspectService::GetSuspect(*dialogueCharacter);
    first->SetIncomplete(true);
    last->SetIncomplete(true);
    first->SetWord(SuspectService::NameWord(suspect.firstName), false);
    last->SetWord(SuspectService::NameWord(suspect.lastName), false);
}

// --- choosing a word -----------------------------------------------------------------------------

void SuspectNameVerticalList::ButtonPressed(BaseButton* button) {
    VerticalListMenu::ButtonPressed(button);
    if (!button || !wordSelectMenu) return;
    AudioService::PlaySound("audio_ui_book_select");
    // A button other than the one in row 1 counts as the first name.
    _currentWordIndex = button == ButtonAt(1) ? 1 : 0;
    PlacePickerBeside(*button);
    wordSelectMenu->SetupGrid(_currentWordIndex == 0 ? InventoryItem::WordType::FirstName : InventoryItem::WordType::LastName,
                              nullptr, DeductionSO::AlternativeWordType::None, this);
}

// The picker's root is a point; it moves by the way from where it stands to the name, so the
// anchors and pivot of whatever holds it do not matter.
void SuspectNameVerticalList::PlacePickerBeside(const BaseButton& button) const {
    engine::GameObject* root = wordSelectMenu->baseObject ? wordSelectMenu->baseObject : wordSelectMenu->gameObject();
    const glm::vec3 world = button.transform()->position();
    auto* rootRect = root->GetComponent<engine::RectTransform>();
    const engine::Transform* parent = root->transform()->parent();
    // Both points are taken into the parent's space and only their difference is added. If the
    // picker stands at (10, 20) there and the name at (60, 5), the anchored position changes by
    // (50, -15).
    if (rootRect && parent) {
        const glm::vec3 now = rootRect->worldCorners()[0];
        const glm::vec2 by = glm::vec2(parent->InverseTransformPoint(world) - parent->InverseTransformPoint(now));
        rootRect->setAnchoredPosition(rootRect->anchoredPosition() + by);
    } else {
        // Without a rect or a parent there is no anchored position to shift, so the world position
        // is set directly.
        root->transform()->setPosition(world);
    }
    if (wordSelectMenu->rectTransform)
        wordSelectMenu->rectTransform->setAnchoredPosition(kPickerShift);
}

void SuspectNameVerticalList::WordSelected(const InventoryItem* word) {
    // The picker is shared with the deduction sheet: only a choice asked for here is written here.
    if (!wordSelectMenu || !wordSelectMenu->IsChoosingFor(this) || !dialogueCharacter) return;
    if (DeductionWordButton* button = NameButton(_currentWordIndex)) button->SetWord(word, true);
    // This is a reference into the saved record, so the assignment below changes the record
    // itself. It comes before the checks so that they judge the new word; clearing a word stores
    // "", and with one name empty neither result is shown.
    SuspectCharacter& suspect = SuspectService::GetSuspect(*dialogueCharacter);
    (_currentWordIndex == 0 ? suspect.firstName : suspect.lastName) = word ? word->assetName() : "";
    if (SuspectService::CheckForCorrect(dialogueCharacter))
        CompleteName();
    else if (SuspectService::NameWord(suspect.firstName) && SuspectService::NameWord(suspect.lastName))
        ShowWrongName();
    if (InputService::IsMousingMenus) ChangedToMouse();
}

void SuspectNameVerticalList::CompleteName() {
    // A character authored without a full-name word is still named: only the word is missing.
    if (dialogueCharacter->fullNameWordItem)
        PlayerInventory::AddItem(dialogueCharacter->fullNameWordItem, 1, true, true);
    else
        engine::Log::Warning("character '" + dialogueCharacter->assetName() + "' has no full-name word to give");
    // Listeners run while the slot is still open and before its buttons are marked complete.
    OnCompleteName.Invoke();
    for (int row = 0; row < 2; ++row)
        if (DeductionWordButton* button = NameButton(row)) button->SetComplete(false);
    if (tickAnimator) tickAnimator->Animate();
    if (stars) stars->AnimateStars();
    AudioService::PlaySound("audio_ui_book_name_correct");
    // Closing comes last because it disables this slot.
    CloseMenu(true);
}

void SuspectNameVerticalList::ShowWrongName() {
    const SuspectCharacter& suspect = SuspectService::GetSuspect(*dialogueCharacter);
    const InventoryItem* correct[2] = {dialogueCharacter->firstNameCorrect, dialogueCharacter->lastNameCorrect};
    // The two arrays run in row order, 0 first name and 1 last name, so one index pairs each
    // chosen name with its correct word.
    const std::string* chosen[2] = {&suspect.firstName, &suspect.lastName};
    for (int row = 0; row < 2; ++row) {
        DeductionWordButton* button = NameButton(row);
        if (!button) continue;
        if (button->image) button->image->setColor(kWrongFlash);
        button->ForceChangeNormalState();
        // Each name is judged alone: a right first name with a wrong last name gives Correct for
        // row 0 and Incorrect for row 1. A row with no correct word authored counts as incorrect.
        const bool right = correct[row] && *chosen[row] == correct[row]->assetName();
        button->SetStrokeColor(right ? Result::Correct : Result::Incorrect);
    }
    AudioService::PlaySound("audio_ui_book_wrong_combo");
    if (crossAnimator) crossAnimator->Animate();
}

// --- input ---------------------------------------------------------------------------------------

bool SuspectNameVerticalList::EnableInput() {
    _buttonSelectedOnEnable = true;
    // All the buttons are enabled again before the base class takes the input, even if the base
    // then refuses it.
    for (BaseButton* button : buttons)
        if (button) button->setEnabled(true);
    // When the base refuses, the slot must not listen to the shared picker, so the subscription
    // below is skipped.
    if (!VerticalListMenu::EnableInput()) return false;
    _yWrap = false;
    _holdMoving = false;
    _deselectOnDisable = false;
    if (wordSelectMenu) {
        // Input may be enabled more than once without a disable between; removing first keeps one
        // choice from being handled twice.
        wordSelectMenu->OnWordSelected.Remove(this, &SuspectNameVerticalList::WordSelected);
        wordSelectMenu->OnWordSelected.Add(this, &SuspectNameVerticalList::WordSelected);
    }
    return true;
}

void SuspectNameVerticalList::DisableInput() {
    // Lets go of the shared picker, so that a choice made for another slot does not reach this
    // one.
    if (wordSelectMenu) wordSelectMenu->OnWordSelected.Remove(this, &SuspectNameVerticalList::WordSelected);
    VerticalListMenu::DisableInput();
}

void SuspectNameVerticalList::OnEnable() {
    VerticalListMenu::OnEnable();
    OnMoveEarly.Remove(this, &SuspectNameVerticalList::EarlyMove);
    OnMoveEarly.Add(this, &SuspectNameVerticalList::EarlyMove);
}

void SuspectNameVerticalList::OnDisable() {
    VerticalListMenu::OnDisable();
    // The picker is hidden through its base object where it has one, the same root that
    // PlacePickerBeside moves, so it does not stay open over a slot that has gone.
    if (wordSelectMenu) (wordSelectMenu->baseObject ? wordSelectMenu->baseObject : wordSelectMenu->gameObject())->SetActive(false);
    OnMoveEarly.Remove(this, &SuspectNameVerticalList::EarlyMove);
    // Passing false keeps the back sound out of a slot that is merely being hidden.
    CloseMenu(false);
}

void SuspectNameVerticalList::EarlyMove() {
    // Only a clearly sideways move closes the slot: (0.9, 0.2) closes it and reports right, while
    // (0.9, 0.6) and (0.5, 0) are ignored.
    if (std::abs(_direction.y) >= 0.5f || std::abs(_direction.x) <= 0.5f) return;
    CloseMenu(true);
    // Raised after the close, so a listener that opens a neighbouring slot finds this one already
    // shut.
    OnCloseByMove.Invoke(_direction.x > 0.0f);
}

void SuspectNameVerticalList::DeclineDown() {
    AudioService::PlaySound("audio_ui_book_back");
    // The position reset, the cursor and the picker subscription are not handled here but in
    // OnDisable, by way of CloseMenu(false).
    setEnabled(false);
    ExitBothButtons();
}

void SuspectNameVerticalList::StartDown() { DeclineDown(); }

void SuspectNameVerticalList::CloseMenu(bool useSound) {
    if (useSound) AudioService::PlaySound("audio_ui_book_back");
    ExitBothButtons();
    if (wordSelectMenu) wordSelectMenu->OnWordSelected.Remove(this, &SuspectNameVerticalList::WordSelected);
    // Row -1 stands for no row. It also makes the next move to row 0 differ from the current
    // position, so UpdatePosition does not skip it.
    _currentPosition = {0, -1};
    HideCursor();
    setEnabled(false);
}

void SuspectNameVerticalList::ExitBothButtons() {
    // Every button is sent its exit, not just the selected one, so neither name keeps its entered
    // look.
    for (BaseButton* button : buttons)
        if (button) button->OnPointerExited();
}

void SuspectNameVerticalList::UpdatePosition(glm::ivec2 position) {
    // A move that ends where it began stops here, without the base update or the sound.
    if (position == _currentPosition) return;
    VerticalListMenu::UpdatePosition(position);
    // The first frame is kept silent, so the selection made on opening does not sound like a move
    // by the player.
    if (!_firstFrame) AudioService::PlaySound("audio_ui_book_navigate");
}

void SuspectNameVerticalList::EnteredButtonFromMouse() {
    VerticalListMenu::EnteredButtonFromMouse();
    AudioService::PlaySound("audio_ui_book_navigate");
}

}  // namespace game
