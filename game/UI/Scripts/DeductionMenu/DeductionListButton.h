#pragma once
// DeductionListButton: one row of the journal's deduction list. An open deduction shows its title
// and a counter of the clue words owned for it (in the "all words" colour once every one is
// owned); a solved one shows a tick and takes the solved colours. The row attached to the
// deduction sheet expands to list the owned clue words that are not suspect names, three to a
// line, and tells the list how much room it took. A solved row never expands, unless it was
// solved while the list was shown (until the row is shown again).
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/data/Fields.h"
#include "game/InputSystemPlus/UI/Buttons/ChangeColorTextButton.h"

namespace engine {
class GameObject;
class RectTransform;
class RichText;
class Template;
}  // namespace engine

namespace game {

class DeductionSO;
class LocalizableTMPText;

class DeductionListButton : public ChangeColorTextButton {
public:
    static constexpr int kWordsPerLine = 3;
    static constexpr float kLineHeight = 38.0f;
    static constexpr float kAreaMargin = 30.0f;
    static constexpr float kWordWidth = 190.0f;

    const DeductionSO* deductionSO = nullptr;
    LocalizableTMPText* nameLabel = nullptr;
    engine::RichText* wordNumberText = nullptr;
    engine::Color allWordColor{0.25f, 0.5f, 0.2f, 1.0f};
    engine::Color someWordColor{0.3f, 0.3f, 0.3f, 1.0f};
    engine::GameObject* tick = nullptr;
    engine::Color completeColorEntered{0.8f, 0.9f, 0.75f, 1.0f};
    engine::Color completeColorClicked{0.7f, 0.85f, 0.65f, 1.0f};
    engine::RectTransform* allClueArea = nullptr;
    /// One clue-word label: an object carrying a LocalizableTMPText.
    const engine::Template* clueWordTemplate = nullptr;

    /// (expanded, the row, the height the area took or gave back).
    engine::Event<bool, DeductionListButton*, float> OnExpandButton;
    std::vector<LocalizableTMPText*> clueWords;
    bool completeJustNow = false;

    static void Describe(engine::Fields<DeductionListButton>& f);

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerEntered() override;
    void OnPointerExited() override;
    ButtonState ChangeState(ButtonState state) override;

    void Setup();
    void ExpandButton(bool expand);
    /// The plain pointer-exit look, without collapsing.
    void ForcePointerExit();
    bool IsSolved() const;
    bool IsExpanded() const;

private:
    void ShowCounter();
    void ShowSolved();
    void ClearClueWords();
    int FillClueWords();
    LocalizableTMPText* ClueLabelAt(std::size_t place);
};

}  // namespace game
