/*
 * Builds the list of deductions and keeps it in step with the sheet and the input focus. SetupGrid
 * sorts the shown deductions into open and solved, has the base class prepare the grid, then
 * places and fills the rows and opens the first. From then on _currentPosition is the selected
 * cell, while _buttonAttachedToSubMenu is the row held open for the sheet; the two can differ. A
 * row that opens or folds calls ExpandListMenuDown, which shifts what lies under it. Events joined
 * in OnEnable are left again in OnDisable.
 */
#include "game/UI/Scripts/DeductionMenu/DeductionListMenu.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/Audio/AudioService.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/BoolsAndChecks/StateCheck.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionSO.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionWordMenu.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "game/InputSystemPlus/UI/Menus/GridMenuCursor.h"
#include "game/UI/Scripts/DeductionMenu/DeductionListButton.h"
#include "game/UI/Scripts/MenuService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(DeductionListMenu)

namespace {

constexpr const char* kLaterActFlags[] = {"b_velt2_act3_start", "b_velt2_act4_start", "b_velt2_act2_start"};

bool IsShown(const DeductionSO& deduction) { return !deduction.showCheck || deduction.showCheck->Output(); }

}  // namespace

void DeductionListMenu::Describe(engine::Fields<DeductionListMenu>& f) {
    f.Inherit<BaseScrollGridMenu>();
    f("wordMenu", &DeductionListMenu::wordMenu);
    f("closedLine", &DeductionListMenu::closedLine);
    f("deductions", &DeductionListMenu::deductions);
}

// --- rebuilding ----------------------------------------------------------------------------------

void DeductionListMenu::SetupGrid() {
    // The divider starts hidden. PlaceRows shows it on reaching the first solved row, and
    // GrowContentForDivider adds room only if it is showing.
    if (closedLine) closedLine->gameObject()->SetActive(false);
    _deselectOnDisable = false;
    _isDeductionListMenu = true;
    Listing listing = ListShownDeductions();
    // Has to run before the reversal, as it takes the last solved deduction in authored order from
    // the back of the list.
    ReopenLastSolvedInLaterAct(listing);
    std::reverse(listing.solved.begin(), listing.solved.end());
    IncompleteAvailableDeductionCount = static_cast<int>(listing.open.size());
    ForgetOldRows();
    PreSetupGrid(static_cast<int>(listing.open.size() + listing.solved.size()));
    PlaceRows(listing);
    PostSetupGrid();
    GrowContentForDivider();
    OpenFirstRow();
}

bool DeductionListMenu::AnyOpenDeductionHasAllWords() const {
    return std::any_of(deductions.begin(), deductions.end(), [](const DeductionSO* deduction) {
        if (!deduction || DeductionWordMenu::IsDeductionComplete(deduction) || !IsShown(*deduction)) return false;
        const auto [owned, total] = deduction->GetUnlockedWordsTotal();
        // An empty word list gives 0 of 0, which must not count as having all the words.
        return total != 0 && owned == total;
    });
}

DeductionListMenu::Listing DeductionListMenu::ListShownDeductions() const {
    Listing listing;
    for (const DeductionSO* deduction : deductions) {
        if (!deduction || !IsShown(*deduction)) continue;
        (DeductionWordMenu::IsDeductionComplete(deduction) ? listing.solved : listing.open).push_back(deduction);
    }
    return listing;
}

void DeductionListMenu::ReopenLastSolvedInLaterAct(Listing& listing) {
    // Applies only when nothing is open: with A, B and C solved, C becomes the single open row
    // while A and B stay solved.
    if (!listing.open.empty() || listing.solved.empty()) return;
    if (std::none_of(std::begin(kLaterActFlags), std::end(kLaterActFlags), [](const char* flag) { return BoolService::CheckBool(flag); }))
        return;
    const DeductionSO* reopened = listing.solved.back();
    listing.solved.pop_back();
    listing.open.push_back(reopened);
    // Undone before the rows are set up, since Setup asks IsSolved and would otherwise draw the
    // reopened row as solved.
    DeductionWordMenu::UnDoFinalDeduction(reopened->assetName());
}

void DeductionListMenu::ForgetOldRows() {
    // Folds the attached row while its handler is still connected and the map is still filled, so
    // the shift it caused is taken back.
    SetButtonAttachedToSubMenu(nullptr);
    for (const auto& [cell, row] : buttons)
        if (row && engine::IsAlive(row)) row->OnExpandButton.Remove(this, &DeductionListMenu::ExpandListMenuDown);
    buttons.clear();
}

void DeductionListMenu::PlaceRows(const Listing& listing) {
    const std::size_t openCount = listing.open.size();
    int c = 0;
    for (std::size_t y = 0; y < buttonRows.size(); ++y) {
        // c numbers the cells, not the rows found, so a cell holding another kind of button still
        // uses up its entry in the listing.
        for (std::size_t x = 0; x < buttonRows[y].items.size(); ++x, ++c) {
            auto* row = dynamic_cast<DeductionListButton*>(buttonRows[y].items[x]);
            if (!row) continue;
            const auto n = static_cast<std::size_t>(c);
            const bool solved = n >= openCount;
            const float height = row->GetRectTransform() ? row->GetRectTransform()->size().y : 0.0f;
            // Rows run downwards from yOffset: with a height of 60, yPadding 10 and yOffset 5, row
            // 2 lies at y = -(20 + 5 + 120) = -145.
            glm::vec2 place{xOffset, -(yPadding * static_cast<float>(c) + yOffset + height * static_cast<float>(c))};
            // The divider is placed from the first solved row before that row drops: at -145 it
            // goes to -165, and the row then moves down by 75 to -220. With no solved rows n does
            // not reach openCount, and the divider stays hidden.
            if (n == openCount && closedLine) {
                closedLine->gameObject()->SetActive(true);
                closedLine->setAnchoredPosition(place + kDividerOffset);
            }
            if (solved) place.y -= kSolvedRowsDrop;
            if (row->GetRectTransform()) row->GetRectTransform()->setAnchoredPosition(place);
            // The lists are indexed unchecked, so the grid must not hold more cells than both have
            // entries together. The deduction is set before Setup, which reads it.
            row->deductionSO = solved ? listing.solved[n - openCount] : listing.open[n];
            row->Setup();
            const glm::ivec2 cell{static_cast<int>(x), static_cast<int>(y)};
            buttons[cell] = row;
            row->OnExpandButton.Add(this, &DeductionListMenu::ExpandListMenuDown);
        }
    }
}

void DeductionListMenu::GrowContentForDivider() {
    if (!content || !closedLine || !closedLine->gameObject()->activeSelf()) return;
    glm::vec2 size = content->sizeDelta();
    size.y += kDividerRoom;
    // The limit is compared with the height after the divider room is added: 480 becomes 580 and
    // stays there, while 500 becomes 600, passes 585 and ends at 650.
    if (size.y > kTallListHeight) size.y += kTallListRoom;
    content->setSizeDelta(size);
}

void DeductionListMenu::OpenFirstRow() {
    _firstFrameDontSound = true;
    // The first cell holds the first open deduction or, when none is open, the first of the solved
    // ones.
    DeductionListButton* first = RowAt({0, 0});
    if (!first) {
        _firstFrameDontSound = false;
        return;
    }
    first->OnButtonUp();
    ButtonPressed(first);
}

// Gives null for a cell without a row, such as the {-1, -1} that ChangedToMouse sets when nothing
// is selected.
DeductionListButton* DeductionListMenu::RowAt(glm::ivec2 cell) const {
    const auto found = buttons.find(cell);
    return found == buttons.end() ? nullptr : found->second;
}

// --- the sheet beside the list -------------------------------------------------------------------

void DeductionListMenu::SetButtonAttachedToSubMenu(DeductionListButton* row) {
    if (row == _buttonAttachedToSubMenu) return;
    // The old row folds before the new one opens. In the other order the fold would leave _expand
    // false, and ExpandListMenuDown would later ignore the new row's own fold.
    if (_buttonAttachedToSubMenu && engine::IsAlive(_buttonAttachedToSubMenu)) _buttonAttachedToSubMenu->ExpandButton(false);
    _buttonAttachedToSubMenu = row;
    if (row) row->ExpandButton(true);
}

void DeductionListMenu::ButtonPressed(BaseButton* button) {
    auto* row = dynamic_cast<DeductionListButton*>(button);
    if (!row) return;
    // Set first, because OpenSubMenu checks this position and attaches the row found there.
    _currentPosition = row->GetIndex();
    SetButtonAttachedToSubMenu(row);
    ButtonEntered(row);
    OpenSubMenu(_firstFrameDontSound);
}

void DeductionListMenu::ButtonEntered(BaseButton* button) {
    if (!wordMenu) return;
    auto* row = dynamic_cast<DeductionListButton*>(button);
    if (!row) {
        wordMenu->Setup(nullptr);
        return;
    }
    if (!row->gameObject()->activeInHierarchy()) return;
    wordMenu->Setup(row->deductionSO);
    // Entering a row only previews it: the sheet gets the deduction but is switched off until
    // OpenSubMenu or OpenCurrentlySelectedSubMenu enables it.
    if (wordMenu->enabled()) wordMenu->setEnabled(false);
    if (!InputService::IsMousingMenus) return;
    for (const auto& [cell, other] : buttons)
        if (other && other != row) other->ForcePointerExit();
}

void DeductionListMenu::OpenSubMenu(bool playSound) {
    _firstFrameDontSound = false;
    if (!IsPositionValid()) return;
    if (playSound) AudioService::PlaySound("audio_ui_book_select");
    if (!InputService::IsMousingMenus) HideCursor();
    if (wordMenu) {
        wordMenu->SetDeselectOnDisable();
        wordMenu->setEnabled(true);
    }
    SetButtonAttachedToSubMenu(RowAt(_currentPosition));
}

void DeductionListMenu::OpenCurrentlySelectedSubMenu() {
    if (!_buttonAttachedToSubMenu || !wordMenu) return;
    wordMenu->SetDeselectOnDisable();
    wordMenu->setEnabled(true);
}

void DeductionListMenu::ExpandListMenuDown(bool expand, DeductionListButton* row, float yAdded) {
    // A fold is ignored unless an opening was counted before it; otherwise the rows would move up
    // by room they had not given.
    if (!_expand && !expand) return;
    _expand = expand;
    // Opening a row by 144 moves those below it by -144 and makes the content 144 taller; folding
    // reverses both.
    const float shift = expand ? -yAdded : yAdded;
    const int below = row->GetIndex().y;
    for (const auto& [cell, other] : buttons) {
        if (cell.y <= below || !other || !other->GetRectTransform()) continue;
        other->GetRectTransform()->setAnchoredPosition(other->GetRectTransform()->anchoredPosition() + glm::vec2(0.0f, shift));
    }
    // The divider stands above the solved rows, so opening one of those leaves it where it is.
    if (closedLine && !row->IsSolved())
        closedLine->setAnchoredPosition(closedLine->anchoredPosition() + glm::vec2(0.0f, shift));
    if (content) content->setSizeDelta(content->sizeDelta() + glm::vec2(0.0f, expand ? yAdded : -yAdded));
}

// --- pointer and keys ----------------------------------------------------------------------------

void DeductionListMenu::UpdatePosition(glm::ivec2 position) {
    if (position == _currentPosition) return;
    const bool firstFrame = _firstFrame;
    BaseScrollGridMenu::UpdatePosition(position);
    if (!firstFrame) AudioService::PlaySound("audio_ui_book_navigate");
}

void DeductionListMenu::EnteredButtonFromMouse() {
    GridListMenu::EnteredButtonFromMouse();
    AudioService::PlaySound("audio_ui_book_navigate");
}

void DeductionListMenu::ExitButtonFromMouse(glm::ivec2) {
    HideCursor();
    OpenCurrentlySelectedSubMenu();
}

void DeductionListMenu::ChangedToMouse() {
    if (_deselectOnDisable && CurrentMenu() != this) return;
    OpenSubMenu(false);
    // A row under the pointer wins, and {-1, -1} means there is none. In that case the current row
    // keeps the sheet if it reports IsEntered; otherwise both the selection and the sheet are
    // cleared.
    glm::ivec2 hovered{-1, -1};
    for (const auto& [cell, row] : buttons) {
        if (!row) continue;
        row->ForcePointerExit();
        if (row->IsMouseEntered()) hovered = cell;
    }
    if (hovered != glm::ivec2(-1, -1)) {
        SetButtonFromMouse(hovered);
        return;
    }
    const DeductionListButton* current = RowAt(_currentPosition);
    HideCursor();
    if (IsPositionValid() && current && current->IsEntered()) {
        ExitButtonFromMouse(_currentPosition);
        return;
    }
    _currentPosition = {-1, -1};
    ButtonEntered(nullptr);
}

void DeductionListMenu::EarlyDeclineDown() {
    BaseScrollGridMenu::EarlyDeclineDown();
    MenuService::CheckToPlayerMenu();
}

void DeductionListMenu::HintDown() {
    BaseScrollGridMenu::HintDown();
    MenuService::CheckToPlayerMenu();
    MenuService::OpenHintMenu();
}

// --- shown and hidden ----------------------------------------------------------------------------

void DeductionListMenu::OnEnable() {
    BaseScrollGridMenu::OnEnable();
    _expand = false;
    OnMoveEarly.Add(this, &DeductionListMenu::OnEarlyMove);
    MenuInput::OnChangeCurrentMenu.Add(this, &DeductionListMenu::OnFocusChanged);
    DeductionWordMenu::OnCompleteDeduction.Add(this, &DeductionListMenu::OnDeductionCompleted);
}

void DeductionListMenu::OnDisable() {
    OnMoveEarly.Remove(this, &DeductionListMenu::OnEarlyMove);
    MenuInput::OnChangeCurrentMenu.Remove(this, &DeductionListMenu::OnFocusChanged);
    DeductionWordMenu::OnCompleteDeduction.Remove(this, &DeductionListMenu::OnDeductionCompleted);
    if (wordMenu && engine::IsAlive(wordMenu)) wordMenu->Setup(nullptr);
    // Folded while the row handlers are still connected, which restores the layout and leaves no
    // row attached for the next showing.
    SetButtonAttachedToSubMenu(nullptr);
    BaseScrollGridMenu::OnDisable();
}

void DeductionListMenu::OnEarlyMove() {
    const glm::vec2 movement = _direction;
    // Opens the row on a clear push to the right: (0.8, 0.2) does so, while (0.5, 0.0) and (0.8,
    // 0.6) do not.
    if (std::abs(movement.y) < 0.5f && movement.x > 0.51f && RowAt(_currentPosition)) ButtonPressed(RowAt(_currentPosition));
}

void DeductionListMenu::OnFocusChanged() {
    if (CurrentMenu() != this) return;
    // When this menu gets the focus back, the selection returns to the row the sheet belongs to,
    // and the cursor follows it.
    if (_buttonAttachedToSubMenu) _currentPosition = _buttonAttachedToSubMenu->GetIndex();
    if (cursor)
        if (const DeductionListButton* row = RowAt(_currentPosition); row && row->GetRectTransform())
            cursor->MovePosition(*row->GetRectTransform());
}

void DeductionListMenu::OnDeductionCompleted() {
    // The handler is given no deduction, so it takes the selected row as the solved one. The mark
    // lets ExpandButton open that row until its next OnEnable.
    if (DeductionListButton* row = RowAt(_currentPosition)) row->completeJustNow = true;
}

}  // namespace game
