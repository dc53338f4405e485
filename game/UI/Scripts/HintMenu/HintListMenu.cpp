/*
 * Runs the hint book as a scroll grid. TurnOn slides the panel in, and the end of that slide
 * starts input and calls SetupGrid, which builds the entries and presses the first. ButtonPressed
 * then goes through ButtonEntered, which loads the entry's deduction into areaMenu, and
 * OpenSubMenu, which enables areaMenu. These steps share _currentPosition, where (-1, -1) stands
 * for no choice. TurnOff slides the panel out and leaves the base class's TurnOff to the end of
 * the slide.
 */
#include "game/UI/Scripts/HintMenu/HintListMenu.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/Audio/AudioService.h"
#include "game/BoolsAndChecks/StateCheck.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionSO.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionWordMenu.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "game/InputSystemPlus/UI/Menus/GridMenuCursor.h"
#include "game/InstanceAreas/InstanceArea.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/UI/Scripts/DeductionMenu/DeductionListMenu.h"
#include "game/UI/Scripts/HintMenu/HintAreaMenu.h"
#include "game/UI/Scripts/HintMenu/HintListButton.h"
#include "game/UI/Scripts/MenuService.h"
#include "game/UI/Scripts/PlayerMenu/Journal/JournalMenu.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(HintListMenu)

namespace {

constexpr float kOpenScale = 1.2f;
constexpr float kFadeSeconds = 0.15f;
constexpr float kSlideInSeconds = 0.15f;
constexpr float kSlideOutSeconds = 0.25f;

void SetActive(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void HintListMenu::Describe(engine::Fields<HintListMenu>& f) {
    f.Inherit<BaseScrollGridMenu>();
    f("rectTransform", &HintListMenu::rectTransform);
    f("canvasGroup", &HintListMenu::canvasGroup);
    f("prompts", &HintListMenu::prompts);
    f("closePromptButton", &HintListMenu::closePromptButton);
    f("closeBorderButton", &HintListMenu::closeBorderButton);
    f("areaMenu", &HintListMenu::areaMenu);
    f("emptyMessage", &HintListMenu::emptyMessage);
    f("mobileClosePrompt", &HintListMenu::mobileClosePrompt);
}

// --- opening and closing -------------------------------------------------------------------------

void HintListMenu::OnEnable() {
    if (rectTransform) rectTransform->setLocalScale(glm::vec3(kOpenScale));
    SetActive(prompts, false);
    // The swap has to come before BindCloseButtons, so that CloseMenu is attached to the button
    // now in use.
    closePromptButton = mobileClosePrompt;
    BaseScrollGridMenu::OnEnable();
    BindCloseButtons(true);
    OnMoveEarly.Add(this, &HintListMenu::CheckEarlyMove);
    MenuInput::OnChangeCurrentMenu.Add(this, &HintListMenu::CheckShowClaw);
    AudioService::SetMusicType(AudioService::MusicType::GP_Thinky);
}

void HintListMenu::OnDisable() {
    MenuInput::OnChangeCurrentMenu.Remove(this, &HintListMenu::CheckShowClaw);
    if (areaMenu) areaMenu->Setup(nullptr);
    BaseScrollGridMenu::OnDisable();
    _turnSequence.Kill();
    BindCloseButtons(false);
    OnMoveEarly.Remove(this, &HintListMenu::CheckEarlyMove);
    // The music type goes back to that of the current area; without one it is left as it is.
    if (const InstanceArea* area = InstanceService::CurrentInstance.get()) AudioService::SetMusicType(area->musicType);
}

void HintListMenu::BindCloseButtons(bool bind) {
    for (BaseButton* button : {closePromptButton, closeBorderButton}) {
        if (!button) continue;
        // Removing first keeps a repeated bind, or two fields naming the same button, from
        // attaching CloseMenu twice. Unbinding is the same pass without the Add.
        button->OnPressed.Remove(this, &HintListMenu::CloseMenu);
        if (bind) button->OnPressed.Add(this, &HintListMenu::CloseMenu);
    }
}

void HintListMenu::TurnOn() {
    BaseScrollGridMenu::TurnOn();
    _turnSequence.Kill();
    _turningOffOrOn = true;
    SetActive(prompts, true);
    // The panel starts transparent at y -1100. Fade and slide are both inserted at time 0, so they
    // run together and reach alpha 1 and y -100 after 0.15 s.
    if (canvasGroup) canvasGroup->setAlpha(0.0f);
    if (rectTransform) rectTransform->setAnchoredPosition({0.0f, kHiddenPanelY});
    _turnSequence = engine::Tweens::CreateSequence();
    _turnSequence.SetUnscaled().SetLink(this);
    if (canvasGroup) _turnSequence.Insert(0.0f, engine::UiTweens::Fade(*canvasGroup, 1.0f, kFadeSeconds).SetEase(engine::Ease::Linear));
    if (rectTransform) _turnSequence.Insert(0.0f, engine::UiTweens::AnchorPosY(*rectTransform, kShownPanelY, kSlideInSeconds));
    // The entries are built once the panel has arrived, so the press that SetupGrid makes on the
    // first of them comes after the slide and not during it.
    _turnSequence.OnComplete([this] {
        EnableInput();
        _turningOffOrOn = false;
        SetupGrid();
    });
}

// Input stops at once, while BaseScrollGridMenu::TurnOff waits for the sequence, so the panel can
// be seen leaving. The fade takes 0.15 s and the slide 0.25 s, so the panel is already transparent
// for the last 0.1 s. Alpha and position are not reset first: closing in the middle of the opening
// goes on from where the panel stands.
void HintListMenu::TurnOff() {
    DisableInput();
    _turnSequence.Kill();
    _turningOffOrOn = true;
    SetActive(prompts, false);
    _turnSequence = engine::Tweens::CreateSequence();
    _turnSequence.SetUnscaled().SetLink(this);
    if (canvasGroup) _turnSequence.Insert(0.0f, engine::UiTweens::Fade(*canvasGroup, 0.0f, kFadeSeconds).SetEase(engine::Ease::Linear));
    if (rectTransform) _turnSequence.Insert(0.0f, engine::UiTweens::AnchorPosY(*rectTransform, kHiddenPanelY, kSlideOutSeconds));
    _turnSequence.OnComplete([this] {
        _turningOffOrOn = false;
        BaseScrollGridMenu::TurnOff();
    });
}

// The close buttons, StartDown and EarlyDeclineDown all end here; the last two pass null, which is
// fine because the argument is not read. TurnOff only starts the slide, so the sound and the menu
// service's exit do not wait for it to end.
void HintListMenu::CloseMenu(BaseButton* /*button*/) {
    TurnOff();
    AudioService::PlaySound("audio_ui_book_close");
    MenuService::ExitMenu(true);
}

void HintListMenu::StartDown() {
    BaseScrollGridMenu::StartDown();
    CloseMenu(nullptr);
}

void HintListMenu::EarlyDeclineDown() {
    BaseScrollGridMenu::EarlyDeclineDown();
    CloseMenu(nullptr);
}

// --- the list ------------------------------------------------------------------------------------

std::vector<const DeductionSO*> HintListMenu::OpenDeductions() {
    std::vector<const DeductionSO*> open;
    const MenuService* menus = MenuService::Instance.get();
    const JournalMenu* journal = menus ? menus->playerMenu : nullptr;
    // Without a menu service, player menu or journal list the result is empty, and SetupGrid then
    // shows the empty message just as it does when everything is solved.
    if (!journal || !journal->deductionListMenu) {
        engine::Log::Warning("HintListMenu: no journal deduction list to take the deductions from");
        return open;
    }
    for (const DeductionSO* deduction : journal->deductionListMenu->deductions) {
        // Null slots and solved deductions are passed over. A deduction without a showCheck counts
        // as visible; one with a check is listed only if Output() is true now, and a later change
        // shows up at the next SetupGrid.
        if (!deduction || DeductionWordMenu::IsDeductionComplete(deduction)) continue;
        if (!deduction->showCheck || deduction->showCheck->Output()) open.push_back(deduction);
    }
    return open;
}

void HintListMenu::SetupGrid() {
    _deselectOnDisable = false;
    _isDeductionListMenu = true;
    const std::vector<const DeductionSO*> entries = OpenDeductions();
    const int count = static_cast<int>(entries.size());
    PreSetupGrid(count);
    // EntryAt and ExitEveryEntryBut read this map, so entries of an earlier, perhaps longer list
    // must not stay in it.
    buttons.clear();
    // The rowLength test guards the modulo and the division below. Cells fill row by row: with
    // rowLength 1, index 3 is cell (0, 3); with rowLength 2 it is (1, 1).
    for (int i = 0; i < count && rowLength > 0; ++i) {
        const glm::ivec2 cell{i % rowLength, i / rowLength};
        auto* entry = dynamic_cast<HintListButton*>(ButtonAt(cell));
        if (!entry) continue;
        PlaceEntry(*entry, i);
        entry->deductionSO = entries[static_cast<std::size_t>(i)];
        entry->Setup();
        buttons[{cell.x, cell.y}] = entry;
    }
    SetActive(emptyMessage, count == 0);
    PostSetupGrid();
    // With an empty list there is no first entry to press, so no deduction is loaded and areaMenu
    // is not opened from here.
    if (count == 0) return;
    _firstFrameDontSound = true;
    if (BaseButton* first = ButtonAt({0, 0})) {
        first->OnButtonUp();
        ButtonPressed(first);
    }
}

void HintListMenu::PlaceEntry(HintListButton& entry, int index) const {
    engine::RectTransform* rect = entry.GetRectTransform();
    if (!rect) return;
    const auto i = static_cast<float>(index);
    // Entries go downwards, one height plus yPadding apart. With height 60, yPadding 10 and
    // yOffset 20, index 2 lands at -(20 + 20 + 120) = -160. Only the running index counts and x is
    // fixed, so the entries form one column whatever rowLength is.
    rect->setAnchoredPosition({xOffset, -(yPadding * i + yOffset + rect->size().y * i)});
}

HintListButton* HintListMenu::EntryAt(glm::ivec2 cell) const {
    const auto found = buttons.find({cell.x, cell.y});
    return found == buttons.end() ? nullptr : found->second;
}

// --- choosing an entry ---------------------------------------------------------------------------

void HintListMenu::ButtonPressed(BaseButton* button) {
    BaseScrollGridMenu::ButtonPressed(button);
    if (!button) return;
    // The order matters: OpenSubMenu gives up while the position is (-1, -1), and ButtonEntered
    // disables areaMenu after loading the deduction. Called after OpenSubMenu, it would close the
    // cards that had just been opened.
    _currentPosition = button->GetIndex();
    ButtonEntered(button);
    OpenSubMenu(_firstFrameDontSound);
}

void HintListMenu::OpenSubMenu(bool playSound) {
    _firstFrameDontSound = false;
    if (_currentPosition == glm::ivec2(-1, -1)) return;
    if (playSound) AudioService::PlaySound("audio_ui_book_select");
    if (!InputService::IsMousingMenus) HideCursor();
    OpenCurrentlySelectedSubMenu();
}

void HintListMenu::OpenCurrentlySelectedSubMenu() {
    if (!areaMenu) return;
    areaMenu->SetDeselectOnDisable();
    areaMenu->setEnabled(true);
}

void HintListMenu::ButtonEntered(BaseButton* button) {
    BaseScrollGridMenu::ButtonEntered(button);
    // A null button empties areaMenu and an active entry loads its deduction; an inactive entry or
    // another kind of button leaves the loaded one alone. In each case an enabled areaMenu is then
    // disabled, until OpenCurrentlySelectedSubMenu enables it again.
    if (areaMenu) {
        const auto* entry = dynamic_cast<const HintListButton*>(button);
        if (!button)
            areaMenu->Setup(nullptr);
        else if (entry && button->IsActiveAndEnabled())
            areaMenu->Setup(entry->deductionSO);
        if (areaMenu->enabled()) areaMenu->setEnabled(false);
    }
    if (button && InputService::IsMousingMenus) ExitEveryEntryBut(button);
}

// An entry ignores the pointer leaving it while the pointer drives the menus, so it is made to
// leave: otherwise every entry chosen before would stay lit beside the one whose cards show.
void HintListMenu::ExitEveryEntryBut(const BaseButton* kept) {
    for (const auto& [cell, entry] : buttons)
        if (entry && entry != kept) entry->ForcePointerExit();
}

void HintListMenu::ChangedToMouse() {
    if (_deselectOnDisable && CurrentMenu() != this) return;
    OpenSubMenu(false);
    // This goes through the virtual handler, which a HintListButton ignores while IsMousingMenus
    // is set, so an entry may still show its entered colour at the test further down.
    ForEachButton([](BaseButton& button, glm::ivec2) { button.OnPointerExited(); });
    BaseButton* hovered = nullptr;
    // If more than one button reports the pointer, the last one visited wins.
    ForEachButton([&hovered](BaseButton& button, glm::ivec2) {
        if (button.IsMouseEntered()) hovered = &button;
    });
    if (hovered) {
        SetButtonFromMouse(hovered->GetIndex());
        return;
    }
    const glm::ivec2 at = _currentPosition;
    const HintListButton* selected = EntryAt(at);
    const bool nothingChosen = at == glm::ivec2(0, -1) || at == glm::ivec2(-1, 0) || at == glm::ivec2(-1, -1);
    HideCursor();
    // With no button under the pointer, the selection survives only if its entry is still lit.
    // Otherwise the position becomes (-1, -1) and ButtonEntered(nullptr) empties areaMenu, so no
    // cards stay without a lit entry to belong to.
    if (nothingChosen || !selected || !selected->ShowsEnteredColor()) {
        _currentPosition = {-1, -1};
        ButtonEntered(nullptr);
        return;
    }
    ExitButtonFromMouse(at);
}

void HintListMenu::EnteredButtonFromMouse() {
    BaseButton* button = ButtonAt(_currentPosition);
    if (cursor && button && button->GetRectTransform()) cursor->MovePosition(*button->GetRectTransform());
    AudioService::PlaySound("audio_ui_book_navigate");
}

// The pointer leaving an entry does not undo the choice: areaMenu is enabled again with the
// deduction it last loaded, and the position passed in is not needed.
void HintListMenu::ExitButtonFromMouse(glm::ivec2 /*position*/) {
    HideCursor();
    OpenCurrentlySelectedSubMenu();
}

void HintListMenu::UpdatePosition(glm::ivec2 position) {
    // A request for the cell already selected stops here, so it neither reaches the base class nor
    // plays the sound.
    if (position == _currentPosition) return;
    BaseScrollGridMenu::UpdatePosition(position);
    if (!_firstFrame) AudioService::PlaySound("audio_ui_book_navigate");
}

void HintListMenu::CheckEarlyMove() {
    BaseButton* current = nullptr;
    // A push to the right counts as a press on the current entry. A direction of (0.8, 0.3) opens
    // its cards, while (0.8, 0.6) is too diagonal and does nothing.
    if (std::abs(_direction.y) < 0.5f && _direction.x > 0.51f && GetCurrentButton(current)) ButtonPressed(current);
}

void HintListMenu::CheckShowClaw() {
    BaseButton* current = nullptr;
    // This runs at every change of the current menu, so changes to other menus are dropped first.
    // GetCurrentButton must stay ahead of the last test, which dereferences the button it fills
    // in.
    if (CurrentMenu() != this || !GetCurrentButton(current) || !cursor || !current->GetRectTransform()) return;
    cursor->MovePosition(*current->GetRectTransform());
}

}  // namespace game
