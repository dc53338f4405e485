#pragma once
// HintAreaMenu: the card column of the hint book, and the store of unlocked hint cards.
//
// The store maps a deduction's asset name to three flags, card 0 first (card i unlocked). It
// lives for the whole run, gains an entry the first time a card of a deduction is unlocked, and is
// replaced by every applied save, always as a copy. A saved list shorter than three reads its
// missing flags as false and is padded to three, so the next save writes all three.
//
// Cards unlock in order: only the first locked card after the unlocked ones can be held open,
// and unlocking it makes the next one unlockable. A deduction with fewer than three hint keys, or
// a key "-1", hides the missing cards; a hidden card still takes its place in the layout.
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/data/Fields.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/InputSystemPlus/UI/Menus/BaseScrollGridMenu.h"

namespace engine {
class CanvasGroup;
class ScrollRect;
}  // namespace engine

namespace game {

class DeductionSO;
class HintAreaButton;

class HintAreaMenu : public BaseScrollGridMenu {
public:
    using HintStore = engine::OrderedMap<std::string, std::vector<bool>>;
    static constexpr int kCardCount = 3;

    engine::CanvasGroup* canvasGroup = nullptr;
    std::vector<HintAreaButton*> buttons;
    engine::ScrollRect* scrollRect = nullptr;

    static HintStore _saves;

    static void Describe(engine::Fields<HintAreaMenu>& f);

    // The store.
    /// A copy of every entry, for the save record.
    static HintStore Save();
    /// The store becomes a copy of the saved map, each list padded to three; none gives an empty store.
    static void Load(const HintStore* data);

    // The column.
    /// Shows the cards of a deduction; none hides the column; the one already shown changes nothing.
    void Setup(const DeductionSO* deductionSO);
    /// Marks card `index` of the deduction shown as unlocked; the next card becomes unlockable.
    void UpdateSave(int index);
    void SetupButtonPosition();
    void CloseMenu(bool useSound = true);
    void SetDeselectOnDisable();
    const DeductionSO* CurrentDeduction() const { return _currentDeduction; }

    void OnEnable() override;
    void OnDisable() override;
    void StartDown() override;
    void DeclineDown() override;
    void UpdatePosition(glm::ivec2 position) override;
    void EnteredButtonFromMouse() override;

private:
    void Hide();
    void FadeIn();
    void SetupCards();
    /// Whether the store marks card `index` of the deduction shown as unlocked.
    bool IsSavedUnlocked(int index) const;
    void CheckMoveToClose();
    void ScrollTo(float normalisedY, float seconds);
    /// Where the column scrolls to show `row`, or none (a negative value) for a row that keeps the scroll.
    float ScrollTargetOf(int row) const;

    engine::Sequence _alphaSequence;
    engine::Tween _scrollTween;
    const DeductionSO* _currentDeduction = nullptr;
};

}  // namespace game
