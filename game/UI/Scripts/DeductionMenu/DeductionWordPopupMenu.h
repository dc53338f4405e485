#pragma once
// DeductionWordPopupMenu: the word picker. SetupGrid offers the owned clue words of one word
// class (filtered by the deduction's candidates, names already solved left out), sorted by their
// text with a few words moved to the front, in a panel sized to them and kept on screen; choosing
// one closes the picker and raises OnWordSelected. The sheet and the suspect page share one
// picker, so SetupGrid names who opened it and IsChoosingFor tells the listeners whose choice
// it is. With nothing to offer the picker opens small with a "more clues" message that shakes
// on accept. Every way out goes through CloseMenu. Animations run on real time.
#include <vector>

#include "engine/core/Event.h"
#include "engine/data/Fields.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionSO.h"
#include "game/Gameplay/PlayerSystems/Inventory/InventoryItem.h"
#include "game/InputSystemPlus/UI/Menus/BaseScrollGridMenu.h"

namespace engine {
class CanvasGroup;
class Object;
class RectTransform;
}  // namespace engine

namespace game {

class BaseButton;
class LocalizableTMPText;

class DeductionWordPopupMenu : public BaseScrollGridMenu {
public:
    static constexpr float kRowHeight = 69.0f;
    static constexpr float kHeightMargin = 50.0f;
    static constexpr float kMinHeight = 130.0f;
    static constexpr float kMaxHeight = 720.0f;

    engine::RectTransform* rectTransform = nullptr;  // the panel
    engine::CanvasGroup* wordCanvasGroup = nullptr;
    engine::Event<const InventoryItem*> OnWordSelected;
    LocalizableTMPText* moreClueMessage = nullptr;
    BaseButton* clickBlocker = nullptr;

    static void Describe(engine::Fields<DeductionWordPopupMenu>& f);

    /// Fills and opens the picker for a blank of `wordType`; `openedBy` is the menu that asks.
    void SetupGrid(InventoryItem::WordType wordType, const std::vector<InventoryItem*>* allowedWordList = nullptr,
                   DeductionSO::AlternativeWordType alternativeWordType = DeductionSO::AlternativeWordType::None,
                   const engine::Object* openedBy = nullptr);
    /// While OnWordSelected is raised: whether the choice belongs to `listener`.
    bool IsChoosingFor(const engine::Object* listener) const { return _choosingFor == listener; }

    /// The owned words the picker offers for that class, in the order it shows them.
    static std::vector<InventoryItem*> ChooseWords(InventoryItem::WordType wordType,
                                                   const std::vector<InventoryItem*>* allowedWordList);
    /// Stable sort by the words' text in the current language.
    static void SortByText(std::vector<InventoryItem*>& words);
    /// Moves "Clue.Word.SB" and the detective's own name to the front (or drops the name).
    static std::vector<InventoryItem*>& CheckSuspectsForReorder(std::vector<InventoryItem*>& words);
    /// The panel height for that many words.
    static float PanelHeight(int count);

    void CloseMenu(bool useSound = true);
    void CloseMenuFromClick(BaseButton* ignore);
    void ButtonPressed(BaseButton* button) override;
    void AcceptDown() override;
    void DeclineDown() override;
    void StartDown() override;
    void UpdatePosition(glm::ivec2 position) override;
    void EnteredButtonFromMouse() override;
    void OnDisable() override;

private:
    static void RemoveSolvedNames(InventoryItem::WordType wordType, std::vector<InventoryItem*>& words);
    void OpenPanel();
    void FillButtons(const std::vector<InventoryItem*>& words, DeductionSO::AlternativeWordType alternativeWordType);
    void KeepOnScreen(float height);
    void AnimateOpening(float height, bool empty);
    void SizeScrollView();

    engine::Sequence _appearSequence;
    engine::Tween _shakeTween;
    const engine::Object* _openedBy = nullptr;
    const engine::Object* _choosingFor = nullptr;
};

}  // namespace game
