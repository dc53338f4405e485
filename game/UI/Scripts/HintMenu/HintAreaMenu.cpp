/*
 * Joins the static store of unlocked cards to the column that shows them. Setup takes a deduction,
 * hides the column, starts the fade, gives each card its saved state and then places the cards.
 * When a card is held open, its OnUnlock event arrives at UpdateSave, which writes the flag, opens
 * the next card and repeats the layout. Placement depends on both the store and the cards' box
 * heights, so those must be up to date first. A focus row of -1 means that no card is selected,
 * and the layout then leaves the scroll alone.
 */
#include "game/UI/Scripts/HintMenu/HintAreaMenu.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RunStatics.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"
#include "game/Audio/AudioService.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionSO.h"
#include "game/UI/Scripts/HintMenu/HintAreaButton.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(HintAreaMenu)

HintAreaMenu::HintStore HintAreaMenu::_saves;

// The store is static and outlives any menu object, so it has to be emptied explicitly for a new
// run.
CASEBOOK_RESET_EACH_RUN([] { HintAreaMenu::_saves.clear(); })

namespace {

constexpr float kFirstCardY = -98.0f;
constexpr float kCardX = 510.0f;
// Distance from the top of one locked card to the next. Three locked cards stand at -98, -330 and
// -562, leaving y at -794 and a content height of -74 + 794 = 720.
constexpr float kLockedCardStep = 232.0f;
constexpr float kUnlockedCardGap = 45.0f;
constexpr float kContentBottomMargin = -74.0f;
constexpr float kScrollSeconds = 0.15f;
// Real scroll targets are normalised, 1 at the top and 0 at the bottom, so a negative value is
// free to mean "leave the scroll".
constexpr float kNoScroll = -1.0f;

void ShowColumn(engine::CanvasGroup* group, bool on) {
    if (!group) return;
    group->interactable = on;
    group->blocksRaycasts = on;
}

}  // namespace

void HintAreaMenu::Describe(engine::Fields<HintAreaMenu>& f) {
    f.Inherit<BaseScrollGridMenu>();
    f("canvasGroup", &HintAreaMenu::canvasGroup);
    f("buttons", &HintAreaMenu::buttons);
    f("scrollRect", &HintAreaMenu::scrollRect);
}

// --- the store -----------------------------------------------------------------------------------

HintAreaMenu::HintStore HintAreaMenu::Save() { return _saves; }

// Lists longer than three are kept as they are; only short ones are resized.
void HintAreaMenu::Load(const HintStore* data) {
    _saves = data ? *data : HintStore{};
    for (auto& [deduction, flags] : _saves)
        if (flags.size() < kCardCount) flags.resize(kCardCount, false);
}

// Needs a current deduction, which callers must check. A deduction without an entry, or an index
// past its list, reads as locked. Entries are found by asset name, so renaming an asset detaches
// it from its saved flags.
bool HintAreaMenu::IsSavedUnlocked(int index) const {
    const auto entry = _saves.find(_currentDeduction->assetName());
    return entry != _saves.end() && index < static_cast<int>(entry->second.size()) &&
           entry->second[static_cast<std::size_t>(index)];
}

// --- showing a deduction's cards -----------------------------------------------------------------

void HintAreaMenu::Setup(const DeductionSO* deductionSO) {
    if (deductionSO == _currentDeduction) return;
    _currentDeduction = deductionSO;
    // Runs for a change of deduction as well as for none, so the new cards are filled in while the
    // column is transparent.
    Hide();
    if (!deductionSO) return;
    FadeIn();
    SetupCards();
    SetupButtonPosition();
    HideCursor();
}

void HintAreaMenu::Hide() {
    if (scrollRect) scrollRect->setVerticalNormalizedPosition(1.0f);
    // A fade still running would raise the alpha again, and its completion would make the hidden
    // column accept input.
    _alphaSequence.Kill();
    if (canvasGroup) canvasGroup->setAlpha(0.0f);
    ShowColumn(canvasGroup, false);
}

void HintAreaMenu::FadeIn() {
    _alphaSequence = engine::Tweens::CreateSequence();
    // Input opens only when the sequence completes, 0.4 s after the start: 0.15 s of waiting and
    // 0.25 s of fading. It runs unscaled so that a paused game does not stall it.
    _alphaSequence.SetUnscaled().SetLink(this).AppendInterval(0.15f);
    if (canvasGroup) _alphaSequence.Append(engine::UiTweens::Fade(*canvasGroup, 1.0f, 0.25f));
    _alphaSequence.OnComplete([this] { ShowColumn(canvasGroup, true); });
}

void HintAreaMenu::SetupCards() {
    const std::vector<std::string>& keys = _currentDeduction->HintKeys;
    // Counts the unlocked cards before card i; the count equals i only if all of them are
    // unlocked. With flags true, false, false, card 1 sees 1 and can be held open, while card 2
    // also sees 1 and has to wait.
    int unlockedBefore = 0;
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        const bool unlocked = IsSavedUnlocked(i);
        HintAreaButton* card = buttons[static_cast<std::size_t>(i)];
        if (card && i < static_cast<int>(keys.size()))
            card->Setup(!unlocked, unlockedBefore == i, keys[static_cast<std::size_t>(i)]);
        else if (card)
            card->gameObject()->SetActive(false);  // a deduction authored with fewer keys has no such card
        if (unlocked) ++unlockedBefore;
    }
}

// --- unlocking and layout ------------------------------------------------------------------------

void HintAreaMenu::UpdateSave(int index) {
    if (!_currentDeduction || index < 0 || index >= kCardCount) return;
    // An existing entry is left as it is; a new one starts with three false flags. As Load pads
    // short lists, the write below stays in range for each index that passed the check.
    std::vector<bool>& flags = _saves.try_emplace(_currentDeduction->assetName(), kCardCount, false).first->second;
    flags[static_cast<std::size_t>(index)] = true;
    const auto next = static_cast<std::size_t>(index + 1);
    // After the last card there is no next one, and this step is skipped.
    if (next < buttons.size() && buttons[next]) buttons[next]->SetUnlockable(true);
    // Has to follow the flag: the layout asks the store whether to use the card's grown height or
    // the fixed locked step.
    SetupButtonPosition();
}

void HintAreaMenu::SetupButtonPosition() {
    float y = kFirstCardY;
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        HintAreaButton* card = buttons[static_cast<std::size_t>(i)];
        if (!card) continue;
        if (engine::RectTransform* rect = card->GetRectTransform()) rect->setAnchoredPosition({kCardX, y});
        const bool unlocked = _currentDeduction && IsSavedUnlocked(i);
        // An unlocked card takes its real height plus the gap. If the first has a box of 338, the
        // second moves from -330 to -98 - 383 = -481.
        y -= unlocked ? card->BoxHeight() + kUnlockedCardGap : kLockedCardStep;
    }
    if (content) content->setSizeDelta({content->sizeDelta().x, kContentBottomMargin - y});
    // With no card focused there is no row to scroll to, so only the places and the content height
    // change.
    if (_currentPosition.y < 0) return;
    // Moving the cursor away and back runs the scrolling for the row's new place.
    const glm::ivec2 at = _currentPosition;
    _currentPosition = {0, -1};
    UpdatePosition(at);
}

// --- scrolling -----------------------------------------------------------------------------------

void HintAreaMenu::UpdatePosition(glm::ivec2 position) {
    if (position == _currentPosition) return;
    BaseScrollGridMenu::UpdatePosition(position);
    // During the first frame the position is taken over without a sound or a scroll.
    if (_firstFrame) return;
    AudioService::PlaySound("audio_ui_book_navigate");
    const float target = ScrollTargetOf(_currentPosition.y);
    if (target >= 0.0f) ScrollTo(target, kScrollSeconds);
}

float HintAreaMenu::ScrollTargetOf(int row) const {
    const int last = static_cast<int>(buttonRows.size()) - 1;
    // Tested before row 0, so a column with a single row goes to the bottom value.
    if (row == last) return 0.0f;
    if (row == 0) return 1.0f;
    if (row != 1 || buttons.size() < 2 || !buttons[1] || !content) return kNoScroll;
    const float height = buttons[1]->BoxHeight();
    const float placed = buttons[1]->GetRectTransform() ? buttons[1]->GetRectTransform()->anchoredPosition().y : 0.0f;
    const float contentHeight = content->sizeDelta().y;
    if (contentHeight <= 0.0f) return kNoScroll;
    // Uses the distance from the content's top to the card's middle as a share of the content
    // height. With all cards locked, row 1 lies at -330 with height 186.5: (93.25 + 330) / 720 is
    // about 0.59, giving a target of about 0.41.
    return 1.0f - (height / 2.0f - placed) / contentHeight;
}

void HintAreaMenu::ScrollTo(float normalisedY, float seconds) {
    // Ends the previous scroll first, so that two tweens never pull the same scroll rect to
    // different places.
    _scrollTween.Kill();
    if (scrollRect) _scrollTween = engine::UiTweens::VerticalNormalizedPos(*scrollRect, normalisedY, seconds).SetUnscaled();
}

// --- focus and input -----------------------------------------------------------------------------

void HintAreaMenu::OnEnable() {
    BaseScrollGridMenu::OnEnable();
    ScrollTo(1.0f, kScrollSeconds);
    OnMoveEarly.Add(this, &HintAreaMenu::CheckMoveToClose);
    // Each subscription here is removed again in OnDisable; otherwise enabling the menu twice
    // would make one unlock call UpdateSave more than once.
    for (HintAreaButton* card : buttons)
        if (card) card->OnUnlock.Add(this, &HintAreaMenu::UpdateSave);
}

void HintAreaMenu::OnDisable() {
    BaseScrollGridMenu::OnDisable();
    OnMoveEarly.Remove(this, &HintAreaMenu::CheckMoveToClose);
    for (HintAreaButton* card : buttons)
        if (card) card->OnUnlock.Remove(this, &HintAreaMenu::UpdateSave);
    // Silent, because a close started by the player has already played its sound.
    CloseMenu(false);
}

void HintAreaMenu::CloseMenu(bool useSound) {
    if (useSound) AudioService::PlaySound("audio_ui_book_back");
    // Tells the cards that the pointer has left, so none stays entered after the column loses
    // focus.
    ForEachButton([](BaseButton& button, glm::ivec2) { button.OnPointerExited(); });
    _currentPosition = {0, -1};
    HideCursor();
    // OnDisable also calls this method; the check keeps an already disabled menu from being
    // disabled again.
    if (enabled()) setEnabled(false);
}

void HintAreaMenu::SetDeselectOnDisable() { _deselectOnDisable = true; }

void HintAreaMenu::CheckMoveToClose() {
    // Only a clear move to the left from the first column closes: a direction of (-0.8, 0.2) does,
    // (-0.8, 0.6) is too vertical, and in another column the same move is ordinary navigation.
    if (std::abs(_direction.y) < 0.5f && _direction.x < -0.51f && _currentPosition.x == 0) CloseMenu(true);
}

void HintAreaMenu::StartDown() {
    BaseScrollGridMenu::StartDown();
    CloseMenu(true);
}

void HintAreaMenu::DeclineDown() {
    BaseScrollGridMenu::DeclineDown();
    CloseMenu(true);
}

void HintAreaMenu::EnteredButtonFromMouse() {
    BaseScrollGridMenu::EnteredButtonFromMouse();
    AudioService::PlaySound("audio_ui_book_navigate");
}

}  // namespace game
